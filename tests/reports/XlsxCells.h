#pragma once

#include "support/XlsxParts.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// The cells of one sheet of a written workbook by reference ("B2"), shared strings resolved,
// numbers as their stored text; read back with unzip and Qt's XML reader.
inline QMap<QString, QString> XlsxCells(const QString& path, int sheet)
{
    QStringList strings;
    QXmlStreamReader shared(XlsxPart(path, QStringLiteral("xl/sharedStrings.xml")));
    while (!shared.atEnd())
        if (shared.readNext() == QXmlStreamReader::StartElement && shared.name() == QLatin1String("t"))
            strings << shared.readElementText();

    QMap<QString, QString> cells;
    QXmlStreamReader reader(XlsxPart(path, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet)));
    QString ref, type;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("c")) {
            ref = reader.attributes().value(QStringLiteral("r")).toString();
            type = reader.attributes().value(QStringLiteral("t")).toString();
        } else if (reader.name() == QLatin1String("v")) {
            const QString value = reader.readElementText();
            cells[ref] = type == QLatin1String("s") ? strings.value(value.toInt()) : value;
        }
    }
    return cells;
}

// One cell of a written sheet as the file holds it: its value, whether it is a number (else a
// text or a truth value, "b"), and the number format code of its style ("General" when none).
struct XlsxCell {
    QString value;
    QString type;  // "n" number, "s" text, "b" truth value
    QString format;
    bool IsNumber() const { return type == QLatin1String("n"); }
};

// The cells of one sheet by reference, with their kinds and number formats.
inline QMap<QString, XlsxCell> XlsxTypedCells(const QString& path, int sheet)
{
    const QMap<QString, QString> texts = XlsxCells(path, sheet);
    // Built-in format ids the writer uses for the common codes.
    QMap<int, QString> formats{{0, QStringLiteral("General")}, {1, QStringLiteral("0")}, {2, QStringLiteral("0.00")},
                               {3, QStringLiteral("#,##0")}, {4, QStringLiteral("#,##0.00")}};
    QList<int> styleFormats;
    QXmlStreamReader styles(XlsxPart(path, QStringLiteral("xl/styles.xml")));
    bool inCellXfs = false;
    while (!styles.atEnd()) {
        styles.readNext();
        if (styles.isStartElement() && styles.name() == QLatin1String("numFmt"))
            formats[styles.attributes().value(QStringLiteral("numFmtId")).toInt()] =
                styles.attributes().value(QStringLiteral("formatCode")).toString();
        else if (styles.isStartElement() && styles.name() == QLatin1String("cellXfs"))
            inCellXfs = true;
        else if (styles.isEndElement() && styles.name() == QLatin1String("cellXfs"))
            inCellXfs = false;
        else if (inCellXfs && styles.isStartElement() && styles.name() == QLatin1String("xf"))
            styleFormats << styles.attributes().value(QStringLiteral("numFmtId")).toInt();
    }
    QMap<QString, XlsxCell> cells;
    QXmlStreamReader reader(XlsxPart(path, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet)));
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("c"))
            continue;
        const QString ref = reader.attributes().value(QStringLiteral("r")).toString();
        if (!texts.contains(ref))
            continue;
        const QString type = reader.attributes().value(QStringLiteral("t")).toString();
        const int style = reader.attributes().value(QStringLiteral("s")).toInt();
        cells[ref] = {texts[ref], type.isEmpty() ? QStringLiteral("n") : type,
                      formats.value(styleFormats.value(style, 0), QStringLiteral("General"))};
    }
    return cells;
}

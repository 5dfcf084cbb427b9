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

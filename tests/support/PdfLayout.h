#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

// What a printed PDF file holds, read back with poppler's tools (poppler-utils, scripts/setup.sh):
// its words with their boxes in points from the page's top left corner, its pages' sizes and its
// title. The waits are generous: a busy machine only makes them slower.
struct PdfWord {
    QString text;
    int page = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

struct PdfPage {
    double width = 0, height = 0;
};

struct PdfLayout {
    std::vector<PdfPage> pages;
    std::vector<PdfWord> words;
};

inline bool PdfToolsAtHand()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

inline PdfLayout ReadPdfLayout(const QString& pdf)
{
    QProcess boxes;
    boxes.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    boxes.waitForFinished(-1);
    const QString html = QString::fromUtf8(boxes.readAllStandardOutput());
    PdfLayout text;
    static const QRegularExpression item(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                       "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto match = item.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (!m.captured(1).isEmpty()) {
            text.pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble()});
            continue;
        }
        QString word = m.captured(7);
        word.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&#39;"), QStringLiteral("'"));
        text.words.push_back({word, int(text.pages.size()) - 1, m.captured(3).toDouble(), m.captured(4).toDouble(),
                              m.captured(5).toDouble(), m.captured(6).toDouble()});
    }
    return text;
}

// The smallest distance of any word to the edge of its page: left, top, right, bottom.
struct PdfMargins {
    double left = 1e9, top = 1e9, right = 1e9, bottom = 1e9;
};

inline PdfMargins ReadPdfMargins(const PdfLayout& text)
{
    PdfMargins margins;
    for (const PdfWord& w : text.words) {
        const PdfPage& page = text.pages[size_t(w.page)];
        margins.left = std::min(margins.left, w.xMin);
        margins.top = std::min(margins.top, w.yMin);
        margins.right = std::min(margins.right, page.width - w.xMax);
        margins.bottom = std::min(margins.bottom, page.height - w.yMax);
    }
    return margins;
}

inline QString PdfTitle(const QString& pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(-1);
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(QStringLiteral("Title:")))
            return line.mid(6).trimmed();
    return {};
}

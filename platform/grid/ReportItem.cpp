/*
 * Works out the text a report cell shows. DisplayText takes the caption when there is one and
 * otherwise sends the value through ApplyItemFormat, which copies the format and puts the text in
 * for each "%s" form. Once ShowNumber has set the caption, the value and the format no longer
 * affect the shown text.
 */
#include "platform/grid/ReportItem.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

namespace grid {

QString ReportItem::DisplayText() const
{
    // An empty caption still counts as set and hides the value.
    if (caption)
        return *caption;
    return ApplyItemFormat(format, value.isEmpty() || value.isNull() ? QString() : rt::CStr(value));
}

void ReportItem::ShowNumber(double number, const QString& pattern)
{
    caption = rt::Format(rt::Variant(number), pattern);
    shownNumber = number;
    shownPattern = pattern;
}

QString ApplyItemFormat(const QString& format, const QString& text)
{
    if (format.isEmpty())
        return text;
    QString out;
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = format[i];
        if (ch != QLatin1Char('%') || i + 1 >= n) {
            out += ch;
            continue;
        }
        if (format[i + 1] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        bool left = false;
        while (j < n && QStringLiteral("-0#+ ").contains(format[j]))
            left = left || format[j++] == QLatin1Char('-');
        int width = 0;
        while (j < n && format[j].isDigit())
            width = width * 10 + format[j++].digitValue();
        int precision = -1;
        if (j < n && format[j] == QLatin1Char('.')) {
            precision = 0;
            ++j;
            while (j < n && format[j].isDigit())
                precision = precision * 10 + format[j++].digitValue();
        }
        // Copying stops before the unknown character, which the loop then reads afresh: "%5d"
        // gives "%5" and then "d".
        if (j >= n || format[j] != QLatin1Char('s')) {
            out += format.mid(i, j - i);  // not a conversion we know: kept as written
            i = j - 1;
            continue;
        }
        // Cut first, padded after: "%-5.2s" makes "abcd" into "ab" and three spaces. A width below
        // the piece's length cuts nothing.
        QString piece = precision >= 0 ? text.left(precision) : text;
        out += left ? piece.leftJustified(width) : piece.rightJustified(width);
        i = j;
    }
    return out;
}

}  // namespace grid

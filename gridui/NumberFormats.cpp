/*
 * Formats numbers for display; the two parenthesis forms share one helper and differ only in the
 * percent text they pass.
 */
#include "gridui/NumberFormats.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

#include <cmath>

namespace GuiHelper {

namespace {

QString inParens(const rt::Variant& value, const QString& format, const QString& percent, const QString& suffix)
{
    const double number = rt::CDbl(value);
    // The parentheses stand for the sign, so the amount is formatted without it.
    if (number < 0)
        return "(" + rt::Format(std::fabs(number), format) + percent + ")" + suffix;
    // Zero comes here too, and the value is formatted as it was given, not as the double.
    return rt::Format(value, format) + percent + suffix;
}

}  // namespace

QString FormatNegativeInParens(const rt::Variant& value, const QString& format, const QString& suffix)
{
    return inParens(value, format, QString(), suffix);
}

QString FormatPercentNegativeInParens(const rt::Variant& value, const QString& format, const QString& suffix)
{
    return inParens(value, format, QStringLiteral("%"), suffix);
}

QString FormatOneDecimal(const rt::Variant& value)
{
    QString text = rt::Format(value, u"0.#");
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

}  // namespace GuiHelper

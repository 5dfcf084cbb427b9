#include "setup/SetupNumbers.h"

#include "common/DataCheck.h"
#include "platform/runtime/Convert.h"

#include <cmath>

namespace SetupNumbers {

std::optional<double> numberOf(const QString& text)
{
    if (text.contains(u'$') || text.contains(u','))
        return std::nullopt;
    const auto value = rt::ParseNumber(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

double numberOr0(const QString& text)
{
    return numberOf(text).value_or(0);
}

QString FormatPositionCount(double value)
{
    QString text = QString::number(rt::Round(value, 1), 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text;
}

bool ValidatePositionBox(SetupBox& box, PositionRow& row)
{
    const bool cancel = DataCheck::IsInvalidNumber(box.text, 0, 100);
    if (!cancel)
        box.text = FormatPositionCount(rt::CDbl(rt::Variant(box.text)));
    const auto start = numberOf(row.start.text);
    const auto max = numberOf(row.max.text);
    if (start && max && *start > *max && row.max.enabled)
        row.max.text = row.start.text;
    return cancel;
}

}  // namespace SetupNumbers

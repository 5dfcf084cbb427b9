#include "setup/SetupNumbers.h"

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

}  // namespace SetupNumbers

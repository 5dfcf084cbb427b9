#include "setup/SetupNumbers.h"

#include "common/DataCheck.h"
#include "gridui/NumberFormats.h"
#include "setup/SetupMessage.h"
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

bool IsNumberIn(const QString& text, double low, double high)
{
    const auto value = numberOf(text);
    return value && *value >= low && *value <= high;
}

bool RefuseOnLeave(SetupBox& box, const QString& caption, double low, double high)
{
    if (IsNumberIn(box.text, low, high)) {
        box.accepted = box.text;
        return false;
    }
    // The old text is back before the message takes the focus, whose loss checks the box again.
    box.text = box.accepted;
    SetupMessage::Show(QStringLiteral("\"") + caption + QStringLiteral("\" takes a number from ") + rt::NumberText(low) +
                           QStringLiteral(" to ") + rt::NumberText(high) + QStringLiteral("; it stays ") + box.text +
                           QLatin1Char('.'),
                       SetupMessage::OkOnly, SetupMessage::Exclamation);
    return true;
}

bool TakeText(SetupBox& box, const QString& text, double low, double high)
{
    box.text = text;
    if (!IsNumberIn(text, low, high))
        return false;
    box.accepted = text;
    return true;
}

bool ValidatePositionBox(SetupBox& box, PositionRow& row)
{
    const bool cancel = DataCheck::IsInvalidNumber(box.text, 0, 100);
    if (!cancel)
        box.text = GuiHelper::FormatOneDecimal(rt::CDbl(rt::Variant(box.text)));
    const auto start = numberOf(row.start.text);
    const auto max = numberOf(row.max.text);
    if (start && max && *start > *max && row.max.enabled)
        row.max.text = row.start.text;
    return cancel;
}

}  // namespace SetupNumbers

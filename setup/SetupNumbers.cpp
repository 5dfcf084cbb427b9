/*
 * Reads box texts as numbers and checks them against ranges. The checks build on numberOf(), so a
 * text it rejects fails them too. TakeText() runs while the user types and RefuseOnLeave() when
 * the box is left.
 */
#include "setup/SetupNumbers.h"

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
    // Still optional, so callers can tell a typed 0 from no number.
    return value;
}

double numberOr0(const QString& text)
{
    return numberOf(text).value_or(0);
}

bool sameNumber(const QString& a, const QString& b)
{
    const auto x = numberOf(a);
    const auto y = numberOf(b);
    // A number never equals a text that is none, because then the raw texts are compared.
    return x && y ? *x == *y : a == b;
}

bool IsNumberIn(const QString& text, double low, double high)
{
    const auto value = numberOf(text);
    // Both ends count: with 0 to 10, "10" passes and "10.5" fails.
    return value && *value >= low && *value <= high;
}

void SayRefused(const QString& caption, double low, double high, const QString& kept)
{
    SetupMessage::Show(QStringLiteral("\"") + caption + QStringLiteral("\" takes a number from ") + rt::NumberText(low) +
                           QStringLiteral(" to ") + rt::NumberText(high) + QStringLiteral("; it stays ") + kept +
                           QLatin1Char('.'),
                       SetupMessage::OkOnly, SetupMessage::Exclamation);
}

bool RefuseOnLeave(SetupBox& box, const QString& caption, double low, double high)
{
    if (IsNumberIn(box.text, low, high)) {
        box.accepted = box.text;
        return false;
    }
    // The old text is back before the message takes the focus, whose loss checks the box again.
    box.text = box.accepted;
    SayRefused(caption, low, high, box.text);
    return true;
}

bool TakeText(SetupBox& box, const QString& text, double low, double high)
{
    // Leaves accepted alone, so RefuseOnLeave() can still restore it.
    box.text = text;
    return IsNumberIn(text, low, high);
}

}  // namespace SetupNumbers

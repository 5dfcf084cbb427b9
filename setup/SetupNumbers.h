#pragma once

#include "setup/SetupBox.h"

#include <QString>

#include <optional>

// How the setup windows read and show the numbers of their boxes.
namespace SetupNumbers {

// A number the setup can write: no "$", no digit grouping, finite.
std::optional<double> numberOf(const QString& text);
double numberOr0(const QString& text);
// Two texts that stand for the same number ("2" and "2.0"), or the same text where either is none.
bool sameNumber(const QString& a, const QString& b);
// A number from low to high (both valid), silently.
bool IsNumberIn(const QString& text, double low, double high);
// The one message of a refused number: the box or cell by its caption, its range, and the value it
// keeps.
void SayRefused(const QString& caption, double low, double high, const QString& kept);
// The check of a number box the user leaves: a text that is not a number from low to high is
// refused with one message that names the box and the range, after the box has taken back its
// last accepted text; a text that passes becomes the accepted one. True when refused.
bool RefuseOnLeave(SetupBox& box, const QString& caption, double low, double high);
// Puts a keystroke's text into the box: true when it is a number from low to high. A text refused
// when the box is left gives way to the one accepted before the typing.
bool TakeText(SetupBox& box, const QString& text, double low, double high);

}  // namespace SetupNumbers

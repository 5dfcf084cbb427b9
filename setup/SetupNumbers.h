#pragma once

#include "setup/SetupBox.h"

#include <QString>

#include <optional>

// How the setup windows read and show the numbers of their boxes.
namespace SetupNumbers {

// A number the setup can write: no "$", no digit grouping, finite.
std::optional<double> numberOf(const QString& text);
double numberOr0(const QString& text);
// A position count: at most one decimal, no trailing point (2 shows "2", 2.5 "2.5").
QString FormatPositionCount(double value);
// The leave check of a row's Start or Max box (0 to 100); true when the box keeps the focus.
// A Max below its Start takes the Start's text.
bool ValidatePositionBox(SetupBox& box, PositionRow& row);

}  // namespace SetupNumbers

#pragma once

#include <QString>

#include <optional>

// How the setup windows read and show the numbers of their boxes.
namespace SetupNumbers {

// A number the setup can write: no "$", no digit grouping, finite.
std::optional<double> numberOf(const QString& text);
double numberOr0(const QString& text);
// A position count: at most one decimal, no trailing point (2 shows "2", 2.5 "2.5").
QString FormatPositionCount(double value);

}  // namespace SetupNumbers

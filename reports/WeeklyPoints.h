#pragma once

#include <QString>

#include <array>
#include <optional>

// A player's projected season points spread over the 17 weeks by his weekly weights. With week 17
// left out the points fall on weeks 1 to 16 only and week 17 holds 0. A player without weights,
// or whose counted weeks weigh nothing, is spread evenly.
namespace WeeklyPoints {

constexpr int weeks = 17;
using Weights = std::array<std::optional<double>, weeks>;
using Points = std::array<double, weeks>;

Points Spread(double fp, const Weights& weights, bool exclude17);
// The weeks counted: 16 with week 17 left out, else 17.
int CountedWeeks(bool exclude17);
// The whole number the reports show: halves away from zero ("0").
QString Rounded(double value);
double RoundedValue(double value);

}  // namespace WeeklyPoints

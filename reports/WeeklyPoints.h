#pragma once

#include <QString>

#include <array>
#include <optional>

// A player's projected season points spread over the 17 weeks by his weekly weights: each week
// takes the base times its weight, or a seventeenth of the base where the week has no weight. The
// base is the points, or with week 17 left out the points over the weights of weeks 1 to 16; the
// caller shows 0 for week 17 then. A player without weights, or with week 17 left out whose
// counted weeks weigh nothing, is spread evenly over the counted weeks.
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

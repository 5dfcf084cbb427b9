#include "reports/WeeklyPoints.h"

#include <cmath>

namespace WeeklyPoints {

int CountedWeeks(bool exclude17)
{
    return exclude17 ? weeks - 1 : weeks;
}

Points Spread(double fp, const Weights& weights, bool exclude17)
{
    const int counted = CountedWeeks(exclude17);
    bool anyWeight = false;
    double weightSum = 0;
    for (int k = 0; k < weeks; ++k) {
        anyWeight = anyWeight || weights[size_t(k)].has_value();
        if (k < counted)
            weightSum += weights[size_t(k)].value_or(0);
    }
    Points points{};
    // Without weights, or with week 17 left out and nothing to divide by, the counted weeks share
    // the points evenly.
    if (!anyWeight || (exclude17 && weightSum == 0)) {
        for (int k = 0; k < counted; ++k)
            points[size_t(k)] = fp / counted;
        return points;
    }
    const double base = exclude17 ? fp / weightSum : fp;
    // A week without a weight takes a seventeenth of the base.
    for (int k = 0; k < weeks; ++k)
        points[size_t(k)] = weights[size_t(k)] ? base * *weights[size_t(k)] : base / weeks;
    return points;
}

double RoundedValue(double value)
{
    const double rounded = std::round(value);
    return rounded == 0 ? 0.0 : rounded;
}

QString Rounded(double value)
{
    return QString::number(qlonglong(RoundedValue(value)));
}

}  // namespace WeeklyPoints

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
    double weightSum = 0;
    bool complete = true;
    for (int k = 0; k < counted; ++k) {
        complete = complete && weights[size_t(k)].has_value();
        weightSum += weights[size_t(k)].value_or(0);
    }
    Points points{};
    if (!complete || weightSum == 0) {
        for (int k = 0; k < counted; ++k)
            points[size_t(k)] = fp / counted;
        return points;
    }
    const double base = exclude17 ? fp / weightSum : fp;
    for (int k = 0; k < weeks; ++k)
        points[size_t(k)] = base * weights[size_t(k)].value_or(0);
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

/*
 * Scores a value against ranges held in a fixed array that addRange() fills from the front.
 * FindRange() picks the range holding the value, rangeOutside() the one to use when none does, and
 * calculatePoints() adds up from the first range to that one. Nothing here sorts, so ranges must
 * be added in ascending order.
 */
#include "players/advScoringParameter.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"

const advScoringParameter::Range& advScoringParameter::range(int16_t i) const
{
    // The limit is the array's size, not rangeCount(), so an unused index up to 10 reads as a
    // range of zeros.
    if (i < 0 || i >= maxRanges)
        rt::Raise(rt::errSubscript);
    return ranges_[size_t(i)];
}

int16_t advScoringParameter::FindRange(double value) const
{
    // Rounding lets whole-number bounds cover fractions: with ranges 0 to 9 and 10 to 19, 9.4
    // falls in the first and 9.6 in the second.
    const double v = rt::RoundHalfEven(value);
    for (int16_t i = 0; i < rangeCount_; ++i)
        if (ranges_[size_t(i)].fromValue <= v && ranges_[size_t(i)].toValue >= v)
            return i;
    return -1;
}

void advScoringParameter::addRange(double from, double to, double base, double unit, double pointsPerUnit)
{
    int16_t i = FindRange(from);
    if (i < 0) {
        if (rangeCount_ >= maxRanges)
            rt::Raise(rt::errSubscript);
        i = rangeCount_++;
    }
    ranges_[size_t(i)] = {from, to, base, unit, pointsPerUnit};
}

int16_t advScoringParameter::lookupIndex(double value) const
{
    const int16_t i = FindRange(value);
    return i >= 0 ? i : rangeOutside(value);
}

int16_t advScoringParameter::rangeOutside(double value) const
{
    if (value < ranges_[0].fromValue)
        return 0;
    // In a gap, or above the last range: the last range below the value.
    const double v = rt::RoundHalfEven(value);
    for (int16_t k = int16_t(rangeCount_ - 1); k >= 0; --k)
        if (ranges_[size_t(k)].toValue < v)
            return k;
    // Without ranges this gives -1, and calculatePoints() then sums nothing.
    return int16_t(rangeCount_ - 1);
}

double advScoringParameter::calculatePoints(double value) const
{
    const int16_t found = FindRange(value);
    const bool inRange = found >= 0;
    if (!inRange && rangeCount_ > 0 && value < ranges_[0].fromValue)
        return 0;
    const int16_t k = inRange ? found : rangeOutside(value);
    // A value in a gap scores as the top of the range below it; only above the last range do the
    // units run on beyond its end.
    const double reached = !inRange && k >= 0 && k < rangeCount_ - 1 ? ranges_[size_t(k)].toValue : value;
    double sum = 0;
    for (int16_t i = 0; i <= k; ++i) {
        const Range& r = ranges_[size_t(i)];
        double t = 0;
        if (r.additionalUnit != 0) {
            // Both bounds count, hence the + 1, except that a range starting at 0 does not count
            // the 0 as a unit. Take 0 to 99 and 100 to 199, both with unit 10, paying 1 and 2
            // points, and a base of 5 on the second. A value of 150 gives 99 / 10, rounded to 10
            // units, for 10 points, then 51 / 10, rounded to 5 units, for 10 points plus the base:
            // 25 in all.
            double span = (i == k ? reached : r.toValue) - r.fromValue + 1;
            if (r.fromValue == 0)
                span -= 1;
            t = rt::RoundHalfEven(span / r.additionalUnit) * r.pointThereAfter;
        }
        // Base points do not add up across ranges; only the range reached gives its own.
        if (i == k)
            t += r.basePoints;
        sum += t;
    }
    return sum;
}

/*
 * Exercises a scoring rule that turns a statistic into points through value ranges. The rule
 * helper feeds rows of Range to addRange; calculatePoints, lookupIndex and the field readers are
 * then asked about the result. A value is rounded to a whole number, halves to even, to find its
 * range; the units of the ranges below count in full, and the base comes from the value's own
 * range alone. The range sets are constants shared by the cases, so a changed number there moves
 * several expected values.
 */
#include "players/advScoringParameter.h"

#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Range {
    double from, to, base, unit, pointsPerUnit;
};

// Adds the ranges in the order given, so index n in a test is the nth row of its list, as long as
// no later from falls inside an earlier range.
advScoringParameter rule(const std::vector<Range>& ranges)
{
    advScoringParameter r;
    for (const Range& x : ranges)
        r.addRange(x.from, x.to, x.base, x.unit, x.pointsPerUnit);
    return r;
}

const std::vector<Range> kPerTenYards{{0, 9999, 0, 10, 1}};
// 250 scores 21 here: 99 / 10 = 9.9 rounds to 10 for the first tier, the unit-0 second tier adds
// nothing, the third adds 5 units and its base 6. The second tier's base 3 is left out because the
// value lies above it.
const std::vector<Range> kThreeTiers{{0, 99, 0, 10, 1}, {100, 199, 3, 0, 0}, {200, 9999, 6, 10, 1}};
const std::vector<Range> kPerQuarterHundred{{0, 299, 0, 25, 1}, {300, 999, 3, 25, 1}};
const std::vector<Range> kGap{{0, 99, 2, 10, 1}, {150, 199, 3, 10, 1}};
const std::vector<Range> kFromHundred{{100, 9999, 0, 10, 1}};
const std::vector<Range> kBaseOnlyBelow{{0, 99, 2, 0, 0}, {100, 9999, 3, 10, 1}};

TEST(advScoringParameterTest, CalculatePoints)
{
    struct Case {
        const char* name;
        // A reference, so the rows share the constants; the {} rows bind a temporary vector that
        // lives as long as the array.
        const std::vector<Range>& ranges;
        double value;
        double points;
    };
    const Case cases[] = {
        {"4.7 units round up", kPerTenYards, 47, 5},
        {"4.5 units round to even", kPerTenYards, 45, 4},
        {"5.5 units round to even", kPerTenYards, 55, 6},
        {"full first tier, units and base of the third", kThreeTiers, 250, 21},
        {"full first tier and base of the second", kThreeTiers, 150, 13},
        {"inside the first tier", kThreeTiers, 50, 5},
        {"22 of 25 yards round to one unit", kPerQuarterHundred, 321, 16},
        {"a gap scores the full range below it and its base", kGap, 120, 10 + 2},
        {"a value rounding into the gap", kGap, 149.4, 10 + 2},
        {"the first value after the first range", kGap, 100, 10 + 2},
        {"the top of the first range", kGap, 99, 10 + 2},
        {"the bottom of the second range", kGap, 150, 10 + 0 + 3},
        {"a value rounding to the bottom of the second range", kGap, 149.5, 10 + 0 + 3},
        {"the top of the last range", kGap, 199, 10 + 5 + 3},
        {"above the last range the units run on", kGap, 250, 10 + 10 + 3},
        {"below the first range scores nothing", kFromHundred, 50, 0},
        {"below a first range that scores its base", kBaseOnlyBelow, -20, 0},
        {"above the last range counts units beyond it", kPerTenYards, 12000, 1200},
        {"a unit-0 range below adds nothing", kBaseOnlyBelow, 150, 5 + 3},
        {"a unit-0 range as the value's adds its base", kBaseOnlyBelow, 50, 2},
        {"a rule without ranges", {}, 75, 0},
        {"a rule without ranges, negative value", {}, -3, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(rule(c.ranges).calculatePoints(c.value), c.points) << c.name;
}

TEST(advScoringParameterTest, LookupIndexRoundsHalvesToEven)
{
    const advScoringParameter r = rule({{0, 98, 0, 10, 1}, {100, 199, 0, 10, 1}});
    struct Case {
        double value;
        int16_t index;
    };
    // 99 lies in the gap: the range below it.
    const Case cases[] = {{99.5, 1}, {98.5, 0}, {99, 0}, {-1, 0}, {500, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(r.lookupIndex(c.value), c.index) << c.value;

    const advScoringParameter empty;
    EXPECT_EQ(empty.lookupIndex(0), -1);
    // An index of 0 does not prove that there is a range 0: a negative value gives it on an empty
    // rule too.
    EXPECT_EQ(empty.lookupIndex(-0.7), 0);
}

TEST(advScoringParameterTest, AddRangeReplacesTheRangeHoldingFrom)
{
    advScoringParameter r = rule({{0, 99, 0, 10, 1}, {100, 199, 3, 0, 0}});
    // 150 lies in 100 to 199, so that range is overwritten whole, its from included. From here 100
    // to 149 belongs to no range, which is why the next call adds one.
    r.addRange(150, 249, 4, 5, 2);
    EXPECT_EQ(r.rangeCount(), 2);
    EXPECT_EQ(r.fromValue(1), 150);
    EXPECT_EQ(r.toValue(1), 249);
    EXPECT_EQ(r.basePoints(1), 4);
    EXPECT_EQ(r.additionalUnit(1), 5);
    EXPECT_EQ(r.pointThereAfter(1), 2);
    r.addRange(99.5, 120, 1, 0, 0);  // 99.5 rounds to 100: no range holds it
    EXPECT_EQ(r.rangeCount(), 3);
}

TEST(advScoringParameterTest, ElevenRangesAtMost)
{
    advScoringParameter r;
    for (int i = 0; i < 11; ++i)
        r.addRange(i * 10, i * 10 + 9, 0, 1, 1);
    EXPECT_EQ(r.rangeCount(), 11);
    EXPECT_EQ(r.fromValue(10), 100);
    // Caught by hand instead of with EXPECT_THROW, because the error number is compared as well.
    try {
        r.addRange(500, 600, 0, 1, 1);
        FAIL() << "twelfth range accepted";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::errSubscript);
    }
    EXPECT_THROW(r.toValue(11), rt::Error);
    EXPECT_THROW(r.basePoints(-1), rt::Error);
}

}  // namespace

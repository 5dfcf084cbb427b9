/*
 * Checks the points calculation for one hitter's row: the composite and rate columns derived from
 * the raw statistics, and the FP total built from the weights. SetUp enters one season's line with
 * all weights at 0, each test changes weights or cells, calls CalcHitterPoints on row 1 and reads
 * the row back. The calculation writes into the row it reads, so some tests run it twice on the
 * same cells.
 */
#include "valuation/HitterPoints.h"

#include "valuation/BBCalculationsFixture.h"

namespace {

const QStringList kHitterColumns = {"AB", "H", "2B", "3B", "HR", "R", "RBI", "BB", "SO", "SB", "CS", "TB", "SAC",
                                    "HBP", "IBB", "ERR", "DP", "AVG", "K/AB", "Slug", "R-HR", "SB-CS", "1B", "XB",
                                    "DT", "RP", "OBP", "OPS", "TB-HR", "EYE", "FP"};
const QStringList kPointNames = {"AB", "HR", "SB", "RBI", "1B", "2B", "3B", "BB", "H", "R", "SO", "TB",
                                 "CS", "TB-HR", "SAC", "HBP", "IBB", "ERR", "DP", "R-HR"};

class HitterPointsTest : public BBCalculationsFixture {
protected:
    void SetUp() override
    {
        useSystem(QStringLiteral("fantasy"));
        // Every weight starts at 0, so FP contains only what a test weighs itself.
        weighAll(kPointNames, QStringLiteral("0"), 0);
        makeRow(kHitterColumns);
        for (const auto& [key, value] : std::vector<std::pair<const char*, double>>{
                 {"AB", 500}, {"H", 150}, {"2B", 30}, {"3B", 5}, {"HR", 25}, {"R", 90}, {"RBI", 100}, {"BB", 50},
                 {"SO", 100}, {"SB", 10}, {"CS", 4}, {"TB", 250}})
            set(QString::fromUtf8(key), value);
    }
};

TEST_F(HitterPointsTest, CompositesAndRatesFromTheHits)
{
    BBCalculations::CalcHitterPoints(grid, 1);
    // Singles are 150 - 30 - 5 - 25 = 90, extra-base hits 30 + 5 + 25 = 60, and RP is 90 + 100 -
    // 25 = 165, counting a home run once and not as both run and RBI.
    EXPECT_EQ(num("1B"), 90);
    EXPECT_EQ(num("XB"), 60);
    EXPECT_EQ(num("DT"), 35);
    EXPECT_EQ(num("RP"), 165);
    EXPECT_EQ(num("R-HR"), 65);
    EXPECT_EQ(num("SB-CS"), 6);
    EXPECT_NEAR(num("AVG"), 0.3, 1e-12);
    // Slugging uses total bases worked out from the hits, 90 + 2 x 30 + 3 x 5 + 4 x 25 = 265, and
    // not the 250 in the TB column.
    EXPECT_NEAR(num("Slug"), 265.0 / 500, 1e-12);
    EXPECT_NEAR(num("OBP"), 200.0 / 550, 1e-12);
    EXPECT_NEAR(num("OPS"), 265.0 / 500 + 200.0 / 550, 1e-12);
    EXPECT_NEAR(num("EYE"), 0.5, 1e-12);
    EXPECT_EQ(num("FP"), 0);
}

TEST_F(HitterPointsTest, TotalBasesScoreTheRecomputedValueAndTheDeliveredOneStays)
{
    weigh(QStringLiteral("TB"), QStringLiteral("0"), 1);
    weigh(QStringLiteral("TB-HR"), QStringLiteral("0"), 10);
    BBCalculations::CalcHitterPoints(grid, 1);
    EXPECT_EQ(num("TB"), 250);
    EXPECT_EQ(num("TB-HR"), 225);
    // TB scores the recomputed 265 while TB-HR starts from the delivered 250 - 25 = 225, which
    // makes 265 + 2250 = 2515.
    EXPECT_EQ(num("FP"), 265 + 10 * 225);
    const QString first = text("FP");
    // If the first run had written 265 into TB, this one would find TB-HR at 240 and a higher FP.
    BBCalculations::CalcHitterPoints(grid, 1);
    EXPECT_EQ(text("FP"), first);
    EXPECT_EQ(num("TB-HR"), 225);
}

TEST_F(HitterPointsTest, EachWeightScoresItsStatistic)
{
    set(QStringLiteral("SAC"), 3);
    set(QStringLiteral("HBP"), 7);
    set(QStringLiteral("IBB"), 2);
    set(QStringLiteral("ERR"), 6);
    set(QStringLiteral("DP"), 11);
    // DP weighs doubles plus triples (35), not the double plays of the DP column.
    const std::vector<std::pair<const char*, double>> cases = {
        {"AB", 500}, {"HR", 25}, {"SB", 10}, {"RBI", 100}, {"1B", 90}, {"2B", 30}, {"3B", 5},
        {"BB", 50},  {"H", 150}, {"R", 90},  {"SO", 100},  {"CS", 4},  {"SAC", 3}, {"HBP", 7},
        {"IBB", 2},  {"ERR", 6}, {"DP", 35}, {"R-HR", 65}};
    for (const auto& [name, expected] : cases) {
        // Clearing the weights each time keeps the previous statistic out of the sum, so FP is
        // exactly twice the one being tested.
        weighAll(kPointNames, QStringLiteral("0"), 0);
        weigh(QString::fromUtf8(name), QStringLiteral("0"), 2);
        BBCalculations::CalcHitterPoints(grid, 1);
        EXPECT_EQ(num("FP"), 2 * expected) << name;
    }
}

TEST_F(HitterPointsTest, NoAtBatsLeaveRatesAtZeroAndOpsAtObp)
{
    set(QStringLiteral("AB"), 0);
    BBCalculations::CalcHitterPoints(grid, 1);
    EXPECT_EQ(num("AVG"), 0);
    EXPECT_EQ(num("K/AB"), 0);
    EXPECT_EQ(num("Slug"), 0);
    // With no at-bats OBP still has the walks below the line, (150 + 50) / (0 + 50) = 4, and OPS
    // equals it because slugging is 0.
    EXPECT_NEAR(num("OBP"), 200.0 / 50, 1e-12);
    EXPECT_EQ(num("OPS"), num("OBP"));
    set(QStringLiteral("BB"), 0);
    BBCalculations::CalcHitterPoints(grid, 1);
    // Without walks that divisor is 0 too, and the result is 0 instead of a division by zero.
    EXPECT_EQ(num("OBP"), 0);
    EXPECT_EQ(num("OPS"), 0);
}

}  // namespace

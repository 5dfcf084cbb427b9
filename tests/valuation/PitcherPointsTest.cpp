/*
 * Checks the points and rate columns computed for one pitcher row. SetUp selects the fantasy
 * system, sets the listed weights to 0 and fills grid row 1; a test then changes weights or
 * inputs, calls CalcPitcherPoints and reads the same row back. Inputs stay in the row between
 * calls, so a later call in a test builds on the cells changed before it.
 */
#include "valuation/PitcherPoints.h"

#include "valuation/BBCalculationsFixture.h"

namespace {

const QStringList kPitcherColumns = {"G", "GS", "QS", "GF", "W", "L", "S", "BS", "HD", "CG", "SH", "IP", "H", "HR",
                                     "BB", "K", "ERA", "BFP", "TB", "BB/9", "K/9", "H+W", "S+H", "W/L", "WHIP",
                                     "K/I", "W-L", "QS%", "OAVG", "OOBP", "K/BB", "FP"};
const QStringList kPointNames = {"G",  "QS", "GF", "W",  "L",  "S",  "IP",         "HA",      "HR",   "BB",  "K",
                                 "ER", "NW", "BS", "HD", "CG", "SH", "TotalBases", "Hits/IP", "BB/9", "S+H", "H+W"};

class PitcherPointsTest : public BBCalculationsFixture {
protected:
    void SetUp() override
    {
        useSystem(QStringLiteral("fantasy"));
        weighAll(kPointNames, QStringLiteral("1"), 0);
        makeRow(kPitcherColumns);
        for (const auto& [key, value] : std::vector<std::pair<const char*, double>>{
                 {"G", 30}, {"GS", 30}, {"QS", 18}, {"W", 12}, {"L", 8}, {"IP", 180}, {"H", 160}, {"HR", 20},
                 {"BB", 60}, {"K", 200}, {"ERA", 3.5}, {"BFP", 760}, {"TB", 250}, {"HD", 2}, {"S", 1}})
            set(QString::fromUtf8(key), value);
    }
};

// The weights are still 0 here, so the rate columns are filled whether or not they score.
TEST_F(PitcherPointsTest, RateColumns)
{
    BBCalculations::CalcPitcherPoints(grid, 1);
    EXPECT_EQ(num("BB/9"), 3);
    EXPECT_EQ(num("K/9"), 10);
    EXPECT_EQ(num("W/L"), 1.5);
    EXPECT_NEAR(num("WHIP"), 220.0 / 180, 1e-12);
    EXPECT_NEAR(num("K/I"), 200.0 / 180, 1e-12);
    EXPECT_EQ(num("W-L"), 4);
    EXPECT_EQ(num("QS%"), 0.6);
    // The divisor is BFP less BB, 760 - 60 = 700, while OOBP divides by the full 760.
    EXPECT_NEAR(num("OAVG"), 160.0 / 700, 1e-12);
    EXPECT_NEAR(num("OOBP"), 220.0 / 760, 1e-12);
    EXPECT_NEAR(num("K/BB"), 200.0 / 60, 1e-12);
    EXPECT_EQ(num("S+H"), 3);
    // Hits plus walks, as the delivered column defines it.
    EXPECT_EQ(num("H+W"), 220);
}

TEST_F(PitcherPointsTest, EachWeightScoresItsUnit)
{
    // Some units are derived rather than read: ER is 3.5 x 180 / 9 = 70, and NW is 12 - 8 = 4. HA
    // and TotalBases take the H and TB columns.
    const std::vector<std::pair<const char*, double>> cases = {
        {"G", 30},  {"QS", 18}, {"W", 12},   {"L", 8},  {"S", 1},          {"IP", 180},     {"HA", 160},
        {"HR", 20}, {"BB", 60}, {"K", 200},  {"ER", 70}, {"NW", 4},        {"HD", 2},       {"TotalBases", 250},
        {"BB/9", 3}, {"S+H", 3}, {"H+W", 220}, {"Hits/IP", 160.0 / 180}};
    for (const auto& [name, unit] : cases) {
        // Clears the weight of the previous case; otherwise FP would add up several categories.
        weighAll(kPointNames, QStringLiteral("1"), 0);
        weigh(QString::fromUtf8(name), QStringLiteral("1"), 2);
        BBCalculations::CalcPitcherPoints(grid, 1);
        EXPECT_NEAR(num("FP"), 2 * unit, 1e-9) << name;
    }
}

TEST_F(PitcherPointsTest, NoInningsNoLossesNoNetWins)
{
    // BFP of 60 equals BB, so the OAVG divisor becomes 0 along with IP and L, and the ratios
    // checked below must come out as 0.
    weighAll(kPointNames, QStringLiteral("1"), 1);
    set(QStringLiteral("IP"), 0);
    set(QStringLiteral("L"), 0);
    set(QStringLiteral("W"), 0);
    set(QStringLiteral("BFP"), 60);
    BBCalculations::CalcPitcherPoints(grid, 1);
    for (const char* key : {"BB/9", "K/9", "WHIP", "K/I", "W/L", "OAVG"})
        EXPECT_EQ(num(QString::fromUtf8(key)), 0) << key;
    // G + QS + H + HR + BB + K + HD + S + TB + S+H + H+W; no ER, NW, Hits/IP or BB/9 terms.
    EXPECT_EQ(num("FP"), 30 + 18 + 1 + 160 + 20 + 60 + 200 + 2 + 250 + 3 + 220);
    set(QStringLiteral("L"), 5);
    // W is still 0, so the difference goes negative instead of stopping at 0.
    BBCalculations::CalcPitcherPoints(grid, 1);
    EXPECT_EQ(num("W-L"), -5);
}

}  // namespace

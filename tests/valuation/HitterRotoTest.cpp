/*
 * Checks how one hitter's row is turned into roto points in the Simple column, using lookup tables
 * filled by the tests themselves. SetUp enters a statistics line with all weights at 0; a test
 * then loads the batter lookup, sets the weights it needs and calls simple(), which calculates row
 * 1 and returns the sum. Flat tables give the same points for any value, so a change in the result
 * comes from playing time, weights or bonus rules and not from a lookup step.
 */
#include "valuation/HitterRoto.h"

#include "valuation/BBCalculationsFixture.h"

namespace {

const QStringList kHitterColumns = {"AB",  "H",    "2B",  "3B",  "HR",   "R",   "RBI",   "BB",  "SO",
                                    "SB",  "CS",   "TB",  "SAC", "HBP",  "IBB", "ERR",   "AVG", "K/AB",
                                    "Slug", "R-HR", "SB-CS", "1B", "XB",  "DT",  "RP",    "OBP", "OPS",
                                    "TB-HR", "EYE", "PA",  "K/PA", "BB/PA", "Simple"};
const QStringList kWeights = {"AVG", "Slug", "HR", "SB", "RBI", "TB",  "SB-CS", "BB",    "H",   "OBP",  "OPS",
                              "R",   "SO",   "1B", "RP", "XB",  "AB",  "2B",    "3B",    "DT",  "SAC",  "HBP",
                              "IBB", "ERR",  "DP", "TB-HR", "K/PA", "BB/PA", "K/AB", "SB+BB", "R-HR", "EYE", "SB%"};

class HitterRotoTest : public BBCalculationsFixture {
protected:
    void SetUp() override
    {
        useSystem(QStringLiteral("roto"));
        weighAll(kWeights, QStringLiteral("0"), 0);
        makeRow(kHitterColumns);
        for (const auto& [key, value] : std::vector<std::pair<const char*, double>>{
                 {"AB", 700}, {"H", 150}, {"2B", 30}, {"3B", 5}, {"HR", 25}, {"R", 90}, {"RBI", 100}, {"BB", 50},
                 {"SO", 100}, {"SB", 10}, {"CS", 4}, {"TB", 250}})
            set(QString::fromUtf8(key), value);
    }
    // Every named column answers the same points for any value (a lower-is-better one too).
    void flatTable(double points, const QStringList& higher, const QStringList& lower = {})
    {
        std::map<QString, std::vector<double>> columns;
        // The threshold lies far below any statistic, so every value reaches it; both steps carry
        // the same points, so it makes no difference which one is taken.
        for (const QString& key : higher)
            columns[key] = {-1e9, -1e9};
        for (const QString& key : lower)
            columns[key] = {1e9, 1e9};
        loadLookup(BatterRotoLookup(), batterLookupGrid, {points, points}, columns);
    }
    double simple()
    {
        BBCalculations::CalcHitterRoto(grid, 1);
        return num("Simple");
    }
};

TEST_F(HitterRotoTest, AverageAndSluggingCountByAtBats)
{
    // HR and SB are in the table but keep a weight of 0, so they add nothing to the sums below.
    flatTable(2, {"AVG", "Slug", "HR", "SB"});
    weigh(QStringLiteral("AVG"), QStringLiteral("0"), 1);
    weigh(QStringLiteral("Slug"), QStringLiteral("0"), 1);
    // At 700 at-bats both rates earn their full 2 points, 2 + 2 = 4, and no more than that; at 310
    // the sum drops to half.
    EXPECT_EQ(simple(), 4);
    set(QStringLiteral("AB"), 310);
    EXPECT_EQ(simple(), 2);
}

TEST_F(HitterRotoTest, ObpAndOpsCountByPlateAppearances)
{
    flatTable(2, {"OBP", "OPS", "HR", "SB"});
    weigh(QStringLiteral("OBP"), QStringLiteral("0"), 1);
    weigh(QStringLiteral("OPS"), QStringLiteral("0"), 1);
    // Plate appearances are at-bats plus walks: 700 + 50 = 750 earns the full 4 points, 300 + 40 =
    // 340 only half of them.
    EXPECT_EQ(simple(), 4);
    set(QStringLiteral("AB"), 300);
    set(QStringLiteral("BB"), 40);
    EXPECT_EQ(simple(), 2);
    EXPECT_EQ(num("PA"), 340);
}

TEST_F(HitterRotoTest, StrikeoutPointsGrowPastSixHundredAtBats)
{
    flatTable(4, {"HR", "SB"}, {"SO"});
    weigh(QStringLiteral("SO"), QStringLiteral("0"), 1);
    set(QStringLiteral("AB"), 660);
    // The 4 points are scaled by 660 / 600 = 1.1. The same factor gives 0 without at-bats.
    EXPECT_NEAR(simple(), 4.4, 1e-12);
    set(QStringLiteral("AB"), 0);
    set(QStringLiteral("BB"), 0);
    EXPECT_EQ(simple(), 0);
    // Each of these divides by at-bats or plate appearances, or is their sum, and must be 0 when
    // both are 0.
    for (const char* key : {"AVG", "K/AB", "Slug", "OBP", "OPS", "PA", "K/PA", "BB/PA"})
        EXPECT_EQ(num(QString::fromUtf8(key)), 0) << key;
}

TEST_F(HitterRotoTest, HomeRunBonusAndStealsCutMixPointsWithWeights)
{
    flatTable(5, {"AVG", "HR", "SB"});
    weigh(QStringLiteral("HR"), QStringLiteral("0"), 1);
    EXPECT_EQ(simple(), 5);
    weigh(QStringLiteral("SB"), QStringLiteral("0"), 1);
    // The lookup still answers 5 for HR, yet the home runs now count 6: the bonus point shows once
    // steals are weighed too, and was absent while HR was the only category.
    EXPECT_EQ(simple(), 6 + 5);
    // 1 x 5 + 5 x 2 > 13 takes one point off; the AVG weight also scores AVG itself.
    weigh(QStringLiteral("AVG"), QStringLiteral("0"), 2);
    // AVG adds 2 x 5 = 10 at full playing time, so the total is 20.
    EXPECT_EQ(simple(), 6 + 5 + 10 - 1);
}

TEST_F(HitterRotoTest, RunsLessHomeRunsAndTheDeliveredTotalBasesStay)
{
    // Two different steps make the input visible: 59.5 or more earns 3 points, anything lower down
    // to 0 earns 1.
    std::map<QString, std::vector<double>> columns = {{QStringLiteral("R-HR"), {59.5, 0}},
                                                      {QStringLiteral("HR"), {0, 0}},
                                                      {QStringLiteral("SB"), {0, 0}}};
    loadLookup(BatterRotoLookup(), batterLookupGrid, {3, 1}, columns);
    weigh(QStringLiteral("R-HR"), QStringLiteral("0"), 1);
    set(QStringLiteral("R"), 85.4);
    set(QStringLiteral("HR"), 25.6);
    set(QStringLiteral("H"), 150.6);
    // The category sees 59.8 and earns the first step; the column holds 85 - 26.
    const double first = simple();
    // 85.4 - 25.6 = 59.8 passes the 59.5 step. Had the rounded 59 from the column been looked up,
    // only 1 point would come back.
    EXPECT_EQ(first, 3);
    EXPECT_EQ(num("R-HR"), 59);
    EXPECT_EQ(num("TB"), 250);
    // TB-HR keeps the fraction, 250 - 25.6 = 224.4, unlike R-HR.
    EXPECT_NEAR(num("TB-HR"), 224.4, 1e-12);
    const QString columnsBefore = grid.Clip({1, 0, 1, grid.Cols() - 1});
    // A second run on the same row has to give the same points and leave every column as it was,
    // so no derived value may feed back into its own input.
    EXPECT_EQ(simple(), first);
    EXPECT_EQ(grid.Clip({1, 0, 1, grid.Cols() - 1}), columnsBefore);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace

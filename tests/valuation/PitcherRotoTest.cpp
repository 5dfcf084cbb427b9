/*
 * Checks how a pitcher's statistics are turned into category points and summed in the Simple
 * column. SetUp loads a two-row lookup worth 2 and 1 points, sets the listed weights to 0 and
 * fills one grid row; a test switches on the categories it wants and calls CalcPitcherRoto. The
 * lookup is shared, so SetUp loads it again before each test, which also replaces the shipped
 * table that the last test loads.
 */
#include "valuation/PitcherRoto.h"

#include "valuation/BBCalculationsFixture.h"

namespace {

const QStringList kPitcherColumns = {"POS", "G",   "GS",  "QS",   "GF",   "W",   "L",    "S",    "BS",
                                     "HD",  "CG",  "SH",  "IP",   "H",    "HR",  "BB",   "K",    "ERA",
                                     "BFP", "TB",  "BB/9", "K/9", "W/L",  "WHIP", "K/I", "W-L",  "QS%",
                                     "OAVG", "OOBP", "K/BB", "(2xS)+Holds-BS", "Saves+Holds-BS", "Simple"};
// These are the lookup's own column names: it has Wins, Saves and K/IP where the grid has W, S and
// K/I. The weights use W and S but share K/IP.
const QStringList kCoreColumns = {"ERA", "WHIP", "Wins", "Saves", "K", "IP", "L", "W-L", "BB", "ER",
                                  "HA", "K/9", "K/IP", "G", "GS", "GF", "K/BB", "K-BB", "W/L"};
const QStringList kWeights = {"ERA", "WHIP", "W", "S", "K", "IP", "L", "W-L", "BB", "ER", "HA", "K/9", "K/IP",
                              "G", "GS", "GF", "K/BB", "K-BB", "W/L", "BS", "HD", "CG", "SH", "TotalBases",
                              "BB/9", "OAVG", "OOBP", "OSLG", "HR/9", "Holds+Saves", "Hits/IP", "Saves+Wins-BS",
                              "Saves-BS", "Wins+Saves", "2xWins-Losses", "Wins+QS", "QS", "(2xS)+Holds-BS",
                              "Saves+Holds-BS"};

// Every core column answers 2 points for any value; OOBP earns 2 up to .300 and 1 from .400.
class PitcherRotoTest : public BBCalculationsFixture {
protected:
    void SetUp() override
    {
        useSystem(QStringLiteral("roto"));
        weighAll(kWeights, QStringLiteral("1"), 0);
        std::map<QString, std::vector<double>> columns;
        // A break value of 0 is reached by the non-negative figures used here; where lower is
        // better, 1e9 does the same from above.
        for (const QString& key : kCoreColumns)
            columns[key] = {0, 0};
        for (const char* lowerIsBetter : {"ERA", "WHIP", "L", "BB", "ER", "HA"})
            columns[QString::fromUtf8(lowerIsBetter)] = {1e9, 1e9};
        columns[QStringLiteral("OOBP")] = {0.30, 0.40};
        loadLookup(PitcherRotoLookup(), pitcherLookupGrid, {2, 1}, columns);
        makeRow(kPitcherColumns);
        setText(QStringLiteral("POS"), QStringLiteral("P"));
        for (const auto& [key, value] : std::vector<std::pair<const char*, double>>{
                 {"W", 10}, {"L", 5}, {"IP", 180}, {"H", 150}, {"BB", 50}, {"BFP", 550}, {"K", 180}, {"ERA", 3.0},
                 {"S", 4}, {"HD", 3}, {"BS", 2}})
            set(QString::fromUtf8(key), value);
    }
};

TEST_F(PitcherRotoTest, WinLossRatioCountsTwiceOnceByTheInningsWeight)
{
    weigh(QStringLiteral("W/L"), QStringLiteral("1"), 1);
    BBCalculations::CalcPitcherRoto(grid, 1);
    // At 180 innings the first count is scaled by 0.8, giving 1.6 + 2 = 3.6; the RP row with 60
    // innings below uses 0.5 and gives 3.
    EXPECT_NEAR(num("Simple"), 0.8 * 2 + 2, 1e-12);
    setText(QStringLiteral("POS"), QStringLiteral("RP"));
    set(QStringLiteral("IP"), 60);
    set(QStringLiteral("H"), 40);
    BBCalculations::CalcPitcherRoto(grid, 1);
    EXPECT_NEAR(num("Simple"), 0.5 * 2 + 2, 1e-12);
}

TEST_F(PitcherRotoTest, LowProductionHalvesEraAndWhip)
{
    weigh(QStringLiteral("ERA"), QStringLiteral("1"), 1);
    weigh(QStringLiteral("WHIP"), QStringLiteral("1"), 1);
    // 3x10 - 3x5 + 2x4 + 4.5x180 - 2.5x150 - 50 = 408
    BBCalculations::CalcPitcherRoto(grid, 1);
    // ERA and WHIP earn 2 points each in full. The two cases place the limit for halving somewhere
    // between 48 and 408.
    EXPECT_EQ(num("Simple"), 4);
    set(QStringLiteral("IP"), 100);  // 48
    BBCalculations::CalcPitcherRoto(grid, 1);
    EXPECT_EQ(num("Simple"), 2);
    set(QStringLiteral("IP"), 0);  // below 1
    BBCalculations::CalcPitcherRoto(grid, 1);
    // Without innings neither category earns points, and the ratios read 0 instead of dividing by
    // zero.
    EXPECT_EQ(num("Simple"), 0);
    EXPECT_EQ(num("WHIP"), 0);
    EXPECT_EQ(num("K/9"), 0);
}

TEST_F(PitcherRotoTest, OobpCategoryDividesByBattersFacedLessWalks)
{
    weigh(QStringLiteral("OOBP"), QStringLiteral("1"), 1);
    BBCalculations::CalcPitcherRoto(grid, 1);
    // (50 + 150) / 500 = 0.40 earns the second step; the column's 200 / 550 would earn the first.
    EXPECT_EQ(num("Simple"), 1);
    EXPECT_NEAR(num("OOBP"), 200.0 / 550, 1e-12);
    EXPECT_EQ(num("(2xS)+Holds-BS"), 9);
    EXPECT_EQ(num("Saves+Holds-BS"), 5);
    set(QStringLiteral("BFP"), 50);
    BBCalculations::CalcPitcherRoto(grid, 1);
    // BFP less BB is now 0, so the category earns nothing, while the OOBP column still divides by
    // BFP itself: 200 / 50 = 4.
    EXPECT_EQ(num("Simple"), 0);
    EXPECT_EQ(num("OAVG"), 0);
    EXPECT_EQ(num("OOBP"), 4);
    EXPECT_TRUE(messages.shown.empty());
}

// The shipped table repeats BS 6 in rows 12 to 14 (4.5, 4 and 3.5 points); the search meets it in
// row 14.
TEST_F(PitcherRotoTest, AShippedBreakValueHeldByThreeRowsEarnsTheRowTheSearchMeets)
{
    PitcherRotoLookup().load(pitcherLookupGrid, QStringLiteral("pitchers"), QStringLiteral(TOLVERN_BIN_DIR));
    PitcherRotoLookup().ResetReported();
    weigh(QStringLiteral("BS"), QStringLiteral("1"), -2);
    set(QStringLiteral("BS"), 6);
    BBCalculations::CalcPitcherRoto(grid, 1);
    // Row 14 gives 3.5 x -2 = -7; row 12 would give -9 and row 13 would give -8. The other weights
    // are 0 and add nothing.
    EXPECT_EQ(num("Simple"), -7);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace

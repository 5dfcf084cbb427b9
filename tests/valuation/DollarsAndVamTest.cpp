/*
 * Checks the step from projected points to dollars and to value above a baseline for four QBs: a
 * top scorer, one barely above the scale's minimum, a frozen one and a drafted one. SetUp loads
 * the league, builds the table and points the cached column indexes at it. The tests then call
 * CalcDollars record by record or CalcVam for the whole table, and read both the base and the
 * effective column. The base value ignores the draft, while the effective one drops to 0 for a
 * player who is gone.
 */
#include "valuation/Calculations.h"

#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/PlayerTableFixture.h"
#include "players/ScoringParamterList.h"
#include "valuation/FootballLeague.h"
#include "valuation/MedianClass.h"

#include <gtest/gtest.h>

namespace {

// Twelve teams of one QB slot, "DollarsAllowed" 200, "MinBidValue" 1, "qbRatio" 0.5.
class DollarsAndVamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadFootballLeague(league_);
        auto ratio = std::make_shared<ScoringParameter>();
        ratio->setParameterName(QStringLiteral("qbRatio"));
        ratio->setFantasySystem(QStringLiteral("fantasy"));
        ratio->setPositionCategoryId(QStringLiteral("QB"));
        ratio->setScore(0.5);
        if (!ScoringList().Exists(ratio->parameterName(), ratio->positionCategoryId()))
            ScoringList().Add(ratio);
        // Records are numbered from 0, so record 2 is the frozen player and record 3 the drafted
        // one.
        table_ = MakePlayerTable("0",
                                 {{"playerId"}, {"POS"}, {"FP", nullptr, "0.0"}, {"effFP", nullptr, "0.0"},
                                  {"Frozen"}, {"Drafted"}, {"$"}, {"eff$"}, {"VAM"}, {"effVAM"}},
                                 {{1, "QB", 30.0, 30.0, "False", "", "", "", "", ""},
                                  {2, "QB", 10.1, 10.1, "False", "", "", "", "", ""},
                                  {3, "QB", 0.0, 0.0, "True", "", "", "", "", ""},
                                  {4, "QB", 20.0, 20.0, "False", "3", "", "", "", ""}});
        InSeasonModule::SetColumnIndexes(*table_, 0);
    }

    double cell(int32_t record, int32_t column) const { return table_->NumberRawRow(record, column); }

    LeagueFixture league_{"FB"};
    // Declared after league_, so the table is destroyed before the league it was built under.
    std::unique_ptr<PlayerS> table_;
};

TEST_F(DollarsAndVamTest, DollarsOnTheSampleScaleWithMinimumBidDraftedAndFrozen)
{
    // 200 dollars x the ratio of 0.5.
    EXPECT_EQ(Calculations::CalcDollarsAllowedTimesFactor(*table_), 100);
    // Dollars are (FP - Min) / Net x 100 plus FP / 1e7. For 20 points that is 10 / 20 x 100 = 50.
    MedianClass range;
    range.Min = 10;
    range.Net = 20;
    const ColumnIndexes& c = gColumnIndexes;
    // Passed in as 0 and filled by CalcDollars, which is why it reads 100 after the loop.
    double allowed = 0;
    for (int32_t record = 0; record < 4; ++record)
        Calculations::CalcDollars(*table_, record, c.effDollar, c.Dollar, c.FP, allowed, range);
    EXPECT_EQ(allowed, 100);
    EXPECT_DOUBLE_EQ(cell(0, c.Dollar), 100 + 30 / 1e7);
    EXPECT_DOUBLE_EQ(cell(0, c.effDollar), 100 + 30 / 1e7);
    // (10.1 - 10) / 20 x 100 is only 0.5, less than the bid of 1, so the scaled part is dropped.
    // The small points share remains and still ranks such players among themselves.
    EXPECT_DOUBLE_EQ(cell(1, c.Dollar), 10.1 / 1e7) << "below the minimum bid";
    EXPECT_EQ(cell(2, c.Dollar), 0);
    EXPECT_EQ(cell(2, c.effDollar), 0);
    EXPECT_DOUBLE_EQ(cell(3, c.Dollar), 50 + 20 / 1e7);
    EXPECT_EQ(cell(3, c.effDollar), 0) << "drafted";

    // A range of zero width would mean dividing by zero; only the points share, 30 / 1e7, is left.
    range.Net = 0;
    Calculations::CalcDollars(*table_, 0, c.effDollar, c.Dollar, c.FP, allowed, range);
    EXPECT_DOUBLE_EQ(cell(0, c.Dollar), 30 / 1e7);
}

TEST_F(DollarsAndVamTest, VamAboveTheGroupsBaseline)
{
    const ColumnIndexes& c = gColumnIndexes;
    // Twelve slots and four QBs: the baseline is the mean of all of them, 15.025.
    Calculations::CalcVam(*table_, c.effFP, c.FP);
    // The drafted and the frozen player count in the mean: (30 + 10.1 + 0 + 20) / 4.
    EXPECT_DOUBLE_EQ(cell(0, c.VAM), 30 - 15.025);
    EXPECT_DOUBLE_EQ(cell(0, c.effVAM), 30 - 15.025);
    EXPECT_DOUBLE_EQ(cell(3, c.VAM), 20 - 15.025);
    EXPECT_EQ(cell(3, c.effVAM), 0) << "drafted";
    EXPECT_EQ(cell(2, c.effVAM), 0) << "frozen";

    league_.db().Execute("update FBPositionParameters set maxAllowed = 0");
    // The league keeps its own copy of the slots, so the update only takes effect after a reload.
    League().reload();
    Calculations::CalcVam(*table_, c.effFP, c.FP);
    EXPECT_EQ(cell(0, c.VAM), -10000) << "a group without slots has no baseline";
    // The drafted player's effective value stays 0 and does not take the -10000.
    EXPECT_EQ(cell(3, c.effVAM), 0);
}

}  // namespace

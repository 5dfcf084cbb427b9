/*
 * Checks that a value range is picked from ranked players by sample sizes kept in the database.
 * SetUp puts the FBWeightings rows in the league database and twenty players in a table;
 * CalcUsingSampleWeights joins the two, CalcMean averages the end of a sorted index, and LookUp
 * reads FBWeightings directly. SetUp runs anew for each test, so rows deleted in one are back for
 * the next.
 */
#include "valuation/MedianClass.h"

#include "platform/runtime/Error.h"
#include "players/PlayerTableFixture.h"
#include "valuation/FootballLeague.h"
#include "valuation/TableLookUpModule.h"

#include <gtest/gtest.h>

namespace {

// Twelve QB slots (one per team); weightings rows for pools of 10 and 20.
class MedianClassTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadFootballLeague(league_);
        // The N = 20 rows differ on purpose: with 9 and 9 the range would run from the 18th to the
        // 10th player, 3 to 11, so a wrong choice of pool shows in the results.
        league_.db().Execute("create table FBWeightings (system text collate nocase, valueType text collate nocase, "
                             "positionCategoryId integer, N integer, sampleSize integer, sampleStart integer);"
                             "insert into FBWeightings values ('fantasy', 'min', 0, 10, 3, 2);"
                             "insert into FBWeightings values ('fantasy', 'max', 0, 10, 1, 1);"
                             "insert into FBWeightings values ('fantasy', 'min', 0, 20, 9, 9);"
                             "insert into FBWeightings values ('fantasy', 'max', 0, 20, 9, 9)");
        table_ = MakePlayerTable("0", {{"playerId"}, {"effFP", nullptr, "0.0"}}, {});
        // The value equals the id, so the k-th player from the top is worth 21 - k.
        for (int32_t id = 1; id <= 20; ++id) {
            const int32_t record = table_->AddRecord(id);
            table_->StoreReadValue(record, 0, id);
            table_->StoreReadValue(record, 1, double(id));
        }
    }

    LeagueFixture league_{"FB"};
    std::unique_ptr<PlayerS> table_;
};

TEST_F(MedianClassTest, RangeFromTheSamplesOfTheLargestPoolAtOrBelowTheLeagues)
{
    MedianClass range;
    range.CalcUsingSampleWeights(*table_, 1, QStringLiteral("fantasy"));
    EXPECT_EQ(range.Min, 16);  // ranked sampleStart + sampleSize = 5th from the top
    EXPECT_EQ(range.max, 19);  // ranked sampleStart + 1 = 2nd
    EXPECT_EQ(range.Net, 3);

    // The remaining rows are for N = 20, above the league's 12, so no pool fits and the call
    // throws.
    league_.db().Execute("delete from FBWeightings where N = 10");
    EXPECT_THROW(range.CalcUsingSampleWeights(*table_, 1, QStringLiteral("fantasy")), rt::Error);
}

TEST_F(MedianClassTest, MeanOfTheTopEntries)
{
    const IndexVector ascending = table_->SortByField(1, true);
    int32_t top = 0;
    // An empty selection yields 0, not a division by zero.
    EXPECT_EQ(MedianClass::CalcMean(*table_, ascending, 1, top), 0);
    top = 2;
    EXPECT_EQ(MedianClass::CalcMean(*table_, ascending, 1, top), 19.5);
    top = 40;
    // The count is passed by reference and cut to the 20 entries: 210 / 20 = 10.5.
    EXPECT_EQ(MedianClass::CalcMean(*table_, ascending, 1, top), 10.5);
    EXPECT_EQ(top, 20);
}

TEST_F(MedianClassTest, LookUpTakesPlainNamesOnly)
{
    std::vector<TagValue> tags(1);
    tags[0].setTag(QStringLiteral("valueType"));
    tags[0].setValue(QStringLiteral("max"));
    // 15 lies between the pools, so the N = 10 row answers; 5 lies below both and gives no result.
    const auto size = TableLookUpModule::LookUp(QStringLiteral("FBWeightings"), tags, QStringLiteral("N"), 15,
                                                QStringLiteral("sampleSize"));
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(rt::CInt(size->front()), 1);
    EXPECT_FALSE(TableLookUpModule::LookUp(QStringLiteral("FBWeightings"), tags, QStringLiteral("N"), 5,
                                           QStringLiteral("sampleSize")));
    // With an empty key column no pool is chosen, and both 'max' rows come back.
    EXPECT_EQ(TableLookUpModule::LookUp(QStringLiteral("FBWeightings"), tags, {}, 0, QStringLiteral("N"))->size(), 2u);
    tags[0].setValue(QStringLiteral("x' or '1'='1"));
    // The quotes are matched as part of the value: the result is present but holds no rows.
    EXPECT_TRUE(TableLookUpModule::LookUp(QStringLiteral("FBWeightings"), tags, {}, 0, QStringLiteral("N"))->empty());
    EXPECT_THROW(TableLookUpModule::LookUp(QStringLiteral("FBWeightings; drop table FBWeightings"), tags, {}, 0,
                                           QStringLiteral("N")),
                 rt::Error);
    EXPECT_THROW(TableLookUpModule::LookUp(QStringLiteral("FBWeightings"), tags, {}, 0, QStringLiteral("N from x --")),
                 rt::Error);
}

}  // namespace

/*
 * Checks that weight sets are loaded per player, looked up by id and tested for adding up to one.
 * Tests insert rows into the fixture's database, call load() and read the sets back through
 * lookup(), which returns a reference. An id without a row gets the one shared default set, so
 * comparing addresses tells it from a loaded one. Bad sums go to a message and to the error log,
 * while a null weight makes load() throw.
 */
#include "players/AdvScoringWeights.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/ScoringDatabase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class AdvScoringWeightsTest : public ::testing::Test {
protected:
    AdvScoringWeightsTest()
    {
        fixture.createWeightsTable();
    }
    // Week 1 takes what the other weeks leave of the sum.
    void addRow(int32_t playerId, double sum, double laterWeeks = 0.05)
    {
        // The 16 later weeks come off the sum: for 1.0 at 0.05 each, week 1 gets 1.0 - 0.8 = 0.2.
        db::Params row{playerId, sum - 16 * laterWeeks};
        for (int week = 2; week <= 17; ++week)
            row.push_back(laterWeeks);
        // One placeholder for the id and 17 more for the weeks, matching the 18 values in the row.
        fixture.exec(QStringLiteral("insert into FBAdvScoringWeights values (?%1)").arg(QString(", ?").repeated(17)), row);
    }

    ScoringDatabase fixture;
    AdvScoringWeights weights;
};

TEST_F(AdvScoringWeightsTest, PlayersWithoutARowGetTheDefaultSet)
{
    // The default must be the same before any load and after loading an empty table.
    for (bool loaded : {false, true}) {
        if (loaded)
            weights.load();
        const AdvScoringWeight& set = weights.lookup(12345);
        EXPECT_EQ(set.playerId(), -1);
        EXPECT_EQ(set.numberWeeks(), 17);
        EXPECT_EQ(set.getWeight(0), 0);
        double sum = 0;
        for (int16_t week = 1; week < 17; ++week) {
            // 0.0625 is a sixteenth and exact in binary, so the 16 weeks add up to exactly 1 and
            // need no tolerance.
            EXPECT_EQ(set.getWeight(week), 0.0625);
            sum += set.getWeight(week);
        }
        EXPECT_EQ(sum, 1);
        EXPECT_EQ(set.getWeight(17), 0);
        EXPECT_EQ(&weights.lookup(55000), &weights.defaultWeights());  // a user-added player
    }
}

TEST_F(AdvScoringWeightsTest, LoadKeepsEveryRowAndReportsBadSumsOnce)
{
    addRow(7, 1.0);
    // Off by 0.00005, this sum passes without a report, while 0.9998 below, off by 0.0002, is
    // reported.
    addRow(8, 0.99995);
    addRow(9, 0.9998);
    addRow(75000, 0.95, 0.0);  // an id beyond 70000
    addRow(10, 1.0);
    weights.load();

    // Week 1 was worked out by a subtraction, so it is compared with a tolerance; the 0.05 below
    // was stored as given.
    EXPECT_NEAR(weights.lookup(7).getWeight(0), 0.2, 1e-12);
    EXPECT_EQ(weights.lookup(7).getWeight(16), 0.05);
    // A set with a bad sum is reported but still loaded.
    EXPECT_EQ(weights.lookup(9).playerId(), 9);
    EXPECT_EQ(weights.lookup(75000).getWeight(0), 0.95);
    EXPECT_EQ(weights.lookup(10).playerId(), 10);  // rows after the large id are loaded too

    // Both bad rows share one message, their lines joined by a carriage return.
    ASSERT_EQ(fixture.messages.shown.size(), 1u);
    const QString expected = AdvScoringWeights::WeightSumMessage(9, 0.9998) + '\r'
                           + AdvScoringWeights::WeightSumMessage(75000, 0.95);
    EXPECT_TRUE(fixture.messages.shown[0].system);
    EXPECT_EQ(fixture.messages.shown[0].prompt, expected);
    EXPECT_TRUE(fixture.errorLog().contains(AdvScoringWeights::WeightSumMessage(75000, 0.95)));
}

TEST_F(AdvScoringWeightsTest, WeightSumMessageText)
{
    EXPECT_EQ(AdvScoringWeights::WeightSumMessage(75000, 0.95),
              "ERROR:  weights for advanced scoring parameter does not add up to 1.0  for player Id: 75000.  "
              "Total Weight adds up to .95");
    // The sum is rounded for the text and has no zero before the point.
    EXPECT_TRUE(AdvScoringWeights::WeightSumMessage(9, 0.99980000000001).endsWith(" .9998"));
}

TEST_F(AdvScoringWeightsTest, LoadReplacesThePreviousSets)
{
    addRow(7, 1.0);
    weights.load();
    fixture.exec("delete from FBAdvScoringWeights");
    addRow(8, 1.0);
    weights.load();
    // A load starts afresh: player 7, whose row is gone, falls back to the default.
    EXPECT_EQ(&weights.lookup(7), &weights.defaultWeights());
    EXPECT_EQ(weights.lookup(8).playerId(), 8);
}

TEST_F(AdvScoringWeightsTest, NullWeightEndsTheLoad)
{
    addRow(7, 1.0);
    // Weeks 2 to 17 are not given and so are null, which makes load() throw at this row. Player 7,
    // read before it, stays loaded.
    fixture.exec("insert into FBAdvScoringWeights (playerId, Week1) values (8, 1)");
    try {
        weights.load();
        FAIL() << "Null weight accepted";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::errInvalidUseOfNull);
    }
    EXPECT_EQ(weights.lookup(7).playerId(), 7);
}

TEST(AdvScoringWeightsDemo, ShippedWeightsAddUpToOne)
{
    ScoringDatabase fixture;
    ASSERT_TRUE(fixture.useShipped("fdb.mdb")) << "the shipped databases are built by the target shipped_data";
    AdvScoringWeights weights;
    weights.load();
    EXPECT_TRUE(fixture.messages.shown.empty());
    // The id is taken from the table itself, so the test holds whichever players are shipped.
    const int32_t first = rt::CLng(fixture.db().OpenRecordset("select min(playerId) from FBAdvScoringWeights")[0]);
    EXPECT_EQ(weights.lookup(first).playerId(), first);
}

TEST(AdvScoringWeightTest, WeekIndexesRunFrom0To17)
{
    AdvScoringWeight set;
    set.setWeight(17, 0.5);
    EXPECT_EQ(set.getWeight(17), 0.5);
    // A set has 18 slots, 0 to 17, and an index on either side throws for reading and writing
    // alike.
    EXPECT_THROW(set.setWeight(18, 1), rt::Error);
    EXPECT_THROW(set.getWeight(-1), rt::Error);
}

}  // namespace

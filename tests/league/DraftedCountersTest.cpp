/*
 * Checks the four draft counters kept for each position, which exist both in the loaded league and
 * in the position table. The tests fill a small league, reload it, change it through picks,
 * replacements, moves or a reset, and compare both copies with the expected counts. Triggers and a
 * counter at its maximum make updates fail, to show that a failed change leaves neither copy half
 * done. The last test covers which positions a player type may fill.
 */
#include "league/LeagueInfo.h"

#include "league/LeagueFixture.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Counts = std::array<double, 4>;  // drafted, drafted at, mine at, mine real

// Two counters follow the player's own position (drafted, mine real) and two follow the slot he
// fills (drafted at, mine at). A running back in a flex slot therefore changes the RB row and the
// UF row.
class DraftedCountersTest : public ::testing::Test {
protected:
    // Two teams; mine is the number of the user's team, 0 for none.
    void load(int mine)
    {
        fixture.positions({{"QB", 1, "QB", 0}, {"RB", 2, "RB", 1}, {"WR", 2, "WR", 2}, {"D", 1, "D", 5},
                           {"UF", 1, "UF", 1}, {"RF", 4, "RF", 0}});
        fixture.teams({200, 200}, mine);
        // The rows must be written first, because the league reads its counters from the tables at
        // this point.
        league.reload();
    }

    // The order of the four values must match table() and Counts, since the arrays are compared
    // element by element.
    Counts memory(const char* position) const
    {
        return {league.DraftedPosCounts(position), league.DraftedAtPosCounts(position),
                league.MyDraftedAtPosCounts(position), league.MyRealDraftedAtPosCounts(position)};
    }

    Counts table(const char* position)
    {
        db::Recordset rs = fixture.db().OpenRecordset(
            QStringLiteral("select draftedCount, draftedAtCount, myDraftedAtCount, myRealDraftedAtCount "
                           "from FBPositionParameters where positionName=?"),
            {QString::fromLatin1(position)});
        return {rt::CDbl(rs[0]), rt::CDbl(rs[1]), rt::CDbl(rs[2]), rt::CDbl(rs[3])};
    }

    // Memory and table agree, and hold the expected counts.
    void expectCounts(const char* position, Counts expected)
    {
        EXPECT_EQ(memory(position), expected) << position << " in memory";
        EXPECT_EQ(table(position), expected) << position << " in the position table";
    }

    // The fixture comes before the league, so it is set up first and destroyed last.
    LeagueFixture fixture{"FB"};
    LeagueInfo league;
};

TEST_F(DraftedCountersTest, APickIntoAFlexSlotByTheUsersTeamAndItsUndraft)
{
    load(1);
    QString slot = QStringLiteral("Flex 1");
    // The slot is passed by reference and rewritten from its label to the code: "Flex 1" comes
    // back as "UF". That is why the test sets the label again before the undraft.
    league.AddDraftedCount("RB", slot, 1, 1);
    EXPECT_EQ(slot, "UF");
    expectCounts("RB", {1, 0, 0, 1});
    expectCounts("UF", {0, 1, 1, 0});

    slot = QStringLiteral("Flex 1");
    league.AddDraftedCount("RB", slot, -1, 1);
    expectCounts("RB", {0, 0, 0, 0});
    expectCounts("UF", {0, 0, 0, 0});
}

TEST_F(DraftedCountersTest, PicksOfOtherTeamsCountOnlyForAllTeams)
{
    struct Case {
        int mine;
        int16_t drafter;
    };
    // With no team marked as the user's, team 1's pick is not the user's either.
    for (Case c : {Case{1, 2}, Case{1, 0}, Case{0, 1}}) {
        // A fresh league for each case keeps the counts of one case out of the next.
        LeagueFixture local("FB");
        local.positions({{"RB", 2, "RB", 1}, {"UF", 1, "UF", 1}});
        local.teams({200, 200}, c.mine);
        LeagueInfo other;
        other.reload();
        QString slot = QStringLiteral("Flex 1");
        other.AddDraftedCount("RB", slot, 1, c.drafter);
        EXPECT_EQ(other.DraftedPosCounts("RB"), 1) << c.mine << " " << c.drafter;
        EXPECT_EQ(other.DraftedAtPosCounts("UF"), 1) << c.mine << " " << c.drafter;
        EXPECT_EQ(other.MyDraftedAtPosCounts("UF"), 0) << c.mine << " " << c.drafter;
        EXPECT_EQ(other.MyRealDraftedAtPosCounts("RB"), 0) << c.mine << " " << c.drafter;
    }
}

// The player's own counters still rise when the slot is empty. Asking for the position "" yields 0
// rather than an error.
TEST_F(DraftedCountersTest, AnEmptySlotChangesNoSlotCounter)
{
    load(1);
    QString slot;
    league.AddDraftedCount("WR", slot, 1, 1);
    expectCounts("WR", {1, 0, 0, 1});
    EXPECT_EQ(league.DraftedAtPosCounts(""), 0);
}

TEST_F(DraftedCountersTest, ReplaceAndMove)
{
    load(1);
    QString slot = QStringLiteral("RB");
    // RB now stands at {1, 1, 1, 1}, the starting point for the steps below.
    league.AddDraftedCount("RB", slot, 1, 1);

    // Replacing a player by one of the same position leaves the counters as they are.
    league.ReplacePlayer("WR", "WR");
    expectCounts("WR", {0, 0, 0, 0});
    // Only the drafted count passes from RB to WR. The slot is still filled by the same team, so
    // the slot counters stay, and RB's mine real count stays at 1 as well.
    league.ReplacePlayer("RB", "WR");
    expectCounts("RB", {0, 1, 1, 1});
    expectCounts("WR", {1, 0, 0, 0});

    // Team D and D are one slot.
    QString from = QStringLiteral("Team D");
    QString to = QStringLiteral("D");
    league.MovePlayer(from, 2, to, 2);
    EXPECT_EQ(from, "D");
    expectCounts("D", {0, 0, 0, 0});

    // The user's running back moves to the other team's RB slot.
    from = QStringLiteral("RB");
    to = QStringLiteral("RB");
    // The slot count loses one and gains one, so it stays 1. Mine at drops to 0 because the new
    // owner is not the user's team, while mine real is left at 1.
    league.MovePlayer(from, 1, to, 2);
    expectCounts("RB", {0, 1, 0, 1});
}

TEST_F(DraftedCountersTest, AFailedUpdateLeavesMemoryAndTableAsTheyWere)
{
    load(1);
    // The trigger refuses only the UF row. The RB row could be updated, so finding it at 0
    // afterwards shows that both updates stand or fall together.
    fixture.db().Execute(QStringLiteral("create trigger refuseFlex before update on FBPositionParameters "
                                        "when new.positionName='UF' begin select raise(abort, 'locked'); end"));
    QString slot = QStringLiteral("Flex 1");
    EXPECT_THROW(league.AddDraftedCount("RB", slot, 1, 1), rt::Error);
    expectCounts("RB", {0, 0, 0, 0});
    expectCounts("UF", {0, 0, 0, 0});
}

TEST_F(DraftedCountersTest, OverflowStopsBeforeTheTable)
{
    fixture.positions({{"QB", 1, "QB", 0}});
    // 32767 is the largest 16-bit signed value, so one more pick cannot be counted. It is written
    // before the reload so that memory starts from it too.
    fixture.db().Execute(QStringLiteral("update FBPositionParameters set draftedCount=32767"));
    league.reload();
    QString slot = QStringLiteral("QB");
    try {
        league.AddDraftedCount("QB", slot, 1, 1);
        FAIL() << "overflow expected";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::errOverflow);
    }
    // The slot counter is also still 0, so the overflow left no part of the pick behind.
    expectCounts("QB", {32767, 0, 0, 0});
}

TEST_F(DraftedCountersTest, ResetDraftOptionsPutsTheDraftBackToItsFirstPick)
{
    load(1);
    fixture.db().Execute(QStringLiteral("update FBPositionParameters set draftedCount=2, draftedAtCount=3, "
                                        "myDraftedAtCount=1, myRealDraftedAtCount=1;"
                                        "update FBLeagueParameters set draftPosition=9"));
    league.reload();
    league.ResetDraftOptions();
    for (const char* position : {"QB", "RB", "WR", "D", "UF", "RF"})
        expectCounts(position, {0, 0, 0, 0});
    // The pick number is checked in memory here and in the table next, because the reset has to
    // change both.
    EXPECT_EQ(rt::CInt(league.val("draftPosition")), 1);
    EXPECT_EQ(fixture.count(QStringLiteral("select draftPosition from FBLeagueParameters")), 1);
    EXPECT_EQ(league.GetPositions("QB"), QStringList({"QB", "UF", "RF"}));
    EXPECT_EQ(league.GetPositions("RB"), QStringList({"RB"}));
}

TEST_F(DraftedCountersTest, AFailedDraftResetChangesNothing)
{
    load(1);
    QString slot = QStringLiteral("RB");
    league.AddDraftedCount("RB", slot, 1, 1);
    // The trigger guards the league row and not the position rows. The counters could be cleared,
    // so their surviving 1s show that the reset is undone as a whole.
    fixture.db().Execute(QStringLiteral("create trigger refuseReset before update on FBLeagueParameters "
                                        "begin select raise(abort, 'locked'); end"));
    // With the trigger in place no update of that row can be stored, so the 4 is held in memory.
    // The failed reset must not replace it with 1.
    league.SetValue("draftPosition", rt::Variant(int16_t(4)));
    EXPECT_THROW(league.ResetDraftOptions(), rt::Error);
    expectCounts("RB", {1, 1, 1, 1});
    EXPECT_EQ(rt::CInt(league.val("draftPosition")), 4);
}

// RP has the same type as P but a 0 where P has a 2, and it is left out of the answer. RZ is
// offered to pitchers and batters alike, and the order of the rows is kept.
TEST_F(DraftedCountersTest, PositionsOfAPlayerType)
{
    LeagueFixture local("BB");
    local.positions({{"C", 1, "C", 0}, {"P", 2, "P", 1}, {"RP", 0, "RP", 1}, {"UP", 1, "UP", 1},
                     {"RZ", 2, "RZ", 0}});
    LeagueInfo bb;
    bb.reload();
    EXPECT_EQ(bb.GetPositions("Pitcher"), QStringList({"P", "UP", "RZ"}));
    EXPECT_EQ(bb.GetPositions("SS"), QStringList({"C", "RZ"}));
}

}  // namespace

/*
 * Checks what clearing a draft removes and what it leaves alone. ClearRosters is held to emptying
 * the stored picks, the board slots and the board file, while ResetDraft must also bring the
 * counters in memory, the drafted marks and the tier figures back. Between the two, a test of the
 * last pick lookup shows that a keeper is passed over. Each test builds a DemoDraftLeague of its
 * own first, and where it writes to the database by SQL and then needs the league in memory to
 * agree, it calls League().reload().
 */
#include "draft/DraftReset.h"

#include "common/FileSystemWrapper.h"
#include "draft/DemoDraftLeague.h"
#include "draft/DraftPicks.h"
#include "draft/GuiHelper.h"
#include "draft/RosterBoardFile.h"
#include "draft/RosterBoardGrid.h"
#include "platform/grid/GridModel.h"
#include "valuation/Calculations.h"

#include <gtest/gtest.h>

namespace {

using namespace DraftModule;

TEST(DraftResetTest, ClearRostersEmptiesTheStoredDraftAndTheBoardSlots)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    // Both picks and the counters below start above zero, so that the zeros expected later can
    // come only from the clearing.
    league.db().Execute(QStringLiteral("insert into FBRosters values (1001, 1, 1, 5, 'QB', 1), (1002, 2, 2, 3, 'RB', 1)"));
    league.db().Execute(QStringLiteral("update FBPositionParameters set draftedCount=1, draftedAtCount=1, "
                                       "myDraftedAtCount=1, myRealDraftedAtCount=1"));
    league.db().Execute(QStringLiteral("update FBLeagueParameters set draftPosition=3"));
    // Memory has to hold draftPosition 3 before the clearing. The check further down relies on it:
    // the table then says 1 while League() still says 3.
    League().reload();
    RosterBoardWindow& window = RosterBoard::CreateHidden();
    // The cell is written straight to the board and then saved, which gives ClearRosters both a
    // filled slot and a board file to remove.
    window.fg().SetTextMatrix(3, GetRosterCol(1, fieldPlayer), QStringLiteral("A Player"));
    window.SaveTeams();
    ASSERT_TRUE(RosterFileExists());

    ClearRosters();
    EXPECT_EQ(league.count("select count(*) from FBRosters"), 0);
    EXPECT_EQ(league.count("select draftPosition from FBLeagueParameters"), 1);
    EXPECT_EQ(league.count("select sum(draftedCount) + sum(draftedAtCount) from FBPositionParameters"), 0);
    // The two "my" counters outlast ClearRosters. Each was set to 1, so their sum stays above
    // zero, whereas ResetDraft has to bring myDraftedAtCount to 0.
    EXPECT_GT(league.count("select sum(myDraftedAtCount) + sum(myRealDraftedAtCount) from FBPositionParameters"), 0);
    EXPECT_EQ(rt::CLng(League().val("draftPosition")), 3) << "memory keeps its value until the league is read again";
    EXPECT_EQ(gRosterListCount, -1);
    EXPECT_FALSE(RosterFileExists());
    const grid::GridModel& board = window.fg();
    // Only slot contents go. The slot labels, team names and column headings checked next belong
    // to the layout and must remain.
    EXPECT_EQ(board.TextMatrix(3, GetRosterCol(1, fieldPlayer)), "");
    EXPECT_EQ(board.TextMatrix(3, 0), "QB");
    EXPECT_EQ(board.TextMatrix(0, 1), "My Team");
    EXPECT_EQ(board.TextMatrix(1, 2), "PLAYER");
    EXPECT_EQ(board.TextMatrix(2, 0), "Sum");

    // Without a board file or a board window the table is still emptied.
    RosterBoard::Unload();
    league.db().Execute(QStringLiteral("insert into FBRosters values (1001, 1, 1, 5, 'QB', 1)"));
    ClearRosters();
    EXPECT_EQ(league.count("select count(*) from FBRosters"), 0);
}

TEST(DraftResetTest, LastPickPassesOverKeepers)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    // Ids of stored players are needed here, because the expected name and team are read from the
    // player tables at the end.
    db::Recordset rs = league.db().OpenRecordset(QStringLiteral("select playerId from FBPlayers order by playerId limit 3"));
    QList<int32_t> ids;
    for (; !rs.Eof(); rs.MoveNext())
        ids << rt::CLng(rs[0]);
    rs.Close();
    ASSERT_EQ(ids.size(), 3);

    int32_t id = 0;
    QString name, team;
    // With no picks stored, the lookup answers id -1 and an empty name.
    GuiHelper::GetLastPick(id, name, team);
    EXPECT_EQ(id, -1);
    EXPECT_TRUE(name.isEmpty());

    league.db().Execute(QStringLiteral("insert into FBRosters values (?, 1, 1, 5, 'QB', 1), (?, 2, 2, 3, 'RB', 1)"),
                        {ids[0], ids[1]});
    // The player of pick 2 becomes the keeper of draft order 2, so the last pick that counts is
    // pick 1, ids[0].
    league.db().Execute(QStringLiteral("update DraftOrder set keeperId=? where draftOrder=2"), {ids[1]});
    League().reload();
    // The picks came in by SQL, past the code that tracks them, so the count goes back to -1, the
    // value ClearRosters also leaves.
    gRosterListCount = -1;
    GuiHelper::GetLastPick(id, name, team);
    EXPECT_EQ(id, ids[0]);
    int32_t type = -1, record = -1;
    QString position;
    PlayerModule::GetPlayerLocation(ids[0], type, position, record);
    ASSERT_GE(record, 0);
    const PlayerS& table = PlayerModule::PlayerTable(type);
    EXPECT_EQ(name, table.TextMatrixRawRow(record, table.ColIndex("PLAYER")));
    EXPECT_EQ(team, table.TextMatrixRawRow(record, table.ColIndex("TM")));
    EXPECT_FALSE(name.isEmpty());
}

}  // namespace

namespace {

TEST(DraftResetTest, ResetDraftZeroesEveryCounterAndFreesEveryPlayer)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    RosterBoard::CreateHidden().SaveTeams();
    QString slot = QStringLiteral("QB");
    const int32_t qb = PlayerModule::PlayerTable(0).GetPlayerId(0);
    ASSERT_TRUE(DraftModule::DraftPlayer(nullptr, 3, 1, slot, qb, -1, -1, false, QString()));
    ASSERT_EQ(League().MyDraftedAtPosCounts("QB"), 1) << "team 1 is the user's";
    // The tier has 5 players with 2 still available. Freeing everyone must raise the available
    // figure from 2 to the full 5.
    Calculations::gTierCount[0][0] = 5;
    Calculations::gTierAvailable[0][0] = 2;

    DraftModule::ResetDraft();
    EXPECT_FALSE(RosterBoard::Exists());
    EXPECT_EQ(league.count("select count(*) from FBRosters"), 0);
    EXPECT_EQ(League().MyDraftedAtPosCounts("QB"), 0);
    EXPECT_EQ(league.count("select sum(myDraftedAtCount) from FBPositionParameters"), 0);
    // Unlike ClearRosters alone, ResetDraft leaves the position in memory at 1 with no reload by
    // the caller.
    EXPECT_EQ(rt::CLng(League().val("draftPosition")), 1);
    const PlayerS& table = PlayerModule::PlayerTable(0);
    EXPECT_EQ(table.TextMatrixRawRow(table.PlayerIdToRow(qb), table.GetDraftedCol()), "");
    EXPECT_EQ(Calculations::gTierAvailable[0][0], 5);
    EXPECT_EQ(league.events.names.back(), "RosterCleared");
    // These arrays are not part of the league object, so they are emptied by hand to keep the 5
    // out of later tests.
    Calculations::gTierCount = {};
    Calculations::gTierAvailable = {};
}

}  // namespace

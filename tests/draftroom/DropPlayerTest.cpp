/*
 * Drives drops onto the roster board and checks that the grid, the FBRosters table, the announced
 * events and the messages shown agree afterwards. A drop takes its player from row 0 of the host's
 * drag grid and its target from the grid's mouse cell, so both are set before the board is called.
 * The drag grid is filled either by a helper that imitates a list window or by the board's own
 * drag start. Several tests make the drop fail part way and check that nothing of it is left
 * behind. Event names and messages are cleared just before the step under test, because the setup
 * can add its own.
 */
#include "draftroom/RosterBoardPresenter.h"

#include "common/GenericDb.h"
#include "draft/DraftLookups.h"
#include "draft/FullDisk.h"
#include "draft/RosterList.h"
#include "league/DraftRoster.h"
#include "draftroom/DraftRoomHost.h"
#include "DraftRoomFixture.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridListener.h"
#include "platform/runtime/Convert.h"
#include "players/PlayerS.h"
#include "valuation/FullRecalculation.h"
#include "valuation/InflationModule.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace DraftModule;

// Google Test builds a new instance for each test, so each one starts with its own room. The
// helpers read the league database directly, which lets a test compare what was stored with what
// the board shows.
class DropPlayerTest : public ::testing::Test {
protected:
    int32_t rosteredTeam(int32_t id)
    {
        const rt::Variant team = GenericDb::QueryValue(gLeagueDb, "select teamId from FBRosters where playerId = ?", {id});
        // A player without a roster row gives an empty text, turned into -1 so that "not drafted"
        // can be compared like a team id.
        return rt::CStr(team).isEmpty() ? -1 : rt::CLng(team);
    }
    // Loads the drag grid as a list window would: a player from outside the board.
    void dragFromList(int16_t type, int32_t record)
    {
        const PlayerS& table = PlayerModule::PlayerTable(type);
        grid::GridModel& drag = RoomHost().DragGrid();
        const int32_t id = table.GetPlayerId(record);
        drag.SetTextMatrix(0, fieldId, QString::number(id));
        drag.SetTextMatrix(0, fieldPlayer, table.TextMatrixRawRow(record, table.ColIndex("PLAYER")));
        drag.SetTextMatrix(0, fieldType, QString::number(type));
        drag.SetTextMatrix(0, fieldPos, table.TextMatrixRawRow(record, table.ColIndex("POS")));
        // A fixed price that list drags carry unless a test blanks it afterwards.
        drag.SetTextMatrix(0, fieldCost, "7");
        // The record number goes along with the id and the type, so the drag names both the
        // player's table and his row in it.
        drag.SetTextMatrix(0, fieldRow, QString::number(record));
    }
    // DropPlayerOnRoster takes no arguments, so the mouse cell has to be set first. This calls the
    // presenter directly and bypasses the grid's drop event; a test about errors caught at that
    // event must raise it itself.
    void dropAt(int row, int col)
    {
        room.fg().SetMouseCell(row, col);
        room.board().DropPlayerOnRoster();
    }
    void clickAt(int row, int col)
    {
        room.fg().SetMouseCell(row, col);
        room.fg().Raise(&grid::GridListener::Click);
    }
    // A press on the slot that travelled past the drag distance: the board's own drag starts.
    void startDragAt(int row, int col)
    {
        room.fg().SetMouseCell(row, col);
        int effects = 3;
        room.fg().Raise(&grid::GridListener::OLEStartDrag, effects);
    }
    // Tells the board that its own drag is over, as the grid does after a drop or a cancelled
    // drag. It belongs after startDragAt, so that the remembered source slot does not reach the
    // next drag.
    void endDrag()
    {
        int effect = 0;
        room.fg().Raise(&grid::GridListener::OLECompleteDrag, effect);
    }
    QString rosteredCost(int32_t id)
    {
        return rt::CStr(GenericDb::QueryValue(gLeagueDb, "select cost from FBRosters where playerId = ?", {id}));
    }

    DraftRoomFixture room;
};

TEST_F(DropPlayerTest, DropFromAListRecordsThePickThenRosterChangeAndPlayerDrafted)
{
    ASSERT_TRUE(room.league.present());
    RosterBoardPresenter& board = room.board();
    const int qb = room.row("QB");
    dragFromList(0, 2);
    const int32_t id = PlayerModule::PlayerTable(0).GetPlayerId(2);
    // The drop aims at the VAM column, yet the player must land in the slot as a whole: any field
    // of a team's block can serve as the target.
    room.fg().SetMouseCell(qb, DraftRoomFixture::col(4, fieldVAM));
    EXPECT_TRUE(board.AcceptsDrop());
    room.events.names.clear();
    dropAt(qb, DraftRoomFixture::col(4, fieldVAM));
    EXPECT_EQ(room.fg().TextMatrix(qb, DraftRoomFixture::col(4, fieldId)), QString::number(id));
    EXPECT_EQ(rosteredTeam(id), League().TeamIdFromTeamNumber(4));
    // The order counts as well as the names: RosterChange is announced before PlayerDrafted.
    EXPECT_EQ(room.events.names, (QStringList{"RosterChange", "PlayerDrafted"}));
    // A completed drop empties the drag grid, which is why the list drag is loaded again for the
    // second attempt.
    EXPECT_FALSE(board.DragGridHasPlayer());

    // The same player again from the list is refused with his team's name.
    dragFromList(0, 2);
    room.league.messages.shown.clear();
    // Team 5's QB slot is free, so the refusal can only come from the player already being on team
    // 4.
    dropAt(qb, DraftRoomFixture::col(5, fieldPlayer));
    ASSERT_EQ(room.league.messages.shown.size(), 1u);
    EXPECT_TRUE(room.league.messages.shown[0].prompt.endsWith(" is already on team: Team 4"));
    EXPECT_TRUE(room.fg().TextMatrix(qb, DraftRoomFixture::col(5, fieldPlayer)).isEmpty());
}

// The first drop on a league without its board file drafts the keepers with the board's save; a
// league file that refuses a keeper's row is reported at the drop's grid event, not left to end
// the program, and the drop's own pick stays.
TEST_F(DropPlayerTest, AFailingWriteAfterTheDropsPickIsReportedAtTheGridEvent)
{
    ASSERT_TRUE(room.league.present());
    const int32_t keeper = PlayerModule::PlayerTable(0).GetPlayerId(5);
    GenericDb::ExecuteSql(gLeagueDb, "update DraftOrder set keeperId = ?, keeperCost = 5 where draftOrder = 2",
                          {keeper});
    // The keeper was written straight to the database, so the league has to be read again before
    // the board can learn of him.
    League().reload();
    room.board();
    // The trigger aborts only the insert of the keeper's row. The dropped player's own row goes
    // through, so the failure strikes after the pick is recorded.
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("create trigger refuse before insert on FBRosters "
                                                    "when new.playerId = %1 begin select raise(abort, 'refused'); end")
                                         .arg(keeper));
    const int qb = room.row("QB");
    dragFromList(0, 2);
    room.fg().SetMouseCell(qb, DraftRoomFixture::col(4, fieldPlayer));
    room.league.messages.shown.clear();
    int effect = 1;
    // The event is raised in place of calling dropAt, because the error is to be caught and
    // reported on the event's path.
    EXPECT_NO_THROW(room.fg().Raise(&grid::GridListener::OLEDragDrop, effect, 1, 0, 0.0, 0.0));
    ASSERT_EQ(room.league.messages.shown.size(), 1u);
    EXPECT_TRUE(room.league.messages.shown[0].prompt.startsWith("The drop could not be completed: "))
        << room.league.messages.shown[0].prompt.toStdString();
    // The two queries separate the outcomes: the dropped player is on team 4, while the refused
    // keeper has no row.
    EXPECT_EQ(rosteredTeam(PlayerModule::PlayerTable(0).GetPlayerId(2)), League().TeamIdFromTeamNumber(4));
    EXPECT_EQ(rosteredTeam(keeper), -1);
}

// A list drop that cannot place its player (the drag grid's type is not his table's, or his
// name cell is empty so the slot stays empty) is no pick: nothing is recorded, saved or announced.
TEST_F(DropPlayerTest, ADropThatPlacesNoPlayerIsNotAnnounced)
{
    ASSERT_TRUE(room.league.present());
    room.board();
    const int qb = room.row("QB");
    const int32_t id = PlayerModule::PlayerTable(0).GetPlayerId(2);
    // Each case loads a sound drag and then spoils one thing about it, so a refusal can be traced
    // to that one change.
    const struct {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"another table's type", [] { RoomHost().DragGrid().SetTextMatrix(0, fieldType, "1"); }},
        {"an empty name cell",
         [] {
             PlayerS& table = PlayerModule::PlayerTable(0);
             // The drag grid already holds the name copied earlier, so just the table's cell is
             // empty. The change stays in the player table, which is why this case comes last: a
             // later case would inherit the blank name.
             table.SetTextMatrixRawRow(2, table.ColIndex("PLAYER"), QString());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dragFromList(0, 2);
        c.spoil();
        room.events.names.clear();
        // The count is taken before the drop and compared afterwards, which also catches a row
        // stored under some other player's id.
        const int32_t picks = rt::CLng(GenericDb::QueryValue(gLeagueDb, "select count(*) from FBRosters"));
        dropAt(qb, DraftRoomFixture::col(4, fieldPlayer));
        EXPECT_TRUE(room.fg().TextMatrix(qb, DraftRoomFixture::col(4, fieldPlayer)).isEmpty());
        EXPECT_TRUE(room.fg().TextMatrix(qb, DraftRoomFixture::col(4, fieldId)).isEmpty());
        EXPECT_EQ(rosteredTeam(id), -1);
        EXPECT_EQ(rt::CLng(GenericDb::QueryValue(gLeagueDb, "select count(*) from FBRosters")), picks);
        EXPECT_TRUE(room.events.names.isEmpty()) << room.events.names.join(",").toStdString();
        EXPECT_FALSE(room.board().DragGridHasPlayer());
    }
}

// A keeper held for a team id that names no team of the league has no header cell to name: the
// drop is refused with a message and nothing changes.
TEST_F(DropPlayerTest, AKeeperOfATeamIdThatNamesNoTeamIsRefused)
{
    ASSERT_TRUE(room.league.present());
    room.board();
    const int qb = room.row("QB");
    const int32_t id = PlayerModule::PlayerTable(0).GetPlayerId(3);
    // Team id 999 is written past the league's own code, giving a keeper whose team cannot be
    // looked up.
    GenericDb::ExecuteSql(gLeagueDb,
                          "update DraftOrder set keeperId = ?, keeperCost = 5, fantasyTeamId = 999 where draftOrder = 2",
                          {id});
    League().reload();
    dragFromList(0, 3);
    room.league.messages.shown.clear();
    room.events.names.clear();
    EXPECT_NO_THROW(dropAt(qb, DraftRoomFixture::col(4, fieldPlayer)));
    ASSERT_EQ(room.league.messages.shown.size(), 1u);
    EXPECT_TRUE(room.league.messages.shown[0].prompt.startsWith(PlayerModule::PlayerTable(0).TextMatrixRawRow(
        3, PlayerModule::PlayerTable(0).ColIndex("PLAYER"))));
    // The message names the player but must not use the "already on team" wording, since there is
    // no team name to finish it with.
    EXPECT_FALSE(room.league.messages.shown[0].prompt.contains(" is already on team: "));
    EXPECT_TRUE(room.fg().TextMatrix(qb, DraftRoomFixture::col(4, fieldPlayer)).isEmpty());
    EXPECT_EQ(rosteredTeam(id), -1);
    EXPECT_TRUE(room.events.names.isEmpty());
}

TEST_F(DropPlayerTest, MoveWithinTheBoardWithThePopupOn)
{
    ASSERT_TRUE(room.league.present());
    // The popup's view is replaced by a script that presses Enter (13), so the move can run to its
    // end without a user.
    PlayerPopupPresenter::SetViewFactory(
        [](PlayerPopupPresenter& popup) { return std::make_unique<ScriptedPopupView>([&popup] { popup.KeyPress(13); }); });
    const int qb = room.row("QB");
    const int flex = room.row("Flex 1");
    const int32_t id = room.draft(0, 1, qb, 12);
    gPopupCost = true;
    // The drag starts from the board itself, so the board remembers the source slot and the drop
    // counts as a move, not as a new pick.
    startDragAt(qb, DraftRoomFixture::col(1, fieldPlayer));
    room.events.names.clear();
    dropAt(flex, DraftRoomFixture::col(3, fieldRK));
    endDrag();
    grid::GridModel& fg = room.fg();
    EXPECT_TRUE(fg.TextMatrix(qb, DraftRoomFixture::col(1, fieldPlayer)).isEmpty());
    EXPECT_EQ(fg.TextMatrix(flex, DraftRoomFixture::col(3, fieldId)), QString::number(id));
    // The price of 12 paid at the first pick travels with the player to the new team.
    EXPECT_EQ(fg.TextMatrix(flex, DraftRoomFixture::col(3, fieldCost)), "12");
    EXPECT_EQ(rosteredTeam(id), League().TeamIdFromTeamNumber(3));
    // With the popup on, this move announces RosterChange three times, against once for the plain
    // list drop; PlayerDrafted still comes last and once.
    EXPECT_EQ(room.events.names, (QStringList{"RosterChange", "RosterChange", "RosterChange", "PlayerDrafted"}));
    // A source row of -1 means that no board drag is pending, so a following list drop cannot be
    // mistaken for a move.
    EXPECT_EQ(room.board().DragSourceRow(), -1);
}

TEST_F(DropPlayerTest, TheRostersKeepTheSlotADropOrAMovePutsThePlayerIn)
{
    ASSERT_TRUE(room.league.present());
    // The slot is kept in two places, in the database row and on the board. The two helpers read
    // them separately because the texts may differ: "Flex 1" on the board is stored as "UF".
    const auto storedSlot = [](int32_t id) {
        return rt::CStr(GenericDb::QueryValue(gLeagueDb, "select position from FBRosters where playerId = ?", {id}));
    };
    const auto slotOnBoard = [&](int32_t id) {
        QString slot;
        DraftModule::FindPlayerOnRoster(QString::number(id), slot);
        return slot;
    };
    // A running back from a list dropped on a QB slot.
    const int qb = room.row("QB");
    // Type 1 is the running backs' table. Dropping one on a QB slot shows that the slot, and not
    // the player's own position, is what gets stored.
    dragFromList(1, 0);
    const int32_t id = PlayerModule::PlayerTable(1).GetPlayerId(0);
    dropAt(qb, DraftRoomFixture::col(4, fieldPlayer));
    EXPECT_EQ(slotOnBoard(id), "QB");
    EXPECT_EQ(storedSlot(id), "QB");

    // Moved on the board to a flex slot of another team.
    startDragAt(qb, DraftRoomFixture::col(4, fieldPlayer));
    dropAt(room.row("Flex 1"), DraftRoomFixture::col(5, fieldPlayer));
    endDrag();
    EXPECT_EQ(slotOnBoard(id), "Flex 1");
    EXPECT_EQ(storedSlot(id), "UF");

    // Moved by the player menu to a third team, where he finds a running back's slot.
    ASSERT_TRUE(DraftModule::MovePlayerToTeam(nullptr, QStringLiteral("%1|5|RB|6").arg(id)));
    EXPECT_EQ(slotOnBoard(id), "RB");
    EXPECT_EQ(storedSlot(id), "RB");
    // The count is set to -1 first, so the 1 expected below has to come from this call. One entry
    // is right after three placements, because moves change his row and do not add new ones.
    gRosterListCount = -1;
    DraftModule::GetRosterList();
    ASSERT_EQ(gRosterListCount, 1);
    EXPECT_EQ(gRosterList[0].position, "RB");
    EXPECT_EQ(gRosterList[0].playerType, 1);
}

TEST_F(DropPlayerTest, StaleSourceOrEmptyDragChangesNothing)
{
    ASSERT_TRUE(room.league.present());
    const int rb = room.row("RB");
    const int32_t first = room.draft(1, 1, rb, 10, 0);
    startDragAt(rb, DraftRoomFixture::col(1, fieldPlayer));
    // The slot changes hands while he is dragged: the remembered source no longer holds him.
    DraftModule::UndraftPlayer(nullptr, first);
    const int32_t second = room.draft(1, 1, rb, 10, 1);
    room.events.names.clear();
    dropAt(rb, DraftRoomFixture::col(2, fieldPlayer));
    grid::GridModel& fg = room.fg();
    EXPECT_EQ(fg.TextMatrix(rb, DraftRoomFixture::col(1, fieldId)), QString::number(second));
    EXPECT_TRUE(fg.TextMatrix(rb, DraftRoomFixture::col(2, fieldPlayer)).isEmpty());
    // The second player must not be carried off in place of the first one: he keeps both his slot
    // and his row on team 1.
    EXPECT_EQ(rosteredTeam(second), League().TeamIdFromTeamNumber(1));
    EXPECT_TRUE(room.events.names.isEmpty());

    endDrag();

    // A drag from an empty slot leaves the drag grid empty: nothing to drop.
    startDragAt(rb + 1, DraftRoomFixture::col(4, fieldPlayer));
    dropAt(rb, DraftRoomFixture::col(5, fieldPlayer));
    endDrag();
    EXPECT_TRUE(fg.TextMatrix(rb, DraftRoomFixture::col(5, fieldPlayer)).isEmpty());
    EXPECT_TRUE(room.events.names.isEmpty());
}

TEST_F(DropPlayerTest, FailedRecordingRestoresBothSlotsWithOneMessage)
{
    ASSERT_TRUE(room.league.present());
    const int qb = room.row("QB");
    const int32_t id = room.draft(0, 2, qb, 10);
    startDragAt(qb, DraftRoomFixture::col(2, fieldPlayer));
    // With the table renamed away, recording the move fails on the database side while the board
    // has already been asked to change.
    GenericDb::ExecuteSql(gLeagueDb, "alter table FBRosters rename to FBRostersAway");
    room.league.messages.shown.clear();
    room.events.names.clear();
    dropAt(qb, DraftRoomFixture::col(6, fieldPlayer));
    // The name is put back before the checks, because rosteredTeam needs the table to read the
    // player's team.
    GenericDb::ExecuteSql(gLeagueDb, "alter table FBRostersAway rename to FBRosters");
    grid::GridModel& fg = room.fg();
    EXPECT_EQ(fg.TextMatrix(qb, DraftRoomFixture::col(2, fieldId)), QString::number(id));
    EXPECT_TRUE(fg.TextMatrix(qb, DraftRoomFixture::col(6, fieldPlayer)).isEmpty());
    // Source and target are both restored, yet the user sees one message and not one for each
    // slot.
    EXPECT_EQ(room.league.messages.shown.size(), 1u);
    EXPECT_TRUE(room.events.names.isEmpty());
    EXPECT_EQ(rosteredTeam(id), League().TeamIdFromTeamNumber(2));
}

// A list drop that the full disk cannot take is undone whole: the slot and the player's Drafted cell
// stay empty, nothing is announced, and the message says the pick was not recorded and why.
TEST_F(DropPlayerTest, AListDropTheFullDiskRefusesIsUndoneWholeWithItsCause)
{
    ASSERT_TRUE(room.league.present());
    // The helper is given a way to reopen the league's databases and is created before the board,
    // ahead of any work on the full disk.
    FullDisk disk([this] { room.league.openDatabases(); });
    room.board();
    const int qb = room.row("QB");
    const PlayerS& table = PlayerModule::PlayerTable(0);
    const int32_t id = table.GetPlayerId(2);
    dragFromList(0, 2);
    room.league.messages.shown.clear();
    room.events.names.clear();
    // The disk is full for the drop alone. It is filled after the board has opened and freed
    // before the results are read, so neither setup nor queries run into the limit.
    disk.Fill();
    dropAt(qb, DraftRoomFixture::col(4, fieldPlayer));
    disk.Free();
    ASSERT_EQ(room.league.messages.shown.size(), 1u);
    EXPECT_EQ(room.league.messages.shown[0].prompt.toStdString(),
              ("The pick of " + table.TextMatrixRawRow(2, table.ColIndex("PLAYER")) +
               " was not recorded: the disk is full. Nothing of it was kept; free some space on the disk and make it again.")
                  .toStdString());
    EXPECT_TRUE(room.fg().TextMatrix(qb, DraftRoomFixture::col(4, fieldPlayer)).isEmpty());
    // The pick would also have marked the player's row in his own table, so the undo has to reach
    // beyond the board and the database.
    EXPECT_EQ(table.TextMatrixRawRow(2, table.GetDraftedCol()), "");
    EXPECT_EQ(rosteredTeam(id), -1);
    EXPECT_TRUE(room.events.names.isEmpty());
}

TEST_F(DropPlayerTest, ListDropsForTeamsThatAreNotUpLeaveThePickOnTheClock)
{
    ASSERT_TRUE(room.league.present());
    // Round 1 pick 1, My Team (team 1) up; players dropped onto teams 3, 4 and 3, then team 1.
    const auto current = [] { return rt::CLng(League().val("draftPosition")); };
    const struct {
        int team;
        const char* label;
        // The first three drops leave pick 1 on the clock, since team 1 is up and teams 3 and 4
        // are not; team 1's own drop advances it to 2. Team 3's second drop uses an RB slot
        // because its QB slot is taken by then.
        int32_t pickAfter;
    } drops[] = {{3, "QB", 1}, {4, "QB", 1}, {3, "RB", 1}, {1, "QB", 2}};
    int32_t record = 0;
    for (const auto& drop : drops) {
        const int16_t type = drop.label == QLatin1String("QB") ? 0 : 1;
        const int row = room.row(drop.label);
        dragFromList(type, record);
        const int32_t id = PlayerModule::PlayerTable(type).GetPlayerId(record);
        dropAt(row, DraftRoomFixture::col(drop.team, fieldPlayer));
        EXPECT_EQ(rosteredTeam(id), League().TeamIdFromTeamNumber(int16_t(drop.team))) << drop.team;
        // All four rows carry draft order 1, the pick on the clock when each drop was made. Team
        // 1's drop is no exception: it is stored as pick 1, and the clock moves to 2 after it.
        EXPECT_EQ(rt::CLng(GenericDb::QueryValue(gLeagueDb, "select draftOrder from FBRosters where playerId = ?", {id})),
                  1)
            << drop.team;
        EXPECT_EQ(current(), drop.pickAfter) << drop.team;
        // The position is checked in the database as well as in the loaded league, so an advance
        // that was never saved would show up.
        EXPECT_EQ(rt::CLng(GenericDb::QueryValue(gLeagueDb, "select draftPosition from FBLeagueParameters")),
                  drop.pickAfter)
            << drop.team;
        // Moving to the next record gives each drop a different player, as one already on a roster
        // would be refused.
        ++record;
    }
}

TEST_F(DropPlayerTest, AListsDropDraftsItsPlayerWhateverTheBoardLastDid)
{
    ASSERT_TRUE(room.league.present());
    const int rb = room.row("RB");
    const int32_t onBoard = room.draft(1, 1, rb, 10, 0);
    // Each action can leave the board pointing at a slot. The list drop that follows must take its
    // player from the drag grid and ignore that slot.
    const struct {
        const char* before;
        std::function<void()> act;
    } cases[] = {
        {"click on a drafted slot", [&] { clickAt(rb, DraftRoomFixture::col(1, fieldPlayer)); }},
        {"click on an empty slot", [&] { clickAt(rb, DraftRoomFixture::col(7, fieldPlayer)); }},
        {"board drag cancelled", [&] {
             startDragAt(rb, DraftRoomFixture::col(1, fieldPlayer));
             endDrag();
         }},
    };
    int32_t record = 3;
    // Team and record both advance with each case, so the drops find a free slot and an undrafted
    // player: records 3, 4 and 5 go to teams 2, 3 and 4.
    int team = 2;
    for (const auto& c : cases) {
        c.act();
        dragFromList(1, record);
        const int32_t dragged = PlayerModule::PlayerTable(1).GetPlayerId(record);
        room.events.names.clear();
        dropAt(rb, DraftRoomFixture::col(team, fieldPlayer));
        EXPECT_EQ(room.fg().TextMatrix(rb, DraftRoomFixture::col(team, fieldId)), QString::number(dragged)) << c.before;
        EXPECT_EQ(rosteredTeam(dragged), League().TeamIdFromTeamNumber(int16_t(team))) << c.before;
        // If the earlier click or drag were taken as the source, the player on team 1 would be
        // moved. He has to stay, on the board and in the database.
        EXPECT_EQ(room.fg().TextMatrix(rb, DraftRoomFixture::col(1, fieldId)), QString::number(onBoard)) << c.before;
        EXPECT_EQ(rosteredTeam(onBoard), League().TeamIdFromTeamNumber(1)) << c.before;
        EXPECT_EQ(room.events.names, (QStringList{"RosterChange", "PlayerDrafted"})) << c.before;
        ++record;
        ++team;
    }
}

TEST_F(DropPlayerTest, AListsDropFillsTheRowAndPriceAsThePlayerMenuDoes)
{
    ASSERT_TRUE(room.league.present());
    // Valued players: ranks and EAV$ to carry. The recalculation's lists live as long as the test.
    FullRecalculation recalculation(room.league.events, QStringLiteral(TOLVERN_BIN_DIR));
    recalculation.Recalc({});
    const int qb = room.row("QB");
    // The popup is left with Escape: the price the drop proposed stays.
    PlayerPopupPresenter::SetViewFactory([](PlayerPopupPresenter& popup) {
        return std::make_unique<ScriptedPopupView>([&popup] { popup.KeyPress(27); });
    });
    gPopupCost = true;
    // A cost of -1 gives no price, so the pick has to work one out. This player, record 4, is the
    // model for the dropped one, record 5.
    const int32_t menuPick = room.draft(0, 1, qb, -1, 4);
    dragFromList(0, 5);
    // A list carries no price.
    RoomHost().DragGrid().SetTextMatrix(0, fieldCost, QString());
    RoomHost().DragGrid().SetTextMatrix(0, fieldRK, QString());
    const int32_t dropped = PlayerModule::PlayerTable(0).GetPlayerId(5);
    dropAt(qb, DraftRoomFixture::col(2, fieldPlayer));
    grid::GridModel& fg = room.fg();
    const PlayerS& qbs = PlayerModule::PlayerTable(0);
    ASSERT_EQ(fg.TextMatrix(qb, DraftRoomFixture::col(2, fieldId)), QString::number(dropped));
    // The drag carried no rank, so the text on the board must have been fetched from the player's
    // table. The next check rules out a match of two empty cells.
    EXPECT_EQ(fg.TextMatrix(qb, DraftRoomFixture::col(2, fieldRK)), qbs.TextMatrixRawRow(5, qbs.ColIndex("RK")));
    EXPECT_FALSE(fg.TextMatrix(qb, DraftRoomFixture::col(2, fieldRK)).isEmpty());
    // The two players differ, so their values cannot be compared. What must agree is which fields
    // are filled in.
    for (int field : {fieldElig, fieldPos, fieldEAV, fieldBye})
        EXPECT_EQ(fg.TextMatrix(qb, DraftRoomFixture::col(2, field)).isEmpty(),
                  fg.TextMatrix(qb, DraftRoomFixture::col(1, field)).isEmpty())
            << field;
    EXPECT_FALSE(fg.TextMatrix(qb, DraftRoomFixture::col(2, fieldElig)).isEmpty());
    // Computes the expected price with the same PriceOfPick rule, from the EAV$ of the given
    // record and -1 for no price given.
    const auto priceOf = [&](int32_t record) {
        return DraftModule::PriceOfPick(-1, rt::CDbl(rt::Variant(qbs.TextMatrixRawRow(record, qbs.ColIndex("EAV$"))))).cost;
    };
    const double expected = priceOf(5);
    EXPECT_GE(expected, rt::CDbl(League().val("minBidValue")));
    EXPECT_DOUBLE_EQ(rt::CDbl(rt::Variant(fg.TextMatrix(qb, DraftRoomFixture::col(2, fieldCost)))), expected);
    EXPECT_DOUBLE_EQ(rt::CDbl(rt::Variant(rosteredCost(dropped))), expected);
    // The menu's pick obeys the same rule with its own EAV$, which ties both ways of drafting to
    // one price calculation.
    EXPECT_DOUBLE_EQ(rt::CDbl(rt::Variant(rosteredCost(menuPick))), priceOf(4));
}

TEST_F(DropPlayerTest, HeaderRowsLabelColumnAndOccupiedSlotsRefuseTheDrag)
{
    ASSERT_TRUE(room.league.present());
    const int qb = room.row("QB");
    room.draft(0, 1, qb);
    dragFromList(0, 5);
    RosterBoardPresenter& board = room.board();
    const struct {
        int row, col;
    } refused[] = {{0, 5}, {1, 5}, {2, 5}, {qb, 0}, {qb, 3}};
    for (const auto& cell : refused) {
        room.fg().SetMouseCell(cell.row, cell.col);
        // The effect starts at a value other than 0, so reading 0 afterwards shows that the board
        // itself refused the drag.
        int effect = 2;
        room.fg().Raise(&grid::GridListener::OLEDragOver, effect, 1, 0, 0.0, 0.0, 0);
        EXPECT_EQ(effect, 0) << cell.row << "," << cell.col;
    }
    // The counter-case: the same drag over a free slot in the same row is accepted, so the
    // refusals above come from the cells and not from the player.
    room.fg().SetMouseCell(qb, 20);
    EXPECT_TRUE(board.AcceptsDrop());
}

// In baseball a hitter dropped on the board leaves his group's pool at once: the VAM of the other
// players of his position is measured against the players left, whether or not a recalculation
// follows the pick.
TEST(DropPlayerBaseballTest, ADropMeasuresTheTablesVamAgainstThePlayersLeft)
{
    DraftRoomFixture room("BB");
    ASSERT_TRUE(room.league.present());
    const int utility = room.row(QStringLiteral("U"));
    FullRecalculation recalculation(room.league.events, QStringLiteral(TOLVERN_BIN_DIR));
    recalculation.Recalc({});
    PlayerS& hitters = PlayerModule::PlayerTable(0);
    const int32_t effDollar = hitters.ColIndex("eff$"), vam = hitters.ColIndex("VAM"), pos = hitters.ColIndex("POS");
    // The highest eff$ is taken so that his departure makes a clear difference to the others.
    const int32_t best = hitters.SortByField(effDollar, false).front();
    const QString position = hitters.TextMatrixRawRow(best, pos);
    int32_t other = -1;
    // Stops at the first other hitter whose position text matches exactly. He stays undrafted and
    // serves as the gauge for the pool.
    for (int32_t record = 0; record < hitters.rows() && other < 0; ++record)
        if (record != best && hitters.TextMatrixRawRow(record, pos) == position)
            other = record;
    ASSERT_GE(other, 0);
    const double before = hitters.NumberRawRow(other, vam);

    grid::GridModel& drag = RoomHost().DragGrid();
    drag.SetTextMatrix(0, fieldId, QString::number(hitters.GetPlayerId(best)));
    drag.SetTextMatrix(0, fieldPlayer, hitters.TextMatrixRawRow(best, hitters.ColIndex("PLAYER")));
    drag.SetTextMatrix(0, fieldType, QStringLiteral("0"));
    drag.SetTextMatrix(0, fieldPos, position);
    drag.SetTextMatrix(0, fieldCost, QStringLiteral("7"));
    drag.SetTextMatrix(0, fieldRow, QString::number(best));
    // The slot named after his position is preferred, with the U slot as the fallback when the
    // board has no such row.
    const int row = room.row(position) > 0 ? room.row(position) : utility;
    ASSERT_GT(row, 0);
    room.fg().SetMouseCell(row, DraftRoomFixture::col(1, fieldPlayer));
    room.board().DropPlayerOnRoster();
    ASSERT_EQ(room.fg().TextMatrix(row, DraftRoomFixture::col(1, fieldId)), QString::number(hitters.GetPlayerId(best)));
    // No recalculation is run after the drop, so the rise must come from the drop itself. With the
    // best hitter gone the remaining one compares better, and the margin of 0.01 keeps rounding
    // noise from passing as a rise.
    EXPECT_GT(hitters.NumberRawRow(other, vam), before + 0.01);
}

}  // namespace

#include "draftroom/RosterBoardPresenter.h"

#include "common/GenericDb.h"
#include "common/ProcessingFakes.h"
#include "draft/DraftLookups.h"
#include "draft/RosterBoardFile.h"
#include "draftroom/DraftRoomHost.h"
#include "DraftRoomFixture.h"
#include "platform/grid/GridListener.h"
#include "platform/runtime/Convert.h"

#include <gtest/gtest.h>

namespace {

using namespace DraftModule;

// Every popup the board opens from now on adds one to the count.
void countPopups(int& opened)
{
    PlayerPopupPresenter::SetViewFactory(
        [&opened](PlayerPopupPresenter&) { return std::make_unique<ScriptedPopupView>([&opened] { ++opened; }); });
}

TEST(KeepersAndPicksTest, KeepersOfANewBoardFileAreDraftedOnceTheLoadEnds)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    const int32_t keeper = PlayerModule::PlayerTable(0).GetPlayerId(0);
    GenericDb::ExecuteSql(gLeagueDb, "update DraftOrder set keeperId = ?, keeperCost = 30 where draftOrder = 2", {keeper});
    League().reload();
    ASSERT_FALSE(RosterFileExists());
    RosterBoardPresenter& board = room.board();
    board.Update();
    QString slot;
    EXPECT_GE(FindPlayerOnRoster(QString::number(keeper), slot), 1);
    EXPECT_EQ(rt::CLng(GenericDb::QueryValue(gLeagueDb, "select count(*) from FBRosters where playerId = ?", {keeper})), 1);
    // Once only: the next board over the existing file drafts nobody again.
    RosterBoard::Unload();
    room.board().Update();
    EXPECT_EQ(rt::CLng(GenericDb::QueryValue(gLeagueDb, "select count(*) from FBRosters")), 1);
}

TEST(KeepersAndPicksTest, APickOfTheEngineOpensThePopupForItsSlotWhenTheSettingIsOn)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    int opened = 0;
    countPopups(opened);
    room.board();
    gPopupCost = true;
    room.draft(0, 3, room.row("QB"), 10);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(PlayerPopupPresenter::Instance().lblPlayerId,
              QString::number(PlayerModule::PlayerTable(0).GetPlayerId(0)));
    gPopupCost = false;
    room.draft(1, 3, room.row("RB"), 10);
    EXPECT_EQ(opened, 1);
    // A double click opens it whatever the setting.
    room.fg().SetMouseCell(room.row("RB"), DraftRoomFixture::col(3, fieldPlayer));
    room.fg().Raise(&grid::GridListener::DblClick);
    EXPECT_EQ(opened, 2);
}

// Outside an auction a pick has no price: no popup follows a pick of the engine or a drop, with
// the setting on too; a double click still opens it.
TEST(KeepersAndPicksTest, InAStraightDraftNoPopupFollowsThePicks)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    GenericDb::ExecuteSql(gLeagueDb, "update FBLeagueParameters set draftType = 'Straight'");
    League().reload();
    int opened = 0;
    countPopups(opened);
    room.board();
    gPopupCost = true;
    room.draft(0, 3, room.row("QB"), -1);
    EXPECT_EQ(opened, 0);
    grid::GridModel& drag = RoomHost().DragGrid();
    const PlayerS& table = PlayerModule::PlayerTable(1);
    drag.SetTextMatrix(0, fieldId, QString::number(table.GetPlayerId(0)));
    drag.SetTextMatrix(0, fieldPlayer, table.TextMatrixRawRow(0, table.ColIndex("PLAYER")));
    drag.SetTextMatrix(0, fieldType, "1");
    drag.SetTextMatrix(0, fieldPos, table.TextMatrixRawRow(0, table.ColIndex("POS")));
    room.fg().SetMouseCell(room.row("RB"), DraftRoomFixture::col(4, fieldPlayer));
    room.board().DropPlayerOnRoster();
    ASSERT_EQ(room.fg().TextMatrix(room.row("RB"), DraftRoomFixture::col(4, fieldId)),
              QString::number(table.GetPlayerId(0)));
    EXPECT_EQ(opened, 0);
    room.fg().SetMouseCell(room.row("QB"), DraftRoomFixture::col(3, fieldPlayer));
    room.fg().Raise(&grid::GridListener::DblClick);
    EXPECT_EQ(opened, 1);
}

TEST(KeepersAndPicksTest, ThePopupFollowsAMenuPickWithTheProjectionsFrozenButNotAProgressWindowsPicks)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    int opened = 0;
    countPopups(opened);
    room.board();
    gPopupCost = true;
    FakeProjections projections;
    ProcessingModule::SetProjections(&projections);
    // The player menu's pick freezes the projections window around the engine's call.
    projections.isFrozen = true;
    room.draft(0, 3, room.row("QB"), 10);
    EXPECT_EQ(opened, 1);
    // A mock draft's picks run with the progress window on show.
    ProcessingModule::BeginProcessing();
    room.draft(1, 3, room.row("RB"), 10);
    ProcessingModule::EndProcessing();
    EXPECT_EQ(opened, 1);
    ProcessingModule::SetProjections(nullptr);
    gPopupCost = false;
}

}  // namespace

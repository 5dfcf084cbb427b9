#include "draftroom/RosterBoardPresenter.h"

#include "common/GenericDb.h"
#include "common/ProcessingFakes.h"
#include "draft/DraftLookups.h"
#include "draft/RosterBoardFile.h"
#include "draftroom/DraftRoomHost.h"
#include "DraftRoomFixture.h"
#include "platform/grid/GridListener.h"
#include "platform/runtime/Convert.h"
#include "players/InSeasonCalcs.h"
#include "valuation/FullRecalculation.h"
#include "valuation/InflationModule.h"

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

// A keeper is put on the board before the valuation that counts him drafted. After it, and after
// a restart on the same files, his board FP and VAM are his table's, which the reports show.
TEST(KeepersAndPicksTest, AKeepersBoardValuesAreTheLatestValuationsAlsoAfterARestart)
{
    DraftRoomFixture room("BB");
    ASSERT_TRUE(room.league.present());
    FullRecalculation recalculation(room.league.events, QStringLiteral(TOLVERN_BIN_DIR));
    const auto valueAndSave = [&] {
        recalculation.Recalc(InflationModule::SumDraftedAmounts(RosterBoard::Grid()));
        for (int16_t type = 0; type < gPlayerTypeCount; ++type)
            InSeasonCalcs::SaveCalcChanges(PlayerModule::PlayerTable(type));
    };
    valueAndSave();
    // A hitter of My Team and a pitcher of Team 3, kept at their teams' first picks.
    const struct {
        int32_t id;
        int team;
    } keepers[] = {{1276, 1}, {8553, 3}};
    for (const auto& keeper : keepers)
        GenericDb::ExecuteSql(gLeagueDb,
                              "update DraftOrder set keeperId = ? where draftOrder = (select min(draftOrder) from "
                              "DraftOrder d join Teams t on t.teamId = d.fantasyTeamId where t.teamNumber = ?)",
                              {keeper.id, keeper.team});
    League().reload();
    room.board().Update();
    // The recalculation of the rosters: the valuation, then the board's values.
    valueAndSave();
    RosterBoard::Window()->UpdateRosterCalcs();

    const auto twoPlaces = [](const QString& text) {
        return FormatPlaces(rt::Variant(text), 2, {}, QStringLiteral("0"));
    };
    const auto expectBoardShowsTables = [&](const char* when, QStringList& shown) {
        for (const auto& keeper : keepers) {
            QString slot;
            ASSERT_EQ(FindPlayerOnRoster(QString::number(keeper.id), slot), keeper.team) << when;
            int32_t type = -1, record = -1;
            QString position;
            PlayerModule::GetPlayerLocation(keeper.id, type, position, record);
            const PlayerS& table = PlayerModule::PlayerTable(type);
            const grid::GridModel& board = RosterBoard::Window()->fg();
            for (int row = kFirstSlotRow; row < board.Rows(); ++row) {
                if (board.TextMatrix(row, DraftRoomFixture::col(keeper.team, fieldId)) != QString::number(keeper.id))
                    continue;
                for (const auto& [field, key] : {std::pair{fieldVAM, "VAM"}, std::pair{fieldFP, "FP"}}) {
                    const QString onBoard = twoPlaces(board.TextMatrix(row, DraftRoomFixture::col(keeper.team, field)));
                    EXPECT_EQ(onBoard, twoPlaces(table.TextMatrixRawRow(record, table.ColIndex(key))))
                        << when << " " << key << " of " << keeper.id;
                    shown << onBoard;
                }
            }
        }
    };
    QStringList before, after;
    expectBoardShowsTables("before the restart", before);
    room.league.reopen();
    valueAndSave();
    room.board().Update();
    expectBoardShowsTables("after the restart", after);
    EXPECT_EQ(after, before);
}

}  // namespace

/*
 * Runs the PlayerModule functions against demo football tables placed in the global slots
 * gPlayerTables, where those functions look players up. The first fixture loads the tables and
 * sums, searches and id bands are checked on them. The second fixture adds a small grid and a
 * settings store in memory, then changes cells of the first quarterback and checks how his grid
 * row is drawn. Both skip when the demo databases are absent, and the globals they set are shared
 * with other tests.
 */
#include "players/PlayerModule.h"

#include "common/GenericDb.h"
#include "common/MemorySettingsStore.h"
#include "common/SettingsStore.h"
#include "DemoLeagueTables.h"
#include "league/DraftRoster.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "players/InSeasonModule.h"

#include <gtest/gtest.h>

namespace {

// The seven football tables of the demo league in the global slots.
class PlayerModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!demo.present())
            GTEST_SKIP() << "the shipped databases are not built";
        loadAll();
    }
    // A separate method because a test that changes the league database must load again. Each call
    // replaces the tables in the slots, so references taken earlier no longer name the current
    // ones.
    void loadAll()
    {
        // The count is set before the type map is created and before the loop that relies on it.
        gPlayerTypeCount = 7;
        PlayerModule::CreatePlayerTypeMap();
        for (int type = 0; type < gPlayerTypeCount; ++type)
            gPlayerTables[size_t(type)] = demo.load(type);
    }

    DemoLeagueTables demo{"FB", "customfdb.mdb"};
};

TEST_F(PlayerModuleTest, LocatesHeldPlayersAndAnswersNotFoundForOthers)
{
    const PlayerS& rbs = *gPlayerTables[1];
    const int32_t id = rbs.GetPlayerId(5);
    QString position;
    // The value -7 is neither a record nor the "not found" answer, so a result that was never
    // written is noticed.
    int32_t record = -7;
    int32_t type = -7;
    PlayerModule::GetPlayerLocation(id, type, position, record);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(record, 5);
    // The position comes from the player's own POS cell, not from the table he was found in.
    EXPECT_EQ(position, rbs.TextMatrixRawRow(5, rbs.ColIndex(QStringLiteral("POS"))));
    EXPECT_FALSE(position.isEmpty());

    // A leftover text must be cleared when the player is not found, and not just left beside the
    // record -1.
    position = QStringLiteral("stale");
    PlayerModule::LocatePlayerRow(69999, position, record);
    EXPECT_EQ(record, -1);
    EXPECT_TRUE(position.isEmpty());
    PlayerModule::GetPlayerLocation(69999, type, position, record);
    EXPECT_EQ(type, -1);
    EXPECT_EQ(record, -1);
}

TEST_F(PlayerModuleTest, FindsNamesExactlyInEveryTable)
{
    const PlayerS& wrs = *gPlayerTables[2];
    const int32_t name = wrs.ColIndex(QStringLiteral("PLAYER"));
    const QString first = wrs.TextMatrix(1, name);
    const QString last = wrs.TextMatrix(wrs.rows(), name);
    // The answer is a grid row counted from 1, so the last name gives rows() itself. It does not
    // tell which table the name was found in.
    EXPECT_EQ(PlayerModule::FindPlayerRowByName(first), 1);
    EXPECT_EQ(PlayerModule::FindPlayerRowByName(last), wrs.rows());
    // The letter case is flipped to whichever form differs from the stored name, so the search is
    // sure to get a text that is not an exact match.
    EXPECT_EQ(PlayerModule::FindPlayerRowByName(last.toUpper() == last ? last.toLower() : last.toUpper()), -1);
    EXPECT_EQ(PlayerModule::FindPlayerRowByName(QStringLiteral("Nobody Atall")), -1);
}

TEST_F(PlayerModuleTest, DummyIdBandOfFootball)
{
    // Both ends of the band 50000 to 59999 belong to it, and the ids just outside do not.
    for (auto [id, dummy] : {std::pair{49999, false}, {50000, true}, {59999, true}, {60000, false}})
        EXPECT_EQ(PlayerModule::IsDummyPlayerId(id), dummy) << id;
}

TEST_F(PlayerModuleTest, KeeperValuesSumCostsAndValuesOfHeldKeepers)
{
    const PlayerS& qbs = *gPlayerTables[0];
    const int32_t eav = qbs.ColIndex(QStringLiteral("EAV$"));
    ASSERT_GE(eav, 0);
    const int32_t keeper = qbs.GetPlayerId(0);
    demo.league().Execute(QStringLiteral("update DraftOrder set keeperId=?, keeperCost=12 where draftOrder in (1, 2)"), {keeper});
    demo.league().Execute(QStringLiteral("update DraftOrder set keeperId=-3, keeperCost=50 where draftOrder=3"));
    // The league is read again before the tables are loaded, so that both reflect the updated
    // draft picks.
    demo.reload();
    loadAll();
    // This goes through the slot because qbs still refers to the table from before loadAll. The
    // value is written after loading, which would otherwise replace it.
    gPlayerTables[0]->SetTextMatrixRawRow(0, eav, QStringLiteral("20.5"));
    double spent = -1;
    double value = -1;
    PlayerModule::GetKeeperValues(League(), spent, value);
    // One keeper held by two picks counts twice; a negative keeper id is no keeper.
    EXPECT_DOUBLE_EQ(spent, 24);
    // Picks 1 and 2 each add a cost of 12 and a value of 20.5, which makes 24 and 41. The 50 of
    // pick 3 appears in neither sum.
    EXPECT_DOUBLE_EQ(value, 41);
}

// A small pane grid of two quarterbacks: playerId, PLAYER, POS and one more column.
class PlayerRowFormatTest : public PlayerModuleTest {
protected:
    void SetUp() override
    {
        PlayerModuleTest::SetUp();
        // A skip inside the base SetUp returns from that function alone, so without this check the
        // lines below would use tables that were not loaded.
        if (IsSkipped())
            return;
        SetSettingsStore(&settings);
        DraftModule::SetHideDrafted(false);
        grid.SetCols(4);
        // Row 0 is the header, so three rows leave room for two players.
        grid.SetRows(3);
        const char* keys[] = {"playerId", "PLAYER", "POS", "VAM"};
        for (int c = 0; c < 4; ++c)
            grid.SetColKey(c, QLatin1String(keys[c]));
        // Grid row r holds the player of record r - 1. Just the ids are filled in; the position
        // cell is left for the formatting code to write.
        for (int r = 1; r <= 2; ++r)
            grid.SetTextMatrix(r, 0, QString::number(qbs().GetPlayerId(r - 1)));
    }
    // The store is a member of the fixture, so the global pointer must be dropped before the
    // fixture is destroyed.
    void TearDown() override { SetSettingsStore(nullptr); }
    PlayerS& qbs() { return *gPlayerTables[0]; }
    void setCell(const char* column, const char* value)
    {
        qbs().SetTextMatrixRawRow(0, qbs().ColIndex(QLatin1String(column)), QLatin1String(value));
    }

    MemorySettingsStore settings;
    grid::GridModel grid;
};

TEST_F(PlayerRowFormatTest, TheFirstFlagGivesTheNameItsIconAndColour)
{
    const int32_t id = qbs().GetPlayerId(0);
    // With both flags set, the injury icon must win over the rookie one.
    setCell("injuryRisk", "1");
    setCell("rookie", "1");
    // No row is passed here, so the row is found by the player's id. FormatPlayerGridRow, used
    // further down, is told the row instead.
    PlayerModule::FormatPlayerInGrid(grid, QStringLiteral("fgtop"), id);
    EXPECT_EQ(grid.Style(1, 1).picture, QStringLiteral("imgInjury"));
    // Colours keep red in the lowest byte, then green, then blue: red 102, green 0 and blue 204
    // make 13369446.
    EXPECT_EQ(rt::CLng(grid.Cell(grid::CellSetting::ForeColor, 1, 1)), 102 | (0 << 8) | (204 << 16));
    EXPECT_TRUE(grid.Style(1, 1).bold);
    EXPECT_EQ(grid.TextMatrix(1, 2), qbs().TextMatrixRawRow(0, qbs().GetPositionCol()));
    // The other player's row is not touched.
    EXPECT_FALSE(grid.Style(2, 1).bold);

    // The picture and colour of the first pass are still on the grid, so formatting a player
    // without flags has to take them off.
    setCell("injuryRisk", "0");
    setCell("rookie", "0");
    PlayerModule::FormatPlayerGridRow(grid, QStringLiteral("fgtop"), id, 1);
    EXPECT_EQ(grid.Style(1, 1).picture, QString());
    EXPECT_EQ(rt::CLng(grid.Cell(grid::CellSetting::ForeColor, 1, 1)), 0);
}

TEST_F(PlayerRowFormatTest, DraftedPlayersAreStruckThroughOrHidden)
{
    const int32_t id = qbs().GetPlayerId(0);
    setCell("Drafted", "3");
    gSearchHideDrafted = true;
    PlayerModule::FormatPlayerGridRow(grid, QStringLiteral("fgSearch"), id, 1);
    EXPECT_TRUE(grid.RowHidden(1));

    gSearchHideDrafted = false;
    // The row is shown again by hand, so the check below tells whether formatting hides it a
    // second time.
    grid.SetRowHidden(1, false);
    PlayerModule::FormatPlayerGridRow(grid, QStringLiteral("fgSearch"), id, 1);
    EXPECT_TRUE(grid.Style(1, 3).strikethru);
    EXPECT_FALSE(grid.RowHidden(1));

    // An empty Drafted cell means not drafted, and the strike-through left by the last pass must
    // go.
    setCell("Drafted", "");
    PlayerModule::FormatPlayerGridRow(grid, QStringLiteral("fgSearch"), id, 1);
    EXPECT_FALSE(grid.Style(1, 3).strikethru);

    setCell("Drafted", "3");
    // The "fgRight" grid hides the drafted player although gSearchHideDrafted is false, so that
    // flag does not govern this grid.
    PlayerModule::FormatPlayerGridRow(grid, QStringLiteral("fgRight"), id, 1);
    EXPECT_TRUE(grid.RowHidden(1));
    // The global is left at true for whatever test runs next.
    gSearchHideDrafted = true;
}

TEST_F(PlayerRowFormatTest, PositionColours)
{
    for (auto [position, color] : {std::pair{"WR", 102 | (204 << 16)}, {"RB", 255 << 16}, {"QB", 0}, {"D", 0}}) {
        // The colour follows the text in the cell, not the player in the row, who remains a
        // quarterback throughout.
        grid.SetTextMatrix(1, 2, QLatin1String(position));
        PlayerModule::SetPositionCellColor(grid, 1, 2);
        EXPECT_EQ(rt::CLng(grid.Cell(grid::CellSetting::ForeColor, 1, 2)), color) << position;
    }
}

}  // namespace

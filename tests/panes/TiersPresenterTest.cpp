/*
 * Checks the advisor window's grids: the best five players left for each position, the tiers of
 * the selected position, the teams and the counts. Load fills them, and pick events, UpdateAll or
 * the draft engine's UpdateAdvisor refresh them. This fixture installs no event raiser, so a pick
 * changes the draft but not the window until a test triggers a refresh. Two tests take a freshly
 * loaded presenter as the measure of what the window should show.
 */
#include "panes/TiersPresenter.h"

#include "draft/DraftPicks.h"
#include "draft/DraftWindows.h"
#include "panes/PaneLeague.h"
#include "players/PlayerModule.h"
#include "platform/runtime/Convert.h"
#include "shell/ShellDraftWindows.h"
#include "valuation/Calculations.h"

#include <gtest/gtest.h>

namespace {

class TiersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!league.present())
            GTEST_SKIP() << "the demo league is not built";
        tiers.Load();
    }
    const grid::GridModel& rem() { return tiers.fgRem(); }

    PaneLeague league;
    TiersPresenter tiers;
};

// Eight rows are the header and seven positions. Each player takes three columns from column 1 on,
// name first and drop last, so the first player's drop is in column 3 and the fifth's in column
// 15.
TEST_F(TiersTest, EveryPositionRowHoldsItsBestFiveWithDrops)
{
    ASSERT_EQ(rem().Rows(), 8);
    EXPECT_EQ(rem().TextMatrix(1, 0), "RB");
    EXPECT_TRUE(rem().ColHidden(3));
    for (int row = 1; row <= 6; ++row) {
        EXPECT_FALSE(rem().TextMatrix(row, 1).isEmpty()) << row;
        EXPECT_EQ(rem().TextMatrix(row, 3).toDouble(), 0);
        for (int group = 1; group < 5; ++group) {
            const int drop = 3 * group + 3;
            EXPECT_LE(rem().TextMatrix(row, drop).toDouble(), 0);
            // Shown in brackets, never "-(2)".
            const QString shown = rem().DisplayText(row, drop);
            EXPECT_FALSE(shown.contains(u'-')) << shown.toStdString();
            // A drop of -0.3 rounds to 0 and needs no brackets, while -2 has to read "(2)".
            if (rt::Round(rem().TextMatrix(row, drop).toDouble(), 0) < 0) {
                EXPECT_TRUE(shown.startsWith(u'(') && shown.endsWith(u')')) << shown.toStdString();
            }
        }
        // The first player's name and drop cells carry the same player id.
        EXPECT_EQ(rt::CLng(rem().CellData(row, 1)), rt::CLng(rem().CellData(row, 3)));
    }
    // After the load the first row's position is the selected one.
    EXPECT_EQ(tiers.GetSelectedPosition(), "RB");
    EXPECT_EQ(tiers.fgTier().TextMatrix(0, 1), "RB");
}

TEST_F(TiersTest, DraftingTheBestMovesTheOthersUp)
{
    const int row = tiers.FindPositionRow("QB");
    const int32_t best = rt::CLng(rem().CellData(row, 1));
    // Column 4 holds the second player's name, the one due to move up.
    const QString second = rem().TextMatrix(row, 4);
    ASSERT_TRUE(league.Draft(best, "QB"));
    AppEventClass record;
    record.playerId = best;
    record.position = "QB";
    // Passed by hand, and only after the pick, so that the window refreshes from a draft that
    // already holds it.
    tiers.PlayerDraftedEvent(record);
    EXPECT_EQ(rem().TextMatrix(row, 1), second);
    EXPECT_NE(rt::CLng(rem().CellData(row, 1)), best);
    // An LB has no row of his own here; his position resolves to the IDP row.
    EXPECT_EQ(tiers.FindPositionRow("LB"), tiers.FindPositionRow("IDP"));
}

// The draft engine asks for the advisor's refresh (the clear-rosters command does): the open
// window shows the players left.
TEST_F(TiersTest, TheEnginesAdvisorRefreshReachesTheOpenWindow)
{
    ShellDraftWindows windows;
    SetDraftWindows(&windows);
    const int row = tiers.FindPositionRow("QB");
    const int32_t best = rt::CLng(rem().CellData(row, 1));
    const QString second = rem().TextMatrix(row, 4);
    ASSERT_TRUE(league.Draft(best, "QB"));
    // The pick alone leaves the old player in the grid, so the change below can only come from
    // UpdateAdvisor.
    EXPECT_EQ(rt::CLng(rem().CellData(row, 1)), best) << "no event reached the window";
    DraftEngineWindows().UpdateAdvisor();
    EXPECT_EQ(rem().TextMatrix(row, 1), second);
    // The global must not go on pointing at the local object.
    SetDraftWindows(nullptr);
}

// A pick refreshes only the rows it changes: after it, and after its undo, the rows are as a
// window opened afresh shows them.
TEST_F(TiersTest, APickAndItsUndoLeaveEveryRowAsAFreshWindowShowsIt)
{
    // Loads a new window on each call, so it shows the draft as it stands at that moment. The
    // player ids are compared as well as the text, since equal text does not prove the same
    // player.
    auto expectAsFresh = [this] {
        TiersPresenter fresh;
        fresh.Load();
        for (int row = 1; row < rem().Rows(); ++row)
            for (int col = 0; col < rem().Cols(); ++col) {
                EXPECT_EQ(rem().TextMatrix(row, col), fresh.fgRem().TextMatrix(row, col)) << row << "," << col;
                EXPECT_EQ(rt::CLng(rem().CellData(row, col)), rt::CLng(fresh.fgRem().CellData(row, col))) << row << "," << col;
            }
    };
    for (const char* rowLabel : {"QB", "K", "D"}) {
        SCOPED_TRACE(rowLabel);
        AppEventClass record;
        record.playerId = rt::CLng(rem().CellData(tiers.FindPositionRow(rowLabel), 1));
        int32_t type = -1, tableRow = -1;
        // Fills in the player's own position, which for a row such as "D" need not be the row's
        // label.
        PlayerModule::GetPlayerLocation(record.playerId, type, record.position, tableRow);
        ASSERT_TRUE(league.Draft(record.playerId, record.position));
        tiers.PlayerDraftedEvent(record);
        expectAsFresh();
        // The draft is changed before the event here too, so the refresh sees the player as
        // available again.
        DraftModule::UndraftPlayer(nullptr, record.playerId);
        tiers.PlayerUnDraftedEvent(record);
        expectAsFresh();
    }
}

// Picks the window was not told of, as the clear command's re-drafted keepers are: UpdateAll
// shows the selected position's tiers, the teams' money and the counts as a fresh window does.
TEST_F(TiersTest, UpdateAllRefreshesTheSelectedTiersTheTeamsAndTheCounts)
{
    // The last pick is a QB, so a window that jumped to the picked position instead of keeping its
    // selection would fail below.
    ASSERT_NE(tiers.GetSelectedPosition(), "QB");
    for (const char* rowLabel : {"RB", "WR", "QB"}) {
        // The grid is not refreshed between these picks; each id comes from a different row, so it
        // does not have to be.
        const int32_t id = rt::CLng(rem().CellData(tiers.FindPositionRow(rowLabel), 1));
        int32_t type = -1, tableRow = -1;
        QString position;
        PlayerModule::GetPlayerLocation(id, type, position, tableRow);
        ASSERT_TRUE(league.Draft(id, position, 25));
    }
    tiers.UpdateAll();
    TiersPresenter fresh;
    fresh.Load();
    ASSERT_EQ(fresh.GetSelectedPosition(), tiers.GetSelectedPosition());
    const struct {
        const char* grid;
        const grid::GridModel& shown;
        const grid::GridModel& expected;
    } grids[] = {{"tiers", tiers.fgTier(), fresh.fgTier()},
                 {"teams", tiers.fgTeams(), fresh.fgTeams()},
                 {"counts", tiers.fgCounts(), fresh.fgCounts()}};
    for (const auto& g : grids) {
        // Equal row counts are required first, because the loop reads both grids by the same
        // indexes.
        ASSERT_EQ(g.shown.Rows(), g.expected.Rows()) << g.grid;
        for (int row = 1; row < g.shown.Rows(); ++row)
            for (int col = 0; col < g.shown.Cols(); ++col)
                EXPECT_EQ(g.shown.TextMatrix(row, col), g.expected.TextMatrix(row, col))
                    << g.grid << " " << row << "," << col;
    }
}

TEST_F(TiersTest, EmptyTierShowsZeroAndAnAverageRoundingToZeroIsEmpty)
{
    using namespace Calculations;
    const size_t rb = 1;
    // Tier index n is shown in row n + 1, so index 5 is row 6. Index 4 averages 0.6 / 2 = 0.3,
    // which rounds to 0 and shows blank, unlike the "0" of the empty tier.
    gTierCount[5][rb] = 0;
    gTierCount[4][rb] = 2;
    gTierAvailable[4][rb] = 1;
    gTierCountVAM[4][rb] = 2;
    gTierSumVAM[4][rb] = 0.6;
    // Tier 4: three players, one of them without a VAM baseline.
    gTierCount[3][rb] = 3;
    // The sum of 9 is divided by these two, giving 4.5, shown as 5; dividing by all three players
    // would show 3.
    gTierCountVAM[3][rb] = 2;
    gTierSumVAM[3][rb] = 9;
    tiers.UpdateTiers("RB");
    EXPECT_EQ(tiers.fgTier().TextMatrix(6, 4), "0");
    EXPECT_EQ(tiers.fgTier().TextMatrix(6, 5), "0");
    EXPECT_EQ(tiers.fgTier().TextMatrix(5, 1), "2");
    EXPECT_EQ(tiers.fgTier().TextMatrix(5, 2), "1");
    EXPECT_EQ(tiers.fgTier().TextMatrix(5, 5), "");
    EXPECT_EQ(tiers.fgTier().TextMatrix(4, 5), "5") << "the average of the two with a VAM";
}

TEST_F(TiersTest, ALeagueChangeClosesTheWindow)
{
    // The handler has to clear this global as well as ask for the close. The presenter itself
    // belongs to the fixture and stays alive, so both effects can be checked afterwards.
    gTiers = &tiers;
    bool closed = false;
    tiers.SetCloseRequested([&] { closed = true; });
    AppEventClass record;
    tiers.LeagueChangedEvent(record);
    EXPECT_TRUE(closed);
    EXPECT_EQ(gTiers, nullptr);
}

}  // namespace

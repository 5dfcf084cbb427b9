#include "panes/PaneShowHide.h"

#include "common/ProgramOptions.h"
#include "draft/DemoDraftLeague.h"
#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A grid shaped like fgBest: keyed columns, innings in 14 and at-bats in 15; ids no table holds.
void fillBestLike(grid::GridModel& grid, const std::vector<std::array<const char*, 3>>& rows)
{
    grid.SetCols(16);
    grid.SetRows(1);
    grid.SetFixedRows(1);
    const char* keys[] = {"RK", "playerId", "PLAYER", "POS"};
    for (int col = 0; col < 4; ++col)
        grid.SetColKey(col, QLatin1String(keys[col]));
    grid.SetColKey(8, "Frozen");
    grid.SetColKey(9, "drafted");
    for (const auto& row : rows) {
        const int r = grid.Rows();
        grid.SetRows(r + 1);
        grid.SetTextMatrix(r, 1, QString::number(900000 + r));
        grid.SetTextMatrix(r, 3, QLatin1String(row[0]));
        grid.SetTextMatrix(r, 14, QLatin1String(row[1]));
        grid.SetTextMatrix(r, 15, QLatin1String(row[2]));
    }
}

TEST(PaneShowHide, TwentyQuickCallsThenTheTwentyFirstMakesAFullPass)
{
    DemoDraftLeague league;
    grid::GridModel grid;
    fillBestLike(grid, {{"QB", "", ""}, {"QB", "", ""}, {"QB", "", ""}, {"QB", "", ""}});
    Top100PaneState state;
    state.maxListed = 2;
    for (int call = 1; call <= 20; ++call) {
        UpdateGridShowHide(grid, "fgBest", 900001, state);
        EXPECT_FALSE(grid.RowHidden(4)) << call;
    }
    EXPECT_EQ(state.passCount, 20);
    EXPECT_EQ(grid.TextMatrix(1, 9), "-1");
    EXPECT_TRUE(grid.TextMatrix(4, 9).isEmpty());
    UpdateGridShowHide(grid, "fgBest", 900001, state);
    EXPECT_EQ(state.passCount, 0);
    EXPECT_FALSE(grid.RowHidden(2));
    EXPECT_TRUE(grid.RowHidden(3));
    EXPECT_TRUE(grid.RowHidden(4));
    EXPECT_EQ(grid.TextMatrix(4, 9), "-1");
}

// Beyond the display limit a football full pass hides the rows shown there and updates the rows of
// the player it names, the ones a pick changed; every row ends as a pass over all rows leaves it.
TEST(PaneShowHide, AFullPassBeyondTheLimitHidesShownRowsAndUpdatesTheNamedPlayer)
{
    DemoDraftLeague league;
    struct Case {
        int32_t playerId;
        bool fullPass;
        std::vector<int> shownRows;
    };
    const Case cases[] = {{900006, true, {1, 2}}, {0, false, {1, 2}}, {900006, false, {1, 2, 5, 6}}};
    for (const Case& c : cases) {
        grid::GridModel grid;
        fillBestLike(grid, {{"QB", "", ""}, {"QB", "", ""}, {"QB", "", ""}, {"QB", "", ""}, {"QB", "", ""},
                            {"QB", "", ""}, {"QB", "", ""}});
        Top100PaneState state;
        state.maxListed = 2;
        UpdateGridShowHide(grid, "fgBest", 0, state);
        // A row shown again beyond the limit (an unfreeze), and a hidden player's row as the undo
        // of his pick marks it.
        grid.SetRowHidden(5, false);
        grid.SetTextMatrix(6, 9, "0");
        UpdateGridShowHide(grid, "fgBest", c.playerId, state, c.fullPass);
        for (int row = 1; row < grid.Rows(); ++row) {
            const bool shown = std::find(c.shownRows.begin(), c.shownRows.end(), row) != c.shownRows.end();
            EXPECT_EQ(grid.RowHidden(row), !shown) << c.playerId << " row " << row;
            EXPECT_EQ(grid.TextMatrix(row, 9), "-1") << c.playerId << " row " << row;
        }
    }
}

TEST(PaneShowHide, BaseballMinimumsHideAndRanksStayConsecutive)
{
    DemoDraftLeague league("BB");
    grid::GridModel grid;
    fillBestLike(grid, {{"1B", "-1", "400"}, {"SS", "-1", "90"}, {"P", "150", "-1"}, {"RP", "x", "-1"}, {"OF", "-1", "500"}});
    gMinAB = 100;
    gMinIPP = 100;
    gMinIPRP = 10;
    Top100PaneState state;
    state.maxListed = 2000;
    UpdateGridShowHide(grid, "fgBest", 0, state);
    gMinAB = gMinIPP = gMinIPRP = 0;
    EXPECT_FALSE(grid.RowHidden(1));
    EXPECT_TRUE(grid.RowHidden(2));
    EXPECT_FALSE(grid.RowHidden(3));
    // The innings that are no number read 0 after the one message of the pass.
    EXPECT_TRUE(grid.RowHidden(4));
    ASSERT_EQ(league.messages.shown.size(), 1u);
    EXPECT_EQ(league.messages.shown[0].prompt, "There was an error in UpdateGridShowHide.ip ");
    EXPECT_EQ(grid.TextMatrix(1, 0), "1");
    EXPECT_EQ(grid.TextMatrix(3, 0), "2");
    EXPECT_EQ(grid.TextMatrix(5, 0), "3");
}

}  // namespace

/*
 * Checks the grid of starter needs on the demo league. LoadCounts lays out the rows by position,
 * and UpdateCounts then fills in the drafted, remaining and own-team figures from the shared
 * league record. The league therefore has to be opened before a grid is loaded, and both tests
 * skip when it is not built.
 */
#include "panes/NeededModule.h"

#include "league/LeagueInfo.h"
#include "panes/PaneLeague.h"
#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>

namespace {

// Matches the code held in the row's data, not the label in column 0, and starts below the header;
// -1 means no such row.
int rowOf(const grid::GridModel& grid, const char* code)
{
    for (int row = 1; row < grid.Rows(); ++row)
        if (rt::CStr(grid.RowData(row)) == QLatin1String(code))
            return row;
    return -1;
}

TEST(NeededModule, StarterPositionsInSortOrderWithTheirLabels)
{
    PaneLeague league;
    if (!league.present())
        GTEST_SKIP() << "the demo league is not built";
    grid::GridModel grid;
    NeededModule::LoadCounts(grid);
    QStringList labels;
    for (int row = 1; row < grid.Rows(); ++row)
        labels << grid.TextMatrix(row, 0);
    // The demo's positions by sortKey; the reserve "RF" and the positions without starters are left out.
    EXPECT_EQ(labels, QStringList({"QB", "RB", "WR", "TE", "K", "Team D", "Flex 1"}));
    EXPECT_EQ(grid.TextMatrix(0, 3), "My Needs");
}

TEST(NeededModule, CountsOfTheLeagueAndOfMyTeamNeverBelowZero)
{
    PaneLeague league;
    if (!league.present())
        GTEST_SKIP() << "the demo league is not built";
    const int16_t mine = *League().GetMyTeamNumber() + 1;
    QString slot = "RB";
    LeagueInfo& info = League();
    // Whatever my team's number, these are three different other teams and mine twice: for mine =
    // 4 they are 2, 5, 6, 4, 4.
    for (int16_t team : {int16_t(mine == 2 ? 3 : 2), int16_t(mine == 4 ? 5 : 4), int16_t(mine == 6 ? 7 : 6), mine, mine}) {
        slot = "RB";
        info.AddDraftedCount("RB", slot, 1, team);
    }
    grid::GridModel grid;
    NeededModule::LoadCounts(grid);
    NeededModule::UpdateCounts(grid);
    const int rb = rowOf(grid, "RB");
    ASSERT_GT(rb, 0);
    EXPECT_EQ(grid.TextMatrix(rb, 1), "5");
    EXPECT_EQ(grid.TextMatrix(rb, 2), "19");
    EXPECT_EQ(grid.TextMatrix(rb, 3), "0");

    // With the RB value at zero and five drafted, plain subtraction would give -5.
    info.SetValue("RB", rt::Variant(0));
    NeededModule::UpdateCounts(grid);
    EXPECT_EQ(grid.TextMatrix(rb, 2), "0");
    EXPECT_EQ(grid.TextMatrix(rb, 3), "0");
}

}  // namespace

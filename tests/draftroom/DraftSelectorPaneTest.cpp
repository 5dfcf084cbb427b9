/*
 * Checks the summary pane under the roster board by comparing its cells, columns and scroll
 * position with the board's. Team figures come from the league's team objects, points come from
 * the board's grid, and the pane is asked to refresh before its cells are read. Team numbers start
 * at 1 in the grid columns while the team list starts at 0, so team 2 is entry 1.
 */
#include "draftroom/DraftSelectorPanePresenter.h"

#include "DraftRoomFixture.h"
#include "league/DraftRoster.h"

#include <gtest/gtest.h>

namespace {

using namespace DraftModule;
using Pane = DraftSelectorPanePresenter;

TEST(DraftSelectorPaneTest, FootballAuctionFiguresOfTheWorkedExample)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    RosterBoardPresenter& board = room.board();
    // The flag is global and outlives the test, so it is saved here and put back at the end. The
    // checks in between are EXPECTs, which carry on after a failure and still reach the restore.
    const bool includeReserves = gIncludeReserves;
    gIncludeReserves = true;
    const std::vector<TeamRef> teams = League().GetFantasyTeams();
    TeamClass& first = *teams[0];
    first.setBudget(200);
    first.setSpentTotal(57);
    first.setOpenStarters(9);
    first.setOpenReserves(3);
    TeamClass& full = *teams[1];
    full.setTotalStarters(10);
    full.setStarters(10);
    full.setTotalReserves(6);
    full.setReserves(6);
    teams[2]->setBudget(0);
    teams[2]->setSpentTotal(4);
    board.fg().SetTextMatrix(room.row("QB"), DraftRoomFixture::col(2, fieldFP), "12.5");
    // The 100 points in the Reserve row must stay out of team 2's total although gIncludeReserves
    // is on: only 12.5 counts, shown rounded as 13.
    board.fg().SetTextMatrix(room.row("Reserve"), DraftRoomFixture::col(2, fieldFP), "100");

    Pane& pane = board.SummaryPane();
    pane.Update();
    const grid::GridModel& summary = pane.fg();
    auto cell = [&](int row, int team) { return summary.TextMatrix(row, Pane::ValueColumn(team)); };
    EXPECT_EQ(cell(Pane::rowBudget, 1), "$200");
    // 200 - 57 leaves 143, which is 71.5% of the budget and shows as 72%. Spread over 9 + 3 open
    // slots it averages 11.9, shown as $12.
    EXPECT_EQ(cell(Pane::rowBudgetRemaining, 1), "$143 (72%)");
    EXPECT_EQ(cell(Pane::rowAvgRemaining, 1), "$12");
    EXPECT_EQ(cell(Pane::rowSpent, 1), "$57");
    EXPECT_EQ(cell(Pane::rowNeeded, 2), "0 (0)");
    EXPECT_EQ(cell(Pane::rowFantasyPoints, 2), "13");
    EXPECT_EQ(cell(Pane::rowFantasyPoints, 1), "");
    // No budget: the money without a share, and the later teams are still filled.
    EXPECT_EQ(cell(Pane::rowBudgetRemaining, 3), "($4)");
    EXPECT_EQ(cell(Pane::rowBudget, 12), "$" + QString::number(teams[11]->budget()));
    EXPECT_EQ(summary.Cols(), board.fg().Cols());

    QList<int> shown;
    for (int row = 1; row < Pane::rowCount; ++row)
        if (!summary.RowHidden(row))
            shown << row;
    EXPECT_EQ(shown, (QList<int>{1, 2, 3, 6, 8, 11, 12, 13}));

    // Outside an auction the money rows have to disappear, leaving rows 11 to 13.
    League().SetValue("draftType", "Serpentine");
    pane.ComputeSummary();
    shown.clear();
    for (int row = 1; row < Pane::rowCount; ++row)
        if (!summary.RowHidden(row))
            shown << row;
    EXPECT_EQ(shown, (QList<int>{11, 12, 13}));
    gIncludeReserves = includeReserves;
}

TEST(DraftSelectorPaneTest, ColumnsFollowTheBoardAndScrollingIsShared)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    RosterBoardPresenter& board = room.board();
    Pane& pane = board.SummaryPane();
    pane.Update();
    board.fg().SetColWidth(16, 2222);
    // The two widths differ on purpose, so a match afterwards proves that the board's width was
    // copied over the pane's.
    pane.fg().SetColWidth(16, 100);
    pane.CopyGridSettingsToSummary();
    EXPECT_EQ(pane.fg().ColWidth(16), 2222);
    EXPECT_EQ(pane.fg().ColHidden(DraftRoomFixture::col(1, fieldId)), true);

    pane.fg().SetLeftCol(29);
    pane.SummaryScrolled(true);
    EXPECT_EQ(board.fg().LeftCol(), 29);
    // The second scroll goes the other way, from the board to the pane, with a new column so that
    // the earlier sync cannot satisfy the check.
    board.fg().SetLeftCol(43);
    board.SyncSummaryScroll();
    EXPECT_EQ(pane.fg().LeftCol(), 43);
}

TEST(DraftSelectorPaneTest, ARenamedTeamKeepsItsMoneyInTheSummary)
{
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    room.draft(0, 2, room.row("QB"), 30);
    Pane& pane = room.board().SummaryPane();
    pane.Update();
    auto cell = [&](int row) { return pane.fg().TextMatrix(row, Pane::ValueColumn(2)); };
    const QString spent = cell(Pane::rowSpent), maxBid = cell(Pane::rowMaxBid);
    ASSERT_EQ(spent, "$30");

    const int col = DraftRoomFixture::col(2, fieldPlayer);
    room.fg().SetMouseCell(0, col);
    // Row 0 holds the team name, so committing this edit renames team 2 through the grid's own
    // edit path. The amounts read beforehand must survive it.
    ASSERT_TRUE(room.fg().EditCell(0, col));
    room.fg().SetEditText("Sharks");
    room.fg().CommitEdit();

    EXPECT_EQ(cell(Pane::rowSpent), spent);
    EXPECT_EQ(cell(Pane::rowMaxBid), maxBid);
    EXPECT_DOUBLE_EQ(League().TeamFromTeamNumber(2)->SpentTotal(), 30);
}

}  // namespace

/*
 * Follows a mouse press on a grid through FGDrag: DragStarted decides whether to watch it,
 * MouseMove reports a drag once the pointer has gone far enough, and MouseUp turns a press without
 * a drag into an ordinary selection. The fixture selects rows 2 to 3 and columns 1 to 2 and uses a
 * threshold of 5.
 */
#include "gridui/FGDrag.h"

#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>

namespace {

using Outcome = FGDrag::Outcome;

class FGDragTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.SetRows(6);
        grid.SetCols(4);
        grid.Select(2, 1, 3, 2);
    }

    // A press at the cell, inside the selection unless the case moves it.
    bool press(int row, int col, int16_t button = 1, int16_t shift = 0)
    {
        // The mouse cell must be set first, as DragStarted is given just the button and shift
        // state.
        grid.SetMouseCell(row, col);
        return drag.DragStarted(button, shift);
    }

    grid::GridModel grid;
    FGDrag drag{grid, 5};
};

TEST_F(FGDragTest, OnlyAPlainLeftPressInsideTheSelectionIsWatched)
{
    struct Case {
        int row, col;
        int16_t button, shift;
        bool watched;
    } cases[] = {
        {3, 2, 1, 0, true},  {3, 2, 1, 1, false}, {3, 2, 1, 2, false}, {3, 2, 2, 0, false},
        {4, 2, 1, 0, false}, {0, 1, 1, 0, false}, {2, 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(press(c.row, c.col, c.button, c.shift), c.watched) << c.row << c.col << c.button << c.shift;
        EXPECT_EQ(drag.Watching(), c.watched);
        EXPECT_EQ(grid.Row(), 2);  // a refused press leaves the grid's selection to the grid
    }
}

TEST_F(FGDragTest, ThresholdCountsFromTheFirstMove)
{
    ASSERT_TRUE(press(3, 2));
    // The first move only sets the origin. Distance is the sum of both directions and must exceed
    // 5: 3 + 2 waits, 3 + 3 starts the drag.
    EXPECT_EQ(drag.MouseMove(100, 100), Outcome::Waiting);
    EXPECT_EQ(drag.MouseMove(103, 102), Outcome::Waiting);  // 5 in all
    EXPECT_EQ(drag.MouseMove(103, 103), Outcome::DragStarted);
    EXPECT_FALSE(drag.Watching());

    ASSERT_TRUE(press(3, 2));
    EXPECT_EQ(drag.MouseMove(50, 50), Outcome::Waiting);
    // Leftward movement counts as positive distance, so this is 3 + 2 again and still waits.
    EXPECT_EQ(drag.MouseMove(47, 52), Outcome::Waiting);
    EXPECT_EQ(drag.MouseUp(), Outcome::Released);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.RowSel(), 3);
    EXPECT_EQ(grid.ColSel(), 2);
}

TEST_F(FGDragTest, ReleaseInListBoxModeLeavesThePressedRowAlone)
{
    grid.Options().SelectionMode = 3;
    grid.SetIsSelected(2, true);
    grid.SetIsSelected(4, true);
    // Row 3 lies in the range selected by SetUp, but in this mode the rows' own selected marks
    // decide.
    EXPECT_FALSE(press(3, 1));  // not a selected row
    ASSERT_TRUE(press(4, 1));
    EXPECT_EQ(drag.MouseUp(), Outcome::Released);
    EXPECT_EQ(grid.SelectedRows(), std::vector<int>{4});
}

TEST(FGDragWordsTest, SplitsPackedCoordinates)
{
    EXPECT_EQ(FGDrag::LoWord(0x00140023), 0x23);
    EXPECT_EQ(FGDrag::HiWord(0x00140023), 0x14);
    // The word comes back unsigned, so -1 gives 65535.
    EXPECT_EQ(FGDrag::LoWord(-1), 0xFFFF);
}

}  // namespace

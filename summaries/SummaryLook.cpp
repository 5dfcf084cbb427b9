/*
 * Sets colours, bold type and alignment on the grid passed in and appends columns to it, keeping
 * no state of its own.
 */
#include "summaries/SummaryLook.h"

#include "platform/grid/GridModel.h"

namespace SummaryLook {

void PaintTeamNames(grid::GridModel& grid, const QString& myTeam)
{
    for (int row = 1; row < grid.Rows(); ++row) {
        // Without the isEmpty() test, a blank name cell would match an empty myTeam and turn red.
        const bool mine = !myTeam.isEmpty() && grid.TextMatrix(row, 0) == myTeam;
        grid.SetCell(grid::CellSetting::BackColor, row, 0, Cell(mine ? Red : Orange));
    }
}

void PaintHeading(grid::GridModel& grid, grid::OleColor back, grid::OleColor fore)
{
    // A grid without rows or columns has no cell 0, 0 to format.
    if (grid.Rows() == 0 || grid.Cols() == 0)
        return;
    const int lastCol = grid.Cols() - 1;
    grid.SetCell(grid::CellSetting::FontBold, 0, 0, grid.Rows() - 1, 0, true);
    grid.SetCell(grid::CellSetting::FontBold, 0, 0, 0, lastCol, true);
    grid.SetCell(grid::CellSetting::BackColor, 0, 0, 0, lastCol, Cell(back));
    grid.SetCell(grid::CellSetting::ForeColor, 0, 0, 0, lastCol, Cell(fore));
}

int AppendColumn(grid::GridModel& grid, const QString& heading, const QString& key)
{
    // The old count is the new column's index: with 5 columns, the new one is column 5.
    const int col = grid.Cols();
    grid.SetCols(col + 1);
    if (grid.Rows() > 0)
        grid.SetTextMatrix(0, col, heading);
    grid.SetColKey(col, key);
    return col;
}

void AlignRight(grid::GridModel& grid)
{
    for (int col = 0; col < grid.Cols(); ++col)
        grid.SetColAlignment(col, grid::alignRightCenter);
}

}  // namespace SummaryLook

/*
 * Resizes the target before writing any cell, so that the row and column numbers taken from the
 * source exist there.
 */
#include "gridui/GridCopy.h"

#include "platform/grid/GridModel.h"

namespace GuiUtility {

void CopyGridCells(const grid::GridModel& source, grid::GridModel& target)
{
    target.SetRows(source.Rows());
    target.SetCols(source.Cols());
    for (int col = 0; col < source.Cols(); ++col)
        for (int row = 0; row < source.Rows(); ++row)
            target.SetTextMatrix(row, col, source.TextMatrix(row, col));
}

}  // namespace GuiUtility

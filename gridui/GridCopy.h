#pragma once

namespace grid {
class GridModel;
}

namespace GuiUtility {

// The target takes the source's size and every cell text; its formats, colours and column
// settings stay its own.
void CopyGridCells(const grid::GridModel& source, grid::GridModel& target);

}  // namespace GuiUtility

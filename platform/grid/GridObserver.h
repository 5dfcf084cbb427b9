#pragma once

#include "platform/grid/GridTypes.h"

namespace grid {

// What a view of the grid needs to hear to stay in step. Nothing is reported while redraw is off;
// switching it on again reports one reset.
class GridObserver {
public:
    virtual ~GridObserver() = default;
    // Texts or styles inside the range changed.
    virtual void CellsChanged(const CellRange& cells) = 0;
    // Shape, row order, column settings or anything else: everything is to be read again.
    virtual void GridReset() = 0;
    // Only the widths or hidden states of the columns col1 to col2 changed.
    virtual void ColumnsResized(int /*col1*/, int /*col2*/) { GridReset(); }
    // Only the height or hidden state of the row changed.
    virtual void RowResized(int /*row*/) { GridReset(); }
    // Only the current cell, the selected range or the rows' selection marks changed.
    virtual void SelectionChanged() { GridReset(); }
    virtual void ShowCellRequested(int /*row*/, int /*col*/) {}
    // TopRow or LeftCol changed.
    virtual void ScrollChanged() {}
    virtual void EditorOpened(int /*row*/, int /*col*/) {}
    virtual void EditorClosed() {}
    virtual void DragRequested() {}
    // The grid is being destroyed: the observer leaves it alone from now on. A window's views may
    // outlive the presenter that owns their grid.
    virtual void GridDestroyed() {}
};

}  // namespace grid

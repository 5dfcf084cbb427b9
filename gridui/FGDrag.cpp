/*
 * Decides whether a left press inside the selection turns into a drag or a click. An accepted
 * press records its cell and sets watching_; moves and the release have an effect only while that
 * flag is set, and either outcome clears it. The selection is not changed until a click ends the
 * watch.
 */
#include "gridui/FGDrag.h"

#include "platform/grid/GridModel.h"

#include <cstdlib>

namespace {

constexpr int16_t leftButton = 1;
constexpr int listBoxSelection = 3;

}  // namespace

bool FGDrag::DragStarted(int16_t button, int16_t shift)
{
    // A new press drops any earlier watch, so a rejected press cannot finish an older one.
    watching_ = false;
    if (button != leftButton || shift != 0)
        return false;
    const int row = grid_.MouseRow(), col = grid_.MouseCol();
    if (row < grid_.FixedRows() || col < grid_.FixedCols())
        return false;
    if (grid_.Options().SelectionMode == listBoxSelection) {
        if (!grid_.IsSelected(row))
            return false;
    } else {
        const grid::CellRange selection =
            grid::CellRange{grid_.Row(), grid_.Col(), grid_.RowSel(), grid_.ColSel()}.Normalized();
        if (!selection.Contains(row, col))
            return false;
    }
    pressRow_ = row;
    pressCol_ = col;
    moved_ = false;
    watching_ = true;
    return true;
}

FGDrag::Outcome FGDrag::MouseMove(int32_t x, int32_t y)
{
    if (!watching_)
        return Outcome::Released;
    if (!moved_) {
        // The distance counts from the first move after the press, not from the press itself.
        moved_ = true;
        x0_ = x;
        y0_ = y;
        return Outcome::Waiting;
    }
    // With a threshold of 4, a move of 3 across and 1 down still waits; one pixel more starts the
    // drag.
    if (std::abs(y - y0_) + std::abs(x - x0_) > threshold_) {
        watching_ = false;
        return Outcome::DragStarted;
    }
    return Outcome::Waiting;
}

FGDrag::Outcome FGDrag::MouseUp()
{
    if (!watching_)
        return Outcome::Released;
    watching_ = false;
    if (grid_.Options().SelectionMode == listBoxSelection) {
        grid_.SetIsSelected(-1, false);
        grid_.SetIsSelected(pressRow_, true);
        grid_.SetRow(pressRow_);
    } else {
        grid_.Select(pressRow_, pressCol_);
    }
    return Outcome::Released;
}

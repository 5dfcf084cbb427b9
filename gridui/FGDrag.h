#pragma once

#include <cstdint>

namespace grid {
class GridModel;
}

// Tells a drag from a click on a grid cell. A left press without Shift, Ctrl or Alt inside the
// current selection starts the watch; the first move after it sets the origin, and a later move
// further than the threshold (x and y distance together) starts the drag. A release before that
// is a click: it selects the pressed cell (in list-box mode the pressed row alone). Nothing
// waits: the view feeds the pointer's moves and release while it holds the pointer.
class FGDrag {
public:
    enum class Outcome { Waiting, DragStarted, Released };

    FGDrag(grid::GridModel& grid, int16_t threshold) : grid_(grid), threshold_(threshold) {}

    // The press at the grid's mouse cell: true when the watch has begun and the view should hold
    // the pointer; false leaves the press to the grid's own handling.
    bool DragStarted(int16_t button, int16_t shift);
    Outcome MouseMove(int32_t x, int32_t y);
    Outcome MouseUp();
    bool Watching() const { return watching_; }

    // The low 16 bits as an unsigned number, and the value divided by 65536 with the fraction
    // dropped: the two coordinates of a packed pointer position.
    static int32_t LoWord(int32_t value) { return value & 0xFFFF; }
    static int32_t HiWord(int32_t value) { return value / 65536; }

private:
    grid::GridModel& grid_;
    int16_t threshold_;
    bool watching_ = false;
    bool moved_ = false;
    int32_t x0_ = 0, y0_ = 0;
    int pressRow_ = -1, pressCol_ = -1;
};

#pragma once

#include "platform/grid/GridModel.h"

namespace grid {

// Switches a grid's drawing to `mode` (off by default) for the scope and restores the mode it
// found, also when the scope is left by an exception.
class RedrawScope {
public:
    explicit RedrawScope(GridModel& grid, RedrawMode mode = RedrawMode::Off) : grid_(grid), saved_(grid.Redraw())
    {
        grid_.SetRedraw(mode);
    }
    ~RedrawScope() { grid_.SetRedraw(saved_); }
    RedrawScope(const RedrawScope&) = delete;
    RedrawScope& operator=(const RedrawScope&) = delete;

private:
    GridModel& grid_;
    RedrawMode saved_;
};

}  // namespace grid

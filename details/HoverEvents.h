#pragma once

#include "details/HoverTooltip.h"
#include "platform/grid/GridListener.h"
#include "platform/grid/GridModel.h"

// Passes a grid's pointer moves to its hover tooltip, for as long as it lives.
class HoverEvents : public grid::GridListener {
public:
    HoverEvents(grid::GridModel& grid, HoverTooltip& hover) : grid_(grid), hover_(hover) { grid_.AddListener(this); }
    ~HoverEvents() override { grid_.RemoveListener(this); }
    HoverEvents(const HoverEvents&) = delete;
    HoverEvents& operator=(const HoverEvents&) = delete;

    void MouseMove(int, int, double, double) override { hover_.MouseMove(grid_.MouseRow(), grid_.MouseCol()); }

private:
    grid::GridModel& grid_;
    HoverTooltip& hover_;
};

#pragma once

#include "platform/grid/GridModel.h"

#include <cstdint>

// The logic of the goals display control: the counted categories of batters and of pitchers,
// both fantasy systems, each with its goal as target, current value and share complete.
class GoalsDisplayPresenter {
public:
    GoalsDisplayPresenter();

    grid::GridModel& fgGoalsBatter() { return fgGoalsBatter_; }
    grid::GridModel& fgGoalsPitcher() { return fgGoalsPitcher_; }

    // Refreshes both grids; every team shows the league's goals.
    void UpdateTeam(int32_t teamNumber);
    // Fills the grid with the player type's categories (0 batters, 1 pitchers).
    static void UpdateGoals(grid::GridModel& grid, int16_t playerType);

private:
    grid::GridModel fgGoalsBatter_;
    grid::GridModel fgGoalsPitcher_;
};

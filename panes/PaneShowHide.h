#pragma once

#include "platform/grid/GridTypes.h"

#include <QString>

#include <cstdint>

namespace grid {
class GridModel;
}

// What the Top 100 pane's three views share: the display limit, the call counter that makes
// every 21st show/hide pass a full one, the stripe colour, the count of rostered players and the
// selected tab (0 "VAM", 1 "Scoring Needs", 2 "Best Remaining").
struct Top100PaneState {
    int32_t maxListed = 100;
    int32_t passCount = 0;
    grid::OleColor stripeColor = 0;
    int32_t rosteredCount = 0;
    int selectedTab = 0;
};

// The show/hide pass over one of the pane's grids ("fgRight", "fgNeeded" or "fgBest"): drafted
// players hidden and their "drafted" cell set to the drafting team (-1 undrafted), frozen ones
// hidden. A player id with the counter at 20 or less touches that player's row alone; a full pass
// (asked for, id 0, or every 21st call) passes every row, applying the display limit and, in
// baseball, the minimum at-bats and innings, then renumbers baseball ranks. The rows are coloured
// afterwards. A full pass that names a player, over a football list beyond its display limit,
// hides the rows still shown and updates that player's rows, and leaves the others, which are
// hidden already.
void UpdateGridShowHide(grid::GridModel& grid, const QString& gridName, int32_t playerId, Top100PaneState& state,
                        bool fullPass = false);

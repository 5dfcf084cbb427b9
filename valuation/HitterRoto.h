#pragma once

namespace grid {
class GridModel;
}

namespace BBCalculations {

// A roto league's hitter row: composite and rate columns and the weighted category points in Simple.
void CalcHitterRoto(grid::GridModel& grid, int row);

}  // namespace BBCalculations

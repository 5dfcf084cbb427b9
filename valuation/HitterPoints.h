#pragma once

namespace grid {
class GridModel;
}

namespace BBCalculations {

// A points league's hitter row: composite and rate columns and FP from the hitting points per unit.
void CalcHitterPoints(grid::GridModel& grid, int row);

}  // namespace BBCalculations

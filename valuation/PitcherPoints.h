#pragma once

namespace grid {
class GridModel;
}

namespace BBCalculations {

// A points league's pitcher row: rate columns and FP from the pitching points per unit.
void CalcPitcherPoints(grid::GridModel& grid, int row);

}  // namespace BBCalculations

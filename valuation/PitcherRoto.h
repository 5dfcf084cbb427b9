#pragma once

namespace grid {
class GridModel;
}

namespace BBCalculations {

// A roto league's pitcher row: rate columns and the weighted category points in Simple.
void CalcPitcherRoto(grid::GridModel& grid, int row);

}  // namespace BBCalculations

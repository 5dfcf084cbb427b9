#pragma once

#include "common/ProgramOptions.h"
#include "platform/grid/GridTypes.h"
#include "platform/runtime/Variant.h"

#include <cstdint>

namespace grid {
class GridModel;
}

namespace GuiUtility {

// The background of a percentile's tier (the valuation's tier bands); white for a value that is
// not a number or lies below the lowest band.
grid::OleColor PercentileColor(const rt::Variant& value);
// The colours of tiers 1 to 5; white for any other tier.
grid::OleColor TierColor(int16_t tier);
// Colours the visible rows from firstRow: by the "Percentile" cell from the first non-fixed
// column when gColorProjections is on, else in stripes of groupSize from firstCol (the first
// ceil(groupSize / 2) rows of each group in the stripe colour). Redraw is off meanwhile; a step
// that fails is passed over.
void ColorGridRows(grid::GridModel& grid, int16_t groupSize, int32_t firstRow, int32_t firstCol,
                   grid::OleColor stripeColor);

}  // namespace GuiUtility

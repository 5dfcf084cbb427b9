#pragma once

// Display options the helpers read; start-up sets them from the settings "ColorProjections",
// "Tooltips" and "Reserves".
extern bool gColorProjections;  // colour player grids by percentile instead of stripes
extern bool gShowTooltips;      // the player grids show their notes balloons
extern bool gShowReserves;      // a reserve slot offers the positions it may be filled as

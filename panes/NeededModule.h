#pragma once

namespace grid {
class GridModel;
}

// The positions-needed grid on any grid it is handed: per starting roster position the players
// placed in its slots by all teams, the league's open starter slots and the user's team's. Each
// row carries its position code as row data; the label may differ ("UF" shows "Flex 1").
namespace NeededModule {

// Columns, headers and one row per starting position of the league (reserve slots left out),
// counts empty.
void LoadCounts(grid::GridModel& grid);
// Fonts, colours, no border, fitted widths.
void FormatCounts(grid::GridModel& grid);
// The three counts of every row, never below 0.
void UpdateCounts(grid::GridModel& grid);

}  // namespace NeededModule

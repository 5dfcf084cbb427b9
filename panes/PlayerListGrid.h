#pragma once

#include <cstdint>
#include <functional>
#include <span>

class PlayerS;
struct ColumnIndexes;

namespace grid {
class GridModel;
}

// The grids of the search and lists panes, which hold one row per player of every player table.
namespace PlayerListGrid {

// The heading row: one fixed row and column, the narrow column 0 (40 twips), every column hidden.
void SetupHeadings(grid::GridModel& grid, std::span<const char* const> headings);
// One row appended per player of every table, in the table's display order (rows 1 on); the
// column cache points at the table while its rows are filled.
using FillRow = std::function<void(int row, const PlayerS& table, const ColumnIndexes& columns, int32_t display)>;
void AppendEveryPlayer(grid::GridModel& grid, const FillRow& fill);

}  // namespace PlayerListGrid

#pragma once

namespace grid {
class GridModel;
}

namespace xlsx {
class Worksheet;
}

// A cheat-sheet grid copied into a worksheet, cell (r, c) to sheet cell (r + 1, c + 1) as the grid
// shows it (GuiUtility::GridCellToSheet): numbers unrounded under their column's format, other cells
// as their text, in Arial 8 at the grid's widths,
// one page wide; then each edition's heading merges and colours.
namespace CheatsheetExport {

// Block titles merge over their five columns when the first two cells agree, the overall heading
// over Z1:AD1; every cell that is not white takes its fill and font colour.
void FillFootballSheet(const grid::GridModel& fg, xlsx::Worksheet& sheet);
// The five groups' titles merge over four columns (the fifth compares its first and last cell)
// and the overall heading over AA1:AE1, each merge filled like B1 in white type; colours only
// with cheat-sheet colours on; the hidden percentile column AF stays empty.
void FillBaseballSheet(const grid::GridModel& fg, xlsx::Worksheet& sheet);

}  // namespace CheatsheetExport

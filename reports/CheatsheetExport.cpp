/*
 * Copies a finished cheat-sheet grid into a worksheet, then merges headings and carries over
 * colours row by row. The paste must come first, because titles are recognised by comparing text
 * already in the sheet.
 */
#include "reports/CheatsheetExport.h"

#include "common/ProgramOptions.h"
#include "gridui/ExcelExport.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "platform/xlsx/Worksheet.h"

namespace CheatsheetExport {

namespace {

constexpr double twipsPerCharacter = 105;  // a character of the sheet's default font

// Cells first and second are compared; if they match, the merge runs from first to last.
struct MergePair {
    int first, second, last;  // sheet columns from 1
};

// The grid's 0x00BBGGRR as the sheet's 0xRRGGBB; a system colour reads as white.
uint32_t sheetColor(grid::OleColor color)
{
    // The high bit marks a system colour, whose low bits are an index and not a colour value.
    if (color & 0x80000000u)
        return 0xFFFFFF;
    // Swaps the red and blue bytes: 0x800000 becomes 0x000080.
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

uint32_t cellColor(const grid::GridModel& fg, grid::CellSetting setting, int row, int col)
{
    return sheetColor(grid::OleColor(rt::CLng(fg.Cell(setting, row, col))));
}

void pasteGrid(const grid::GridModel& fg, xlsx::Worksheet& sheet)
{
    for (int r = 0; r < fg.Rows(); ++r)
        for (int c = 0; c < fg.Cols(); ++c)
            GuiUtility::GridCellToSheet(fg, r, c, sheet, r + 1, c + 1);
    sheet.SetFont({1, 1, fg.Rows(), fg.Cols()}, QStringLiteral("Arial"), 8);
    // A hidden column is still pasted but gets width 0; a width of 1050 twips becomes 10
    // characters.
    for (int c = 0; c < fg.Cols(); ++c)
        sheet.SetColumnWidth(c + 1, fg.ColHidden(c) ? 0 : fg.ColWidth(c) / twipsPerCharacter);
    sheet.SetFitToPageWidth(true);
    sheet.SetLandscape(true);
}

// Takes a grid row from 0 and includes lastCol. White cells are passed over and get no fill.
void copyColors(const grid::GridModel& fg, xlsx::Worksheet& sheet, int row, int lastCol)
{
    for (int c = 0; c <= lastCol; ++c) {
        const uint32_t back = cellColor(fg, grid::CellSetting::BackColor, row, c);
        if (back == 0xFFFFFF)
            continue;
        const xlsx::Range cell{row + 1, c + 1, row + 1, c + 1};
        sheet.SetFill(cell, back);
        sheet.SetFontColor(cell, cellColor(fg, grid::CellSetting::ForeColor, row, c));
        // An empty black cell below the top row ends up white; in row 0 it stays black.
        if (row > 0 && fg.TextMatrix(row, c).trimmed().isEmpty() && back == 0)
            sheet.SetFill(cell, 0xFFFFFF);
    }
}

// The builders repeat a title in neighbouring cells, while a player row has a rank beside a name.
// Empty cells also match each other, hence the first test.
bool headingPair(const xlsx::Worksheet& sheet, int row, const MergePair& pair)
{
    const QString first = sheet.Text(row, pair.first);
    return !first.isEmpty() && sheet.Text(row, pair.second) == first;
}

// The baseball merge also takes B1's fill and white type.
void mergeBaseballRow(xlsx::Worksheet& sheet, const xlsx::Range& range)
{
    sheet.Merge(range);
    if (const auto fill = sheet.Format(1, 2).fill)
        sheet.SetFill(range, *fill);
    sheet.SetFontColor(range, 0xFFFFFF);
}

}  // namespace

void FillFootballSheet(const grid::GridModel& fg, xlsx::Worksheet& sheet)
{
    static const MergePair pairs[] = {{2, 3, 6}, {8, 9, 12}, {14, 15, 18}, {20, 21, 24}};
    pasteGrid(fg, sheet);
    for (int r = 0; r < fg.Rows(); ++r) {
        for (const MergePair& pair : pairs)
            if (headingPair(sheet, r + 1, pair))
                sheet.Merge({r + 1, pair.first, r + 1, pair.last});
        // Follows the merges of the same row and covers all columns, whatever the colour option
        // says.
        copyColors(fg, sheet, r, fg.Cols() - 1);
    }
    sheet.Merge({1, 26, 1, 30});
}

void FillBaseballSheet(const grid::GridModel& fg, xlsx::Worksheet& sheet)
{
    static const MergePair pairs[] = {{2, 3, 5}, {7, 8, 10}, {12, 13, 15}, {17, 18, 20}, {22, 25, 25}};
    pasteGrid(fg, sheet);
    for (int r = 0; r < fg.Rows(); ++r) {
        for (const MergePair& pair : pairs)
            if (headingPair(sheet, r + 1, pair))
                mergeBaseballRow(sheet, {r + 1, pair.first, r + 1, pair.last});
        // Stops one column short of the grid's last, which holds the hidden percentile.
        if (gColorCheatSheets)
            copyColors(fg, sheet, r, fg.Cols() - 2);
    }
    mergeBaseballRow(sheet, {1, 27, 1, 31});
    // The paste also copied the hidden percentiles, so their text is cleared here.
    for (int r = 1; r <= fg.Rows(); ++r)
        sheet.SetText(r, 32, QString());
}

}  // namespace CheatsheetExport

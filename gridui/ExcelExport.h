#pragma once

#include "platform/grid/ReportModel.h"

#include <QString>

namespace grid {
class GridModel;
}  // namespace grid

namespace xlsx {
class Workbook;
class Worksheet;
}

namespace GuiUtility {

// The grid cell (r, c) as the sheet cell (row, col), as the grid shows it: a data cell holding
// a number under a number format as that number, unrounded, under that format; a check-box
// cell as a truth value; any other as its display text.
void GridCellToSheet(const grid::GridModel& grid, int r, int c, xlsx::Worksheet& sheet, int row, int col);
// A new workbook laid out like the roster board: team names merged over their blocks, each block
// boxed, equal slot labels merged down column A, column A and rows 1 and 2 frozen; its sheet is
// named "Rosters for " and the league's name. Shown with ShowWorkbook.
void ExportRostersToExcel(const grid::GridModel& board, const QString& leagueName);
// The sheet the rosters export shows, for callers and tests that keep the workbook. A column of
// the board with a number format holds its numbers unrounded under it; one without holds texts,
// numbers rounded to two places.
void FillRosterSheet(const grid::GridModel& board, xlsx::Workbook& book, const QString& leagueName);
// Adds a last sheet named sheetName holding the report's columns whose captions do not occur in
// skipList and its records, as far as the scope takes them (ReportModel::ExportedColumns), sorted
// below the header by the column letter when one is given. An error is shown ("Error creating
// report, ...") and what was done stays; the answer is false then.
bool ReportControlToSheet(const grid::ReportModel& report, xlsx::Workbook& book, const QString& sheetName,
                          const QString& skipList, const QString& sortColumn, bool ascending,
                          grid::ReportModel::ExportScope scope);
// Saves the workbook as a new file in the data folder and opens it; a file that cannot be written
// is reported, and so is where the file is when no program opens it. True when a program opened it.
bool ShowWorkbook(const xlsx::Workbook& book, const QString& fileName = {});

}  // namespace GuiUtility

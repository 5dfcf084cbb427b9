#pragma once

class ProjectionsPresenter;

namespace xlsx {
class Workbook;
}

// The projections window's spreadsheet export: one sheet per list that holds players, in list
// order, named by the list's position code ("QB" to "IDP"; "Batter", "Pitcher"), with the header
// row and every player row, the rows the filters hide included, in the shown columns and
// "Drafted", each cell as the list shows it: numbers as number cells holding their values under
// the column's format, check boxes as truth values, texts as texts. The sheet named like the
// second list button shows first, else the first sheet.
namespace ListsWorkbook {

void Fill(ProjectionsPresenter& window, xlsx::Workbook& book);

}  // namespace ListsWorkbook

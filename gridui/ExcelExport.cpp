/*
 * Turns grids and reports into workbook sheets, saves the workbook and opens it. FillRosterSheet
 * writes the shown cells of a board into the first sheet and then merges, boxes and bolds them,
 * while ReportControlToSheet adds a sheet to the caller's workbook. Sheet rows and columns count
 * from 1 and grid ones from 0, hence the many + 1. Both report into the shared Progress();
 * ExportRostersToExcel opens a scope for it around the filling and closes it before ShowWorkbook.
 */
#include "gridui/ExcelExport.h"

#include "common/ProgramGlobals.h"
#include "common/ProgressScope.h"
#include "common/ProgressService.h"
#include "common/Shared.h"
#include "gridui/ShowDocument.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/ReportModel.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/xlsx/SheetNumberFormat.h"
#include "platform/xlsx/Workbook.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace GuiUtility {

namespace {

constexpr int32_t questionIcon = 32;

// Each formatting step of the rosters export is cosmetic: one that fails is passed over.
template <class Step>
void skippingErrors(Step step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

// Rounds a numeric text to two places and leaves other texts as they are. "12.346" becomes
// "12.35"; "12" can come out of the pattern as "12.", so a trailing point is cut off.
QString exportedText(const QString& text)
{
    if (text.isEmpty() || !rt::IsNumeric(rt::Variant(text)))
        return text;
    QString rounded = rt::Format(rt::CDbl(rt::Variant(text)), u"0.##");
    if (rounded.endsWith('.'))
        rounded.chop(1);
    return rounded;
}

// A report item as a sheet cell: the number its caption shows under the caption's format, a
// number it shows as it is, else its display text.
void itemToSheet(const grid::ReportItem& item, xlsx::Worksheet& sheet, int row, int col)
{
    if (item.shownNumber) {
        sheet.SetNumber(row, col, *item.shownNumber, item.shownPattern);
        return;
    }
    // An item with a caption but no shown number goes on to the text branch, so the sheet says
    // what the caption says and not the raw value behind it.
    if (!item.caption && item.value.isNumber()) {
        sheet.SetNumber(row, col, rt::CDbl(item.value));
        return;
    }
    if (const QString text = item.DisplayText(); !text.isEmpty())
        sheet.SetText(row, col, text);
}

// Runs of consecutive equal texts: first and last position in the exported sequence.
std::vector<std::pair<int, int>> runs(const std::vector<QString>& texts)
{
    // Only neighbours join: A, A, B, A gives (0,1), (2,2) and (3,3), so a text that returns later
    // starts a new run.
    std::vector<std::pair<int, int>> result;
    for (int i = 0; i < int(texts.size()); ++i) {
        if (!result.empty() && texts[size_t(result.back().second)] == texts[size_t(i)])
            result.back().second = i;
        else
            result.push_back({i, i});
    }
    return result;
}

}  // namespace

void GridCellToSheet(const grid::GridModel& grid, int r, int c, xlsx::Worksheet& sheet, int row, int col)
{
    // Headings and the cells of a list column go as the texts they show.
    const bool dataCell = r >= grid.FixedRows() && grid.ColComboList(c).isEmpty();
    if (dataCell && grid.ColDataType(c) == grid::DataType::Boolean) {
        sheet.SetTruth(row, col, grid.CellChecked(r, c));
        return;
    }
    // A cell that shows nothing stays blank in the sheet, even if it holds a number.
    const QString shown = grid.DisplayText(r, c);
    if (shown.isEmpty())
        return;
    if (dataCell) {
        const QString pattern = grid.ColFormat(c);
        // Both tests must hold: the cell has a number and its pattern has a sheet equivalent.
        // Otherwise the shown text is written, so the look is kept at the cost of a numeric cell.
        if (const std::optional<double> number = grid.Number(r, c); number && xlsx::SheetNumberFormat(pattern)) {
            sheet.SetNumber(row, col, *number, pattern);
            return;
        }
    }
    sheet.SetText(row, col, shown);
}

void FillRosterSheet(const grid::GridModel& board, xlsx::Workbook& book, const QString& leagueName)
{
    xlsx::Worksheet& sheet = book.Item(1);
    if (board.Rows() > 1) {
        // These lists map sheet positions to grid positions. With grid row 2 hidden, rows holds 0,
        // 1, 3, and grid row 3 lands on sheet row 3 without a gap.
        std::vector<int> rows, cols;
        for (int r = 0; r < board.Rows(); ++r)
            if (!board.RowHidden(r))
                rows.push_back(r);
        for (int c = 0; c < board.Cols(); ++c)
            if (!board.ColHidden(c))
                cols.push_back(c);

        for (size_t i = 0; i < rows.size(); ++i) {
            // Writing the cells takes the first fifth of the bar: ten rows report 0, 0.02 and so
            // on up to 0.18.
            Progress().Value(double(i) * 0.2 / double(rows.size()));
            for (size_t k = 0; k < cols.size(); ++k) {
                const int r = rows[i], c = cols[k];
                // A column without a format of its own arrives with two places at most.
                if (board.ColFormat(c).isEmpty()) {
                    const QString text = exportedText(board.TextMatrix(r, c));
                    if (!text.isEmpty())
                        sheet.SetText(int(i) + 1, int(k) + 1, text);
                } else {
                    GridCellToSheet(board, r, c, sheet, int(i) + 1, int(k) + 1);
                }
            }
        }
        const int lastRow = int(rows.size());

        // Labels merge down column A by exported rows, so hidden rows do not shift them.
        std::vector<QString> labels;
        for (int r : rows)
            labels.push_back(board.TextMatrix(r, 0));
        for (const auto& [first, last] : runs(labels)) {
            if (first == last)
                continue;
            skippingErrors([&, first = first, last = last] {
                // Ranges are first row, first column, last row, last column. A run at positions 3
                // to 5 merges sheet rows 4 to 6 of column 1.
                sheet.Merge({first + 1, 1, last + 1, 1});
                sheet.CentreDown({first + 1, 1, last + 1, 1});
            });
        }
        Progress().Value(0.6);

        std::vector<QString> teams;
        for (int c : cols)
            teams.push_back(board.TextMatrix(0, c));
        // A team's block is a run of neighbouring shown columns with the same text in grid row 0.
        // The steps for one block share one guard, so a failure drops the rest of that block's
        // layout while the other blocks still get theirs.
        for (const auto& [first, last] : runs(teams)) {
            const int firstCol = first + 1, lastCol = last + 1;
            skippingErrors([&] {
                sheet.AutoFitColumns(firstCol, lastCol);
                sheet.Merge({1, firstCol, 1, lastCol});
                sheet.CentreAcross({1, firstCol, 1, lastCol});
                // The box starts below the name row, so a sheet of one row has nothing to box.
                if (lastRow >= 2)
                    sheet.Box({2, firstCol, lastRow, lastCol});
            });
        }
        Progress().Value(0.95);
        skippingErrors([&] {
            sheet.SetBold({1, 1, std::min(3, lastRow), std::max(1, int(cols.size()))});
            sheet.SetBold({1, 1, std::min(500, lastRow), 1});
            // Names the first cell that still scrolls: the rows above 3 and the column left of 2
            // stay in place.
            sheet.FreezePanes(3, 2);
        });
    }
    Progress().Value(1);
    // A league name the format refuses leaves the sheet with its default name.
    skippingErrors([&] { book.Rename(sheet, QStringLiteral("Rosters for ") + leagueName); });
    book.Activate(sheet);
}

void ExportRostersToExcel(const grid::GridModel& board, const QString& leagueName)
{
    xlsx::Workbook book;
    {
        ProgressScope progress(Progress(), QStringLiteral("Please wait..."), false, QStringLiteral("Cancel"));
        FillRosterSheet(board, book, leagueName);
    }
    ShowWorkbook(book);
}

bool ReportControlToSheet(const grid::ReportModel& report, xlsx::Workbook& book, const QString& sheetName,
                          const QString& skipList, const QString& sortColumn, bool ascending,
                          grid::ReportModel::ExportScope scope)
{
    try {
        // The sheet is added and named before the records are counted, so an empty report leaves a
        // blank named sheet and counts as success. A refused name is an error here, unlike in the
        // rosters export.
        xlsx::Worksheet& sheet = book.Add();
        book.Rename(sheet, sheetName);
        if (report.RecordCount() == 0)
            return true;
        // Builds on the current value, so reports exported one after another push the bar on: 30
        // records at 0.5 give 0.8, and the sum stops at 1.
        Progress().Value(std::min(1.0, Progress().GetValue() + 0.01 * report.RecordCount()));
        const std::vector<int> columns = report.ExportedColumns(skipList, scope);
        // A column without a caption keeps its place with a blank heading, so the headings stay
        // above their records.
        for (size_t k = 0; k < columns.size(); ++k)
            if (const QString caption = report.Columns()[size_t(columns[k])].caption; !caption.isEmpty())
                sheet.SetText(1, int(k) + 1, caption);
        int row = 1;
        // The row moves on before each record, which keeps row 1 for the headings; a missing item
        // leaves its cell blank.
        for (int record : report.ExportedRecords(scope)) {
            ++row;
            for (size_t k = 0; k < columns.size(); ++k)
                if (const grid::ReportItem* item = report.Item(record, columns[k]))
                    itemToSheet(*item, sheet, row, int(k) + 1);
        }
        // The header row as far as it has captions.
        const int captions = std::max(1, int(columns.size()));
        sheet.SetBold({1, 1, 1, captions});
        sheet.SetUnderline({1, 1, 1, captions});
        sheet.AutoFitAllColumns();
        if (!sortColumn.isEmpty()) {
            // The column is given as a letter, so "C" means 3. A text that is no column raises an
            // error, which the handler below shows, leaving the filled sheet unsorted.
            const int col = xlsx::Worksheet::ColumnNumber(sortColumn);
            if (col < 1)
                rt::Raise(rt::errInvalidCall, QStringLiteral("The sort column \"%1\" is not valid").arg(sortColumn));
            sheet.SortRows(col, ascending);
        }
        return true;
    } catch (const rt::Error& e) {
        Shared::ShowMessage(QStringLiteral("Error creating report, the error was: ") + e.description(), 0, QString(),
                            QString(), 0, questionIcon);
        return false;
    }
}

bool ShowWorkbook(const xlsx::Workbook& book, const QString& fileName)
{
    QString path;
    try {
        path = book.SaveNew(gDataFolder, fileName);
    } catch (const rt::Error& e) {
        Shared::ShowMessage(QStringLiteral("The workbook could not be saved: ") + e.description(), 0,
                            Shared::ProgramTitle);
        return false;
    }
    // Opens the path SaveNew answered and not one built from fileName, which a caller may leave
    // empty.
    return ShowDocument(path, QStringLiteral("The workbook"));
}

}  // namespace GuiUtility

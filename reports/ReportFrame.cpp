/*
 * Sets up, fills, sorts and exports the reports of the tabbed windows. Load takes each tab through
 * Setup, PopulateGrid and SortDescending and lets an error through to its caller.
 * RepopulateAllTabs relies on the columns and sort order that Load left in the reports, and holds
 * errors back until the loop is done.
 */
#include "reports/ReportFrame.h"

#include "common/ErrorLog.h"
#include "common/Shared.h"
#include "gridui/ExcelExport.h"
#include "platform/runtime/Error.h"
#include "platform/xlsx/Workbook.h"

namespace ReportFrame {

grid::ReportColumn& AddColumn(grid::ReportModel& report, int index, const QString& heading, int width, int alignment)
{
    grid::ReportColumn& column = report.AddColumn(index, heading, width, true);
    column.alignment = alignment;
    return column;
}

void ApplyStandardSettings(grid::ReportModel& report)
{
    report.VerticalGridStyle = 4;
    report.AllowEdit = false;
    report.FocusSubItems = false;
    report.AllowColumnRemove = false;
    report.FixedRowHeight = false;
    report.Populate();
}

void SortDescending(grid::ReportModel& report, int column)
{
    report.SortOrder() = {column};
    // The lookup can answer null for a column the report lacks; the direction is then left alone.
    if (grid::ReportColumn* sorted = report.Column(column))
        sorted->sortAscending = false;
    report.Populate();
}

void FillWorkbook(xlsx::Workbook& book, const std::vector<ExportEntry>& entries, const QString& activeSheet)
{
    xlsx::Worksheet& first = book.Item(1);
    for (const ExportEntry& entry : entries)
        GuiUtility::ReportControlToSheet(*entry.report, book, entry.sheetName, entry.skipList, entry.sortColumn,
                                         entry.ascending, grid::ReportModel::ExportScope::Everything);
    // The first sheet goes only when another exists, so a workbook that received no entry keeps
    // its one sheet.
    if (book.Count() > 1)
        book.Delete(first);
    if (book.Exists(activeSheet))
        book.Activate(book.Item(activeSheet));
}

}  // namespace ReportFrame

// captions_ is declared before reports_, so its size is known when the deque makes one report per
// caption.
TabbedReportPresenter::TabbedReportPresenter(QStringList captions)
    : captions_(std::move(captions)), reports_(size_t(captions_.size()))
{
}

void TabbedReportPresenter::Load()
{
    for (int tab = 0; tab < TabCount(); ++tab) {
        Setup(tab);
        PopulateGrid(tab, captions_[tab]);
        // SortColumn is asked after Setup, since a derived Setup may set the column it returns.
        ReportFrame::SortDescending(Report(tab), SortColumn(tab));
    }
}

void TabbedReportPresenter::RepopulateAllTabs()
{
    QString failure;
    for (int tab = 0; tab < TabCount(); ++tab) {
        grid::ReportModel& report = Report(tab);
        report.DeleteAllRecords();
        try {
            PopulateGrid(tab, captions_[tab]);
        } catch (const rt::Error& error) {
            // Drops the rows added before the failure, so the tab ends up empty, not half filled.
            report.DeleteAllRecords();
            if (failure.isEmpty())
                failure = error.description();
        }
        report.Populate();
    }
    if (Changed)
        Changed();
    // Comes after Changed, so the window has refreshed its tabs before the message appears.
    if (!failure.isEmpty()) {
        Calculations::WriteErrorLog(QStringLiteral("RepopulateAllTabs: ") + failure);
        Shared::ShowMessage(failure);
    }
}

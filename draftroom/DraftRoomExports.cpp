#include "draftroom/DraftRoomExports.h"

#include "common/AppDefaultsClass.h"
#include "common/ProgressScope.h"
#include "common/ProgressService.h"
#include "gridui/ExcelExport.h"
#include "platform/grid/ReportModel.h"
#include "platform/xlsx/Workbook.h"

namespace DraftRoomExports {

void ExportRosters(const grid::GridModel& grid)
{
    GuiUtility::ExportRostersToExcel(grid, AppDefaults().leagueName());
}

void ExportRosterReport(const grid::ReportModel& report, const QString& sheetName, const QString& sortColumn,
                        const QString& fileName)
{
    xlsx::Workbook book;
    {
        ProgressScope progress(Progress(), QStringLiteral("Please wait..."), false, QStringLiteral("Cancel"));
        grid::ReportModel& sorted = const_cast<grid::ReportModel&>(report);
        const bool ascending =
            sorted.SortOrder().empty() || !report.Column(sorted.SortOrder().front())
                ? true
                : report.Column(sorted.SortOrder().front())->sortAscending;
        // The sheet holds what the window shows, in its order: teams by number, not by name, and no
        // hidden EAV$ column of a points league.
        GuiUtility::ReportControlToSheet(report, book, sheetName, QStringLiteral("playerId"), sortColumn, ascending,
                                         grid::ReportModel::ExportScope::AsShown);
        // The new book's own first sheet goes; the report's stays.
        if (book.Count() > 1 && book.Exists(QStringLiteral("Sheet1")))
            book.Delete(book.Item(QStringLiteral("Sheet1")));
        Progress().Value(1);
    }
    GuiUtility::ShowWorkbook(book, fileName);
}

}  // namespace DraftRoomExports

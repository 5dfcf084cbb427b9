#pragma once

#include <QString>

namespace grid {
class GridModel;
class ReportModel;
}  // namespace grid

// The draft room's spreadsheet exports, each into a new workbook that the desktop opens.
namespace DraftRoomExports {

// The roster board (or the draft order report's grid) as the "Rosters for " sheet of the league.
void ExportRosters(const grid::GridModel& grid);
// The roster report as the sheet "Roster Report", sorted below its header on the column letter
// (none: unsorted), the way the report's first sort entry goes, into a workbook of that file name.
void ExportRosterReport(const grid::ReportModel& report, const QString& sheetName, const QString& sortColumn,
                        const QString& fileName);

}  // namespace DraftRoomExports

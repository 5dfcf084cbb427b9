#pragma once

#include "draftroom/DraftRoomHost.h"

namespace grid {
class ReportModel;
}

// The draft room's host in the running program: the board's right-click menu and the Excel
// export of the board, on top of the defaults.
class QtDraftRoomHost : public DraftRoomHost {
public:
    void ShowPlayerMenu(PlayerMenuOwner& owner, int32_t playerId, const QString& position,
                        const QString& renameColumn) override;

    // Installs the one host of the program.
    static void Install();
    // The board (or a grid laid out like it) into a new workbook; false without a grid.
    static bool ExportRosters(const grid::GridModel* board);
    // The report into a new workbook's sheet, sorted on the column letter.
    static bool ExportReport(const grid::ReportModel& report, const QString& sheetName, const QString& sortColumn);
};

#pragma once

#include "draftroom/DraftRoomHost.h"

namespace grid {
class ReportModel;
}

// The draft room's host in the running program: the projections window's typed redraw, its
// auction values and locating, the board's right-click menu and the Excel export of the board.
class QtDraftRoomHost : public DraftRoomHost {
public:
    void RedrawProjections(int16_t playerType) override;
    void ReadAAV() override;
    void LocatePlayer(int32_t playerId) override;
    void ShowPlayerMenu(PlayerMenuOwner& owner, int32_t playerId, const QString& position,
                        const QString& renameColumn) override;

    // Installs the one host of the program.
    static void Install();
    // The board (or a grid laid out like it) into a new workbook; false without a grid.
    static bool ExportRosters(const grid::GridModel* board);
    // The report into a new workbook's sheet, sorted on the column letter.
    static bool ExportReport(const grid::ReportModel& report, const QString& sheetName, const QString& sortColumn,
                             const QString& fileName);
};

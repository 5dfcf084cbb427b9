#include "draftroom/QtDraftRoomHost.h"

#include "draftroom/DraftRoomExports.h"
#include "gridui/playermenu/PlayerPopupMenu.h"
#include "gridui/playermenu/QtPlayerMenuPopup.h"

#include <QApplication>

void QtDraftRoomHost::ShowPlayerMenu(PlayerMenuOwner& owner, int32_t playerId, const QString& position,
                                     const QString& renameColumn)
{
    QtPlayerMenuPopup popup(QApplication::activeWindow());
    GuiHelper::ShowPlayerPopupMenu(owner, popup, playerId, position, GuiHelper::extraRenameTeam, renameColumn);
}

void QtDraftRoomHost::Install()
{
    static QtDraftRoomHost host;
    SetDraftRoomHost(&host);
}

bool QtDraftRoomHost::ExportRosters(const grid::GridModel* board)
{
    if (!board)
        return false;
    DraftRoomExports::ExportRosters(*board);
    return true;
}

bool QtDraftRoomHost::ExportReport(const grid::ReportModel& report, const QString& sheetName, const QString& sortColumn)
{
    DraftRoomExports::ExportRosterReport(report, sheetName, sortColumn);
    return true;
}

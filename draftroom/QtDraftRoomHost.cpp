#include "draftroom/QtDraftRoomHost.h"

#include "draft/engine/RosterBoardWindow.h"
#include "draftroom/RosterBoardPresenter.h"

#include <QCursor>
#include <QMenu>

void QtDraftRoomHost::ShowPlayerMenu(int32_t, const QString&, const QString& renameColumn)
{
    auto* board = dynamic_cast<RosterBoardPresenter*>(RosterBoard::Window());
    if (!board)
        return;
    QMenu menu;
    QAction* rename = menu.addAction(QStringLiteral("&Rename Team"));
    if (menu.exec(QCursor::pos()) == rename)
        board->RenameTeamEntry(renameColumn);
}

void QtDraftRoomHost::Install()
{
    static QtDraftRoomHost host;
    SetDraftRoomHost(&host);
}

bool QtDraftRoomHost::ExportRosters(const grid::GridModel* board)
{
    (void)board;
    return false;
}

bool QtDraftRoomHost::ExportReport(const grid::ReportModel& report, const QString& sheetName, const QString& sortColumn)
{
    (void)report;
    (void)sheetName;
    (void)sortColumn;
    return false;
}

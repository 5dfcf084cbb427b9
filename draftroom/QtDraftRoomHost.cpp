/*
 * Passes the draft room's requests on to the projections window, the player menu and the Excel
 * exports. The projections window is looked up again at each call, so requests may come before it
 * exists. Install registers the instance that serves the overrides, while the static exports work
 * without it.
 */
#include "draftroom/QtDraftRoomHost.h"

#include "draftroom/DraftRoomExports.h"
#include "playermenu/PlayerPopupMenu.h"
#include "playermenu/QtPlayerMenuPopup.h"
#include "projections/frmProjections.h"

#include <QApplication>

namespace {

// The projections window's presenter; null before the projections workspace made its window.
ProjectionsPresenter* projections()
{
    // The cast also gives null when gProjections is null or of another type, so callers need one
    // test.
    auto* window = dynamic_cast<frmProjections*>(gProjections);
    return window ? &window->presenter() : nullptr;
}

}  // namespace

void QtDraftRoomHost::RedrawProjections(int16_t playerType)
{
    // Only the redraw falls back to the base class; ReadAAV and LocatePlayer do nothing without
    // the window.
    if (ProjectionsPresenter* presenter = projections())
        presenter->redraw(playerType);
    else
        DraftRoomHost::RedrawProjections(playerType);
}

void QtDraftRoomHost::ReadAAV()
{
    if (ProjectionsPresenter* presenter = projections())
        presenter->ReadAAV();
}

void QtDraftRoomHost::LocatePlayer(int32_t playerId)
{
    if (ProjectionsPresenter* presenter = projections())
        presenter->LocatePlayer(playerId);
}

void QtDraftRoomHost::ShowPlayerMenu(PlayerMenuOwner& owner, int32_t playerId, const QString& position,
                                     const QString& renameColumn)
{
    QtPlayerMenuPopup popup(QApplication::activeWindow());
    GuiHelper::ShowPlayerPopupMenu(owner, popup, playerId, position, GuiHelper::extraRenameTeam, renameColumn);
}

void QtDraftRoomHost::Install()
{
    // Built at the first call and kept until program exit, so the registered pointer outlives this
    // function.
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

bool QtDraftRoomHost::ExportReport(const grid::ReportModel& report, const QString& sheetName, const QString& sortColumn,
                                   const QString& fileName)
{
    DraftRoomExports::ExportRosterReport(report, sheetName, sortColumn, fileName);
    return true;
}

/*
 * Keeps one weekly-points window and connects each tab's right click to the player menu. Open
 * brings the existing window forward unless it is closing; a new one loads its presenter first and
 * then builds its tabs.
 */
#include "reports/frmPlayerWeeklyPoints.h"

#include "platform/gridview/ReportView.h"
#include "playermenu/PlayerPopupMenu.h"
#include "playermenu/QtPlayerMenuPopup.h"
#include "players/PlayerModule.h"
#include "reports/QtReportLoad.h"

// Turns null by itself when Qt deletes the window.
QPointer<frmPlayerWeeklyPoints> frmPlayerWeeklyPoints::instance_;

// The base gets a reference to presenter_ before that member is constructed, so the base
// constructor may only store it, not call it.
frmPlayerWeeklyPoints::frmPlayerWeeklyPoints(QWidget* parent)
    : QtTabbedReportWindow(QStringLiteral("Weekly Points all Players"), presenter_, parent)
{
}

frmPlayerWeeklyPoints* frmPlayerWeeklyPoints::Open()
{
    return QtReportLoad::OpenOnce<frmPlayerWeeklyPoints>(instance_, [](frmPlayerWeeklyPoints* window) {
        // Hides the last hiddenTabs tabs. This must precede the loop, because view(tab) throws
        // until the views exist.
        window->BuildTabs(window->presenter_.TabCount() - PlayerWeeklyPointsPresenter::hiddenTabs);
        for (int tab = 0; tab < window->presenter_.TabCount(); ++tab)
            connect(window->view(tab), &grid::ReportView::rowRightClicked, window,
                    [window, tab](int record) { window->showPlayerMenu(tab, record); });
    });
}

bool frmPlayerWeeklyPoints::DisplayInExcel()
{
    return ExportReports(presenter_.ExportEntries(), QStringLiteral("QB"));
}

void frmPlayerWeeklyPoints::showPlayerMenu(int tab, int record)
{
    const int32_t playerId = presenter_.PlayerIdAt(tab, record);
    QString position;
    int32_t row = -1;
    // Called for the position that the menu takes; the row is not used further.
    PlayerModule::LocatePlayerRow(playerId, position, row);
    QtPlayerMenuPopup popup(this);
    GuiHelper::ShowPlayerPopupMenu(presenter_, popup, playerId, position, -1, QString());
}

/*
 * Carries pane requests to the projections and setup windows, looked up through globals on each
 * call, so a request for an absent window is dropped.
 */
#include "panes/QtPaneHost.h"

#include "projections/frmProjections.h"
#include "shell/HourglassScope.h"
#include "shell/SetupForm.h"

namespace {

ProjectionsPresenter* projections()
{
    // Null both when there is no window and when it is of another type.
    auto* window = dynamic_cast<frmProjections*>(gProjections);
    return window ? &window->presenter() : nullptr;
}

}  // namespace

void QtPaneHost::LocatePlayer(const QString& playerId)
{
    if (ProjectionsPresenter* presenter = projections())
        presenter->LocatePlayer(playerId);
}

void QtPaneHost::LocatePlayerSelectImpact(const QString& playerId)
{
    if (ProjectionsPresenter* presenter = projections())
        presenter->LocatePlayerSelectImpact(playerId);
}

void QtPaneHost::ShowSetupGoals()
{
    if (!gSetupForm)
        return;
    HourglassScope busy;
    // The tab is chosen before Show, so the window does not first appear on another one.
    gSetupForm->JumpTabGoals();
    gSetupForm->Show();
    // In the tabbed workspace a shown window behind the projections needs raising to be seen.
    gSetupForm->BringToFront();
}

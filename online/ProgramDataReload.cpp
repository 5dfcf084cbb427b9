/*
 * Reopens the databases, then rebuilds the data and windows that depend on them.
 */
#include "online/ProgramDataReload.h"

#include "shell/MainFormPresenter.h"
#include "shell/MainModule.h"
#include "shell/ProjectionsWindow.h"

namespace ProgramDataReload {

bool Reopen()
{
    return MainModule::OpenLeagueDatabase();
}

void Rebuild()
{
    MainModule::PumpEvents();
    if (gProjections)
        gProjections->Freeze();
    MainModule::PumpEvents();
    if (gMainForm)
        gMainForm->CheckInSeasonStatus();
    // The players must be loaded before the projections window and the Top 100 pane are refreshed
    // from the new data.
    MainModule::LoadPlayers();
    if (gProjections)
        gProjections->FormInitialize(true);
    if (gMainForm)
        gMainForm->UpdateTop100();
    if (gProjections)
        gProjections->UnFreeze();
}

}  // namespace ProgramDataReload

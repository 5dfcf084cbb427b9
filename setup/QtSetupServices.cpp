#include "setup/QtSetupServices.h"

#include "setup/MainWindowMembers.h"
#include "setup/QtTeamUploadWindow.h"
#include "shell/MainModule.h"
#include "shell/ShellRecalculation.h"

SetupServices ProgramSetupServices()
{
    SetupServices services;
    services.mainWindowMember = RunMainWindowMember;
    services.loadPlayers = [] { MainModule::LoadPlayers(); };
    services.recalculate = [] { ShellRecalculation::FullRecalc(); };
    services.pumpEvents = [] { MainModule::PumpEvents(); };
    services.uploadTeam = RunTeamUploadWindow;
    return services;
}

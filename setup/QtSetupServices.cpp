/*
 * Fills a table of callbacks with the running program's functions, so that code holding the table
 * can load players, recalculate, upload or ask for a text without calling those modules directly.
 */
#include "setup/QtSetupServices.h"

#include "setup/MainWindowMembers.h"
#include "setup/QtTeamUploadWindow.h"
#include "shell/MainModule.h"
#include "shell/ShellRecalculation.h"

#include <QApplication>
#include <QInputDialog>

SetupServices ProgramSetupServices()
{
    SetupServices services;
    services.mainWindowMember = RunMainWindowMember;
    services.loadPlayers = [] { MainModule::LoadPlayers(); };
    services.recalculate = [] { ShellRecalculation::FullRecalc(); };
    services.pumpEvents = [] { MainModule::PumpEvents(); };
    services.uploadTeam = RunTeamUploadWindow;
    services.inputBox = [](const QString& prompt, const QString& title) {
        // Cancel gives an empty text, the same as confirming an empty box.
        return QInputDialog::getText(QApplication::activeWindow(), title, prompt);
    };
    return services;
}

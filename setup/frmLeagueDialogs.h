#pragma once

#include "setup/LeagueFiles.h"

class QWidget;

// The three modal league-file dialogs over their logic: "Create/Copy League", "Switch Leagues"
// and "Restore League".
namespace LeagueDialogs {

void ShowNewLeague(QWidget* owner);
void ShowSwitchLeagues(QWidget* owner, const LeagueFileServices& services);
// Asks for the backup folder first; no folder is reported and opens nothing.
void ShowRestoreLeague(QWidget* owner, const LeagueFileServices& services);

}  // namespace LeagueDialogs

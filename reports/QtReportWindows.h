#pragma once

class MdiChild;

// The main window's commands that reach the cheat sheets and the in-season reports: the two
// cheat-sheet commands of the edition, the three schedule windows, and the two spreadsheet
// exports of the active window.
namespace QtReportWindows {

void Register();
// "Export to Excel" on a window: false after "This screen can't be exported to Excel" was shown.
bool ExportActive(MdiChild* child);
// "Export Cheatsheet to Excel": only a window captioned "Cheatsheet"; failures pass quietly.
void ExportActiveCheatsheet(MdiChild* child);
// Closes the two weekly-points windows when they are open (the league setup's save).
void UnloadWeeklyWindows();

}  // namespace QtReportWindows

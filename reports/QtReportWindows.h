#pragma once

// The main window's commands that reach the cheat sheets and the in-season reports: the two
// cheat-sheet commands of the edition and the three schedule windows.
namespace QtReportWindows {

void Register();
// Closes the two weekly-points windows when they are open (the league setup's save).
void UnloadWeeklyWindows();

}  // namespace QtReportWindows

/*
 * Ties command numbers to the cheat sheets and the schedule windows. The cheat-sheet commands are
 * registered whatever the edition and choose their window when they run, while the schedule
 * commands are left out for baseball at registration. The two weekly windows can also be closed
 * from here.
 */
#include "reports/QtReportWindows.h"

#include "common/Edition.h"
#include "reports/frmCheatsheet.h"
#include "reports/frmFBCheatsheet.h"
#include "reports/frmPlayerWeeklyPoints.h"
#include "reports/frmSos.h"
#include "reports/frmWeeklyPointsFantasyTeams.h"
#include "shell/CommandRegistry.h"
#include "shell/QtWorkspace.h"

namespace QtReportWindows {

namespace {

// The flag matters to the football sheet alone; in the baseball edition both commands open the
// same sheet.
void openCheatsheet(bool condensed)
{
    if (Edition::IsBaseball())
        frmCheatsheet::Open();
    else
        frmFBCheatsheet::Open(condensed);
}

}  // namespace

void UnloadWeeklyWindows()
{
    // A null instance means there is no such window, so there is nothing to close.
    if (frmPlayerWeeklyPoints* weekly = frmPlayerWeeklyPoints::Instance())
        QtWorkspace::Close(weekly);
    if (frmWeeklyPointsFantasyTeams* teams = frmWeeklyPointsFantasyTeams::Instance())
        QtWorkspace::Close(teams);
}

void Register()
{
    CommandRegistry::Register(150, [](CommandControl&) { openCheatsheet(false); });
    CommandRegistry::Register(241, [](CommandControl&) { openCheatsheet(true); });
    if (Edition::IsBaseball())
        return;
    CommandRegistry::Register(232, [](CommandControl&) { frmSos::Open(); });
    CommandRegistry::Register(233, [](CommandControl&) { frmPlayerWeeklyPoints::Open(); });
    CommandRegistry::Register(234, [](CommandControl&) { frmWeeklyPointsFantasyTeams::Open(); });
}

}  // namespace QtReportWindows

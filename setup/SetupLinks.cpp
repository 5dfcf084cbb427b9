/*
 * Translates the name of a clicked menu link into the name of a main-window member and passes it
 * to a callback, so the setup windows need no direct tie to the main window. The upload link is
 * handled apart, through TeamPageOnline.
 */
#include "setup/SetupLinks.h"

#include "online/TeamPageOnline.h"

#include <QHash>

namespace SetupLinks {

void RunOutside(const QString& link, const SetupServices& services)
{
    // Link and member names often differ, as mnuIndividualPoints runs mnuPlayerWeekly_Click, so
    // the pairs are spelled out. Lookup is case-sensitive.
    static const QHash<QString, QString> mainMembers = {
        {QStringLiteral("mnuSos"), QStringLiteral("mnuSos_Click")},
        {QStringLiteral("mnuIndividualPoints"), QStringLiteral("mnuPlayerWeekly_Click")},
        {QStringLiteral("mnuScheduleFantasyTeams"), QStringLiteral("mnuWeeklyFantasyTeams_Click")},
        {QStringLiteral("mnuCreateNew"), QStringLiteral("ShowNewLeague")},
        {QStringLiteral("mnuSwitch"), QStringLiteral("SwitchLeaguesMenu")},
        {QStringLiteral("mnuImport"), QStringLiteral("ImportLastYearsLeagues")},
        {QStringLiteral("mnuProjections"), QStringLiteral("mnuProjections_Click")},
        {QStringLiteral("mnuMockDraft"), QStringLiteral("mnuMockDraft")},
        {QStringLiteral("mnuWebUpdate"), QStringLiteral("mnuWebUpdate_Click")},
        {QStringLiteral("mnuExpandedCheatsheets"), QStringLiteral("mnuExpandedCheatsheet_Click")},
        {QStringLiteral("mnuCondensedCheatsheets"), QStringLiteral("mnuCondensedCheatsheet_Click")},
        {QStringLiteral("mnuRosters"), QStringLiteral("mnuRosters_Click")},
        {QStringLiteral("mnuDraftIntel"), QStringLiteral("mnuDraftIntel_Click")},
        {QStringLiteral("mnuDraftAdvisor"), QStringLiteral("mnuDraftAdvisor_click")},
        {QStringLiteral("mnuDraftSummary"), QStringLiteral("mnuDraftSummary_Click")},
        {QStringLiteral("mnuMisc"), QStringLiteral("mnuSettings_Click")}};
    // "View Online" uploads the team as saved; the pages' unsaved changes stay on screen.
    if (link == QLatin1String("mnuUpload")) {
        // Handled before the lookup because this link has no table entry.
        TeamPageOnline::mnuUpload(services.uploadTeam);
        return;
    }
    // An unknown link, or services without the callback, does nothing and reports nothing.
    const auto member = mainMembers.constFind(link);
    if (member != mainMembers.constEnd() && services.mainWindowMember)
        services.mainWindowMember(*member);
}

}  // namespace SetupLinks

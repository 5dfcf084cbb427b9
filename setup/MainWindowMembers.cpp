#include "setup/MainWindowMembers.h"

#include "shell/MainFormPresenter.h"

#include <QHash>

void RunMainWindowMember(const QString& member)
{
    static const QHash<QString, int16_t> ids = {
        {QStringLiteral("mnuSos_Click"), 232},                {QStringLiteral("mnuPlayerWeekly_Click"), 233},       {QStringLiteral("mnuWeeklyFantasyTeams_Click"), 234},
        {QStringLiteral("ShowNewLeague"), 235},               {QStringLiteral("SwitchLeaguesMenu"), 148},
        {QStringLiteral("ImportLastYearsLeagues"), 236},      {QStringLiteral("mnuProjections_Click"), 149},
        {QStringLiteral("mnuMockDraft"), 218},                {QStringLiteral("mnuWebUpdate_Click"), 163},
        {QStringLiteral("mnuExpandedCheatsheet_Click"), 150}, {QStringLiteral("mnuCondensedCheatsheet_Click"), 241},
        {QStringLiteral("mnuRosters_Click"), 160},            {QStringLiteral("mnuDraftAdvisor_click"), 203},
        {QStringLiteral("mnuDraftSummary_Click"), 161},       {QStringLiteral("mnuSettings_Click"), 242},
        // The mock draft opens on its own view; its draft-intelligence view is reached from there.
        {QStringLiteral("mnuDraftIntel_Click"), 218}};
    if (gMainForm && ids.contains(member))
        gMainForm->ExecuteMenuItem(ids.value(member), false);
}

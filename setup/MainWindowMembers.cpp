/*
 * Runs a main window command by its member name, so that a caller needs no command ids. The name
 * is looked up in a fixed table and its id goes to the main form's ExecuteMenuItem; a name outside
 * the table, or a call while there is no main form, does nothing.
 */
#include "setup/MainWindowMembers.h"

#include "shell/CommandTable.h"
#include "shell/MainFormPresenter.h"

#include <QHash>

namespace {

struct MemberCommand {
    int16_t id = 0;
    // The projections toggle starts unticked, so that it always ends with the window shown and in
    // front, also when it was shown behind the setup window.
    bool clearCheckFirst = false;
};

}  // namespace

void RunMainWindowMember(const QString& member)
{
    static const QHash<QString, MemberCommand> commands = {
        {QStringLiteral("mnuSos_Click"), {232}},
        {QStringLiteral("mnuPlayerWeekly_Click"), {233}},
        {QStringLiteral("mnuWeeklyFantasyTeams_Click"), {234}},
        {QStringLiteral("ShowNewLeague"), {235}},
        {QStringLiteral("SwitchLeaguesMenu"), {148}},
        {QStringLiteral("ImportLastYearsLeagues"), {236}},
        {QStringLiteral("mnuProjections_Click"), {CommandTable::ProjectionsId, true}},
        {QStringLiteral("mnuMockDraft"), {218}},
        {QStringLiteral("mnuWebUpdate_Click"), {163}},
        {QStringLiteral("mnuExpandedCheatsheet_Click"), {150}},
        {QStringLiteral("mnuCondensedCheatsheet_Click"), {241}},
        {QStringLiteral("mnuRosters_Click"), {160}},
        {QStringLiteral("mnuDraftAdvisor_click"), {203}},
        {QStringLiteral("mnuDraftSummary_Click"), {161}},
        {QStringLiteral("mnuSettings_Click"), {242}},
        {QStringLiteral("mnuDraftIntel_Click"), {CommandTable::DraftIntelId}}};
    // The lookup is case-sensitive, so "mnuDraftAdvisor_click" is found only with its small c,
    // unlike the other names ending in "_Click".
    const auto command = commands.constFind(member);
    if (gMainForm && command != commands.constEnd())
        gMainForm->ExecuteMenuItem(command->id, command->clearCheckFirst);
}

/*
 * Holds the list, selection and Delete state behind the league switching dialog and carries out
 * its two commands. Loading resets the selection, a click sets it and decides whether Delete is
 * allowed, and both commands then act on the selected name. Opening a league goes through the
 * callbacks in services_, which are skipped when empty.
 */
#include "setup/SwitchLeaguesPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/FileSystemWrapper.h"
#include "common/MessageService.h"
#include "common/Shared.h"
#include "league/LeagueModule.h"
#include "setup/LeagueList.h"
#include "setup/SetupMessage.h"
#include "shell/HourglassScope.h"

void SwitchLeaguesPresenter::LoadDir()
{
    leagues_ = LeagueList::LoadDir();
    selected_ = -1;
    deleteEnabled_ = false;
}

void SwitchLeaguesPresenter::lstChooseLeague_Click(int index)
{
    selected_ = index;
    const QString name = index >= 0 && index < leagues_.size() ? leagues_.at(index) : QString();
    // An index outside the list gives an empty name, so Delete goes off; it also stays off for the
    // open league and the default one.
    deleteEnabled_ = !name.isEmpty() && name != AppDefaults().leagueName() && name != LeagueList::DefaultLeague;
}

void SwitchLeaguesPresenter::cmdDelete_Click()
{
    // This check also guards the at() below: the flag is on only while selected_ is a valid index.
    if (!deleteEnabled_)
        return;
    const QString name = leagues_.at(selected_);
    if (SetupMessage::Show(QStringLiteral("Are you sure you want to delete the league: ") + name,
                           SetupMessage::YesNoCancel, SetupMessage::Question) != SetupMessage::Yes)
        return;
    LeagueModule::DeleteLeague(name);
    LoadDir();
}

bool SwitchLeaguesPresenter::cmdOk_Click()
{
    if (selected_ < 0 || selected_ >= leagues_.size())
        return false;
    const QString name = leagues_.at(selected_);
    const QString path = LeagueList::DatabasePath(name);
    if (!gFileSystem.FileExists(path)) {
        // The open league stays open.
        Messages().SystemMessage(QStringLiteral("There is no league called ") + path + QStringLiteral(", sorry"),
                                 Shared::ProgramTitle);
        return false;
    }
    if (services_.pumpEvents)
        services_.pumpEvents();
    {
        const HourglassScope hourglass;
        if (services_.switchLeague)
            services_.switchLeague(path, name);
    }
    // The switch may have refused ("Already logged into"): the league open now is the one used.
    LeagueList::RememberLeague(AppDefaults().leagueName());
    return true;
}

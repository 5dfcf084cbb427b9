#include "setup/StartupChooseLeaguePresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/FileSystemWrapper.h"
#include "common/MessageService.h"
#include "common/ProgramEnd.h"
#include "common/Shared.h"
#include "league/LeagueModule.h"
#include "setup/LeagueList.h"

#include <algorithm>

void StartupChooseLeaguePresenter::LoadDir()
{
    leagues_ = LeagueList::LoadDir();
    // The league used last comes selected, the default league when it is gone: a user of another
    // league than the first would else choose it again at every start, and a quick Select opened
    // the wrong league.
    selected_ = std::max(int(leagues_.indexOf(LeagueList::LastLeague())), 0);
    deleteEnabled_ = false;
}

void StartupChooseLeaguePresenter::Click(int index)
{
    selected_ = index >= 0 && index < leagues_.size() ? index : -1;
    deleteEnabled_ = selected_ > 0;
}

void StartupChooseLeaguePresenter::Delete()
{
    if (selected_ <= 0)
        return;
    const QString name = leagues_.at(selected_);
    const int16_t answer = Shared::ShowMessage(QStringLiteral("Are you sure you want to delete ") + name + u'?', 4,
                                               Shared::ProgramTitle, {}, 0, 32);
    if (answer != 6)
        return;
    LeagueModule::DeleteLeague(name);
    LoadDir();
}

StartupChooseLeaguePresenter::Outcome StartupChooseLeaguePresenter::Select()
{
    if (selected_ < 0)
        return Outcome::Stay;
    // The defaults hold the default league from their set-up.
    if (selected_ == 0) {
        LeagueList::RememberLeague(LeagueList::DefaultLeague);
        return Outcome::Chosen;
    }
    const QString name = leagues_.at(selected_);
    const QString path = LeagueList::DatabasePath(name);
    if (!gFileSystem.FileExists(path)) {
        Messages().SystemMessage(QStringLiteral("There is no league called ") + path + QStringLiteral(", sorry"),
                                 Shared::ProgramTitle);
        ProgramEnd::EndProgram();
        return Outcome::End;
    }
    AppDefaultsClass& defaults = AppDefaults();
    defaults.setCustomDbName(path);
    defaults.setLeagueName(name);
    LeagueList::RememberLeague(name);
    return Outcome::Chosen;
}

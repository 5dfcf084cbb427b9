/*
 * Makes a new league by copying an existing one. LoadDir fills the list that selected indexes, and
 * cmdOk_Click checks the typed name, hides the dialog, copies the model league and reports the
 * outcome.
 */
#include "setup/NewLeaguePresenter.h"

#include "setup/LeagueFiles.h"
#include "setup/LeagueList.h"
#include "setup/SetupMessage.h"

void NewLeaguePresenter::LoadDir()
{
    leagues_ = LeagueList::LoadDir();
    selected = 0;
}

bool NewLeaguePresenter::cmdOk_Click()
{
    // A refused name returns before hide runs, so the user can correct it in the open dialog.
    const QString name = txtNewLeague;
    const QString problem = LeagueFiles::NameProblem(name);
    if (!problem.isEmpty()) {
        SetupMessage::Show(problem, SetupMessage::OkOnly, SetupMessage::Information);
        return false;
    }
    if (hide)
        hide();
    // Index 0, a negative index or one past the list's end falls back to the default league: with
    // three leagues, 1 and 2 pick from the list, while 0 and 3 give the default.
    const QString model = selected > 0 && selected < leagues_.size() ? leagues_.at(selected) : LeagueList::DefaultLeague;
    QString error;
    if (!LeagueFiles::CopyLeague(model, name, error)) {
        SetupMessage::Show(QStringLiteral("The league '") + name + QStringLiteral("' could not be created: ") + error,
                           SetupMessage::OkOnly, SetupMessage::Exclamation);
        return true;
    }
    SetupMessage::Show(QStringLiteral("A new league named '") + name +
                           QStringLiteral("' was created.  Use League->Switch Leagues to access it"),
                       SetupMessage::OkOnly, SetupMessage::Question);
    return true;
}

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ProgressService.h"
#include "common/QtMessageService.h"
#include "common/frmProcessing.h"
#include "draftroom/frmDraftSelector.h"
#include "league/LeagueInfo.h"
#include "shell/MainModule.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStringList>

// The start-up steps that exist so far: the edition, the message box, the data area, the instance
// lock, the databases and the league; the main window shows what was loaded and owns the
// message box and the progress window.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvantel"));
    Edition::Set(QStringLiteral(SPORT_CODE), QStringLiteral(SEASON).toInt());
    frmDraftSelector::Register();

    QtMessageService messages;
    SetMessageService(&messages);

    MainModule::InitDataArea();
    AppDefaultsClass& defaults = AppDefaults();
    defaults.lockfile();
    defaults.OpenDB();

    QStringList status;
    status << QStringLiteral("League: %1").arg(defaults.leagueName());
    if (gLeagueDb) {
        League().reload();
        QStringList teams;
        for (const TeamRef& team : League().GetFantasyTeams())
            if (team)
                teams << team->name();
        status << QStringLiteral("Teams: %1").arg(teams.join(QStringLiteral(", ")));
    }
    status << QStringLiteral("Data folder: %1").arg(defaults.dataPath());

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quorvantel"));
    auto* summary = new QLabel(status.join(u'\n'));
    summary->setMargin(24);
    summary->setWordWrap(true);
    window.setCentralWidget(summary);
    window.resize(1024, 700);
    messages.SetOwner(&window);
    frmProcessing progress(&window);
    SetProgressService(&progress.presenter());
    window.show();

    const int result = QApplication::exec();
    SetProgressService(nullptr);
    SetMessageService(nullptr);
    defaults.CloseDB();
    defaults.UnlockFile();
    return result;
}

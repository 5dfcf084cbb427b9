#include "common/DetachedProcessStarter.h"
#include "common/MyDocuments.h"
#include "common/QtMessageService.h"
#include "tools/maintenance/UpdaterPresenter.h"
#include "tools/maintenance/frmUpdater.h"

#include <QApplication>

// QuorvantelUpdater <sport code> <season> <version>: installs the build waiting in the data folder
// into this program's folder and starts it.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuorvantelUpdater"));
    QtMessageService messages;
    SetMessageService(&messages);

    DetachedProcessStarter processes;
    UpdaterPresenter presenter(QCoreApplication::applicationDirPath(), MyDocuments::GetMyDocumentsFolder(), processes);
    if (!presenter.ParseCommandLine(QCoreApplication::arguments().mid(1)))
        return 1;
    frmUpdater window(presenter);
    QObject::connect(&window, &frmUpdater::finished, &app, &QCoreApplication::quit);
    window.show();
    const int result = QApplication::exec();
    SetMessageService(nullptr);
    return result;
}

#include "apps/tolvern/ProgramWindows.h"

#include "common/AppDefaultsClass.h"
#include "common/DetachedProcessStarter.h"
#include "common/Edition.h"
#include "common/KeychainSecretStore.h"
#include "common/ProgressService.h"
#include "common/QtMessageService.h"
#include "common/UserSettingsStore.h"
#include "common/frmProcessing.h"
#include "online/QtWebViews.h"
#include "platform/xlsx/QtDocumentOpener.h"
#include "setup/frmStartupChooseLeague.h"
#include "shell/HourglassScope.h"
#include "shell/MainModule.h"
#include "shell/QtFormBackColor.h"
#include "shell/QtShellWindowFactory.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QStringList>

#include <memory>

// The program: the edition, the Qt services, then the start-up sequence up to the shown main
// window and the event loop for as long as the main window lives.
int main(int argc, char* argv[])
{
    QtWebViews::PrepareEngine();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvantel"));
    Edition::Set(QStringLiteral(SPORT_CODE), QStringLiteral(SEASON).toInt());
    MainModule::ReadSystemColours();

    KeychainSecretStore secrets;
    UserSettingsStore settings;
    SetSettingsStore(&settings);
    QtMessageService messages;
    QtDocumentOpener documents;
    SetMessageService(&messages);
    HourglassScope::SetPointerSwitch([](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });

    QtShellWindowFactory windows;
    DetachedProcessStarter processes;
    RegisterProgramWindows(processes, QApplication::applicationFilePath());
    std::unique_ptr<frmMain> mainForm;
    std::unique_ptr<frmProcessing> progress;

    StartupServices services;
    services.commandLine = QApplication::arguments().mid(1).join(u' ');
    services.programFolder = QApplication::applicationDirPath();
    services.programFile = QApplication::applicationFilePath();
    services.processes = &processes;
    services.windows = &windows;
    services.chooseLeague = [] {
        frmStartupChooseLeague chooser;
        chooser.LoadDir();
        return chooser.Choose();
    };
    services.createMainForm = [&] {
        mainForm = std::make_unique<frmMain>(&windows, services.programFolder);
        messages.SetOwner(mainForm.get());
        progress = std::make_unique<frmProcessing>(mainForm.get());
        SetProgressService(&progress->presenter());
    };
    services.showMainForm = [&] {
        mainForm->presenter().Load();
        mainForm->show();
    };

    int result = 0;
    if (MainModule::Main(services))
        result = QApplication::exec();
    SetProgressService(nullptr);
    progress.reset();
    mainForm.reset();
    SetMessageService(nullptr);
    AppDefaultsClass& defaults = AppDefaults();
    defaults.CloseDB();
    defaults.UnlockFile();
    SetSettingsStore(nullptr);
    return result;
}

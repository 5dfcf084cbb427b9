/*
 * Builds the services as locals, puts them in the program-wide slots, and gives MainModule::Main a
 * set of callbacks that create, show and discard the main window. If the start succeeds, the event
 * loop runs; afterwards the windows go first and the services they use are unhooked around them.
 * The callbacks capture the locals by reference, so they are valid only until RunProgram returns.
 */
#include "apps/tolvern/ProgramRun.h"

#include "apps/tolvern/ProgramApplication.h"
#include "apps/tolvern/ProgramWindows.h"

#include "common/DetachedProcessStarter.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/KeychainSecretStore.h"
#include "common/MessageService.h"
#include "common/ProgramEnd.h"
#include "common/ProgressService.h"
#include "common/QtMessageService.h"
#include "common/Shared.h"
#include "common/UserSettingsStore.h"
#include "common/frmProcessing.h"
#include "gridui/QuickDraft.h"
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

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>

int RunProgram(int argc, char* argv[], const QString& sport, int season, const ProgramRunOptions& options)
{
    QtWebViews::PrepareEngine();
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvantel"));
    Edition::Set(sport, season);
    MainModule::ReadSystemColours();

    KeychainSecretStore secrets;
    UserSettingsStore settings;
    SetSettingsStore(&settings);
    QtMessageService messages;
    QtDocumentOpener documents;
    SetMessageService(&messages);
    // Qt keeps override cursors on a stack, so each switch to busy needs one switch back: after
    // two busy calls and one release the wait cursor still shows.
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
    // The program's own path is dropped and the rest joined with single spaces, so the bounds of
    // quoted arguments are lost: "a" and "b c" arrive as "a b c".
    services.commandLine = QApplication::arguments().mid(1).join(u' ');
    services.programFolder = options.programFolder.isEmpty() ? QApplication::applicationDirPath() : options.programFolder;
    services.programFile = QApplication::applicationFilePath();
    services.processes = &processes;
    services.windows = &windows;
    services.chooseLeague = [] {
        frmStartupChooseLeague chooser;
        chooser.LoadDir();
        return chooser.Choose();
    };
    // Has to run before showMainForm, which uses mainForm without a check. The progress window is
    // built on the main form, so it comes second.
    services.createMainForm = [&] {
        mainForm = std::make_unique<frmMain>(&windows, services.programFolder);
        messages.SetOwner(mainForm.get());
        progress = std::make_unique<frmProcessing>(mainForm.get());
        mainForm->FollowProgress(*progress);
        SetProgressService(&progress->presenter());
    };
    services.showMainForm = [&] {
        mainForm->presenter().Load();
        mainForm->show();
    };
    // The message owner and the progress service are cleared before the objects they point to are
    // destroyed. The progress window goes before the form it was built on.
    services.discardMainForm = [&] {
        messages.SetOwner(nullptr);
        SetProgressService(nullptr);
        progress.reset();
        mainForm.reset();
        // The quick-draft box of the setup window that goes.
        GuiUtility::SetQuickDraftSetup(nullptr);
        windows.DiscardWindows();
    };

    // A fatal message ends the event loop (and with it the program) with status 1; before the
    // loop runs, the start returns and the program ends the same way.
    ProgramEnd::SetHandler([] { QCoreApplication::exit(EXIT_FAILURE); });

    int result = EXIT_SUCCESS;
    try {
        // QCoreApplication::exit does nothing while no loop runs, so a fatal message during the
        // start would be lost without the check of ExitStatus, and the loop would begin anyway.
        if (MainModule::Main(services) && ProgramEnd::ExitStatus() == EXIT_SUCCESS) {
            if (options.shown && mainForm)
                options.shown(*mainForm);
            result = QApplication::exec();
        }
    } catch (const std::exception& error) {
        // The last net: whatever no step reported is reported here, and the program ends.
        const QString text = QStringLiteral("The program cannot go on: ") + QString::fromLocal8Bit(error.what());
        // The log records the fault being handled.
        Calculations::WriteErrorLog(text);
        Messages().SystemMessage(text, Shared::ProgramTitle);
        result = EXIT_FAILURE;
    }
    // The progress service is unhooked before its window is destroyed, and the message and
    // settings services stay in place while the main form is torn down.
    SetProgressService(nullptr);
    progress.reset();
    mainForm.reset();
    SetMessageService(nullptr);
    MainModule::RunEnded();
    SetSettingsStore(nullptr);
    // The worse status wins: a loop that returned 0 with an ExitStatus of 1 gives 1.
    return std::max(result, ProgramEnd::ExitStatus());
}

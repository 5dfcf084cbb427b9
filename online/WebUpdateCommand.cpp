#include "online/WebUpdateCommand.h"

#include "common/AppDefaultsClass.h"
#include "common/DatabaseSettings.h"
#include "common/MessageService.h"
#include "common/Shared.h"
#include "link/Comm.h"
#include "shell/MainFormPresenter.h"
#include "shell/ProjectionsWindow.h"
#include "shell/SetupForm.h"
#include "shell/ShellStatusBar.h"

namespace WebUpdateCommand {

namespace {

// The status bar's first pane, where the database date shows.
constexpr int databasePane = 223;

}  // namespace

QString StatusText()
{
    return QStringLiteral("Database version: ") + QString::number(gDbVersion) + QStringLiteral("   Updated on ") +
           gDatabaseSettings.GetDatbaseDate();
}

void mnuWebUpdate_Click(const std::function<void()>& runWindow)
{
    if (Comm::IsLinkRunning()) {
        Shared::ShowMessage(QStringLiteral("Please exit the Yahoo Link before running Web Update"), 0, Shared::ProgramTitle, {}, 0,
                            Shared::vbQuestion);
        return;
    }
    if (AppDefaults().OtherInstanceRunning()) {
        Messages().SystemMessage(QStringLiteral("Please exit all other instances of Quorvantel software before doing web update"),
                                 Shared::ProgramTitle);
        return;
    }
    bool cancel = false;
    if (gProjections)
        gProjections->CheckSaveChanges(cancel);
    if (!cancel) {
        if (gSetupForm && gSetupForm->IsVisible())
            gSetupForm->Hide();
        runWindow();
    }
    // In the database pane only: a text over the whole bar would hide the draft's panes.
    StatusBar().SetPaneText(databasePane, StatusText());
}

}  // namespace WebUpdateCommand

/*
 * Opens the draft summary for its command, or brings the open one to the front. Register picks the
 * baseball or football window once, at registration, and Run creates it through that factory,
 * places it in the workspace, builds it and shows it. Run tests gDraftSummary again after building
 * and after pumping events, because either can close the window.
 */
#include "summaries/QtDraftSummaryCommand.h"

#include "common/Edition.h"
#include "draft/RosterBoardWindow.h"
#include "shell/CommandRegistry.h"
#include "shell/DraftSummaryWindow.h"
#include "shell/HourglassScope.h"
#include "shell/MainModule.h"
#include "shell/QtWindowFactories.h"
#include "summaries/frmDraftSummary.h"
#include "summaries/frmFBDraftSummary.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

namespace QtDraftSummaryCommand {

namespace {

constexpr int kDraftSummaryCommand = 161;

template <class Window>
CreatedWindow<DraftSummaryWindow> create()
{
    // The same object is returned twice, as the widget the workspace takes and as the
    // DraftSummaryWindow that Run drives.
    auto* window = new Window;
    return {window, window};
}

// The tabbed workspace of the main window; null while there is none.
QMdiArea* mainWorkspace()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(widget))
            if (auto* area = qobject_cast<QMdiArea*>(main->centralWidget()))
                return area;
    return nullptr;
}

}  // namespace

void Register()
{
    QtWindowFactories::SetDraftSummary(Edition::IsBaseball() ? &create<frmDraftSummary> : &create<frmFBDraftSummary>);
    CommandRegistry::Register(kDraftSummaryCommand, [](CommandControl&) { Run(); });
}

void Run()
{
    const HourglassScope hourglass;
    if (!gDraftSummary) {
        const QtWindowFactories::DraftSummaryFactory& factory = QtWindowFactories::DraftSummary();
        if (!factory)
            return;
        const CreatedWindow<DraftSummaryWindow> created = factory();
        if (QMdiArea* workspace = mainWorkspace())
            workspace->addSubWindow(created.widget);
        // Set before Setup, so that a window closing itself during the build can be noticed by the
        // test that follows.
        gDraftSummary = created.window;
        // The first computation in Setup reads the roster board, so a hidden one is created and
        // updated beforehand.
        if (!RosterBoard::Exists()) {
            RosterBoardWindow& board = RosterBoard::CreateHidden();
            board.SetVisible(false);
            board.Update();
        }
        gDraftSummary->Setup();
        // A window whose build failed has closed itself.
        if (!gDraftSummary)
            return;
        gDraftSummary->LeftSubtotals();
        gDraftSummary->Maximize();
        MainModule::PumpEvents();
        // A close, a draft clear or a league switch waiting in the pump unloads the summary.
        if (!gDraftSummary)
            return;
    }
    gDraftSummary->Show();
    gDraftSummary->BringToFront();
    MainModule::PumpEvents();
}

}  // namespace QtDraftSummaryCommand

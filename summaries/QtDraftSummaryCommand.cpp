#include "summaries/QtDraftSummaryCommand.h"

#include "common/Edition.h"
#include "draft/engine/RosterBoardWindow.h"
#include "shell/CommandRegistry.h"
#include "shell/DraftSummaryWindow.h"
#include "shell/QtWindowFactories.h"
#include "summaries/frmDraftSummary.h"
#include "summaries/frmFBDraftSummary.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace QtDraftSummaryCommand {

namespace {

constexpr int kDraftSummaryCommand = 161;

template <class Window>
CreatedWindow<DraftSummaryWindow> create()
{
    auto* window = new Window;
    return {window, window};
}

// Restores the pointer also when a step fails.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

void Register(QMdiArea* workspace)
{
    QtWindowFactories::SetDraftSummary(Edition::IsBaseball() ? &create<frmDraftSummary> : &create<frmFBDraftSummary>);
    QPointer<QMdiArea> area(workspace);
    CommandRegistry::Register(kDraftSummaryCommand, [area](CommandControl&) { Run(area); });
}

void Run(QMdiArea* workspace)
{
    const WaitCursor wait;
    if (!gDraftSummary) {
        const QtWindowFactories::DraftSummaryFactory& factory = QtWindowFactories::DraftSummary();
        if (!factory)
            return;
        const CreatedWindow<DraftSummaryWindow> created = factory();
        if (workspace)
            workspace->addSubWindow(created.widget);
        gDraftSummary = created.window;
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
        QApplication::processEvents();
    }
    gDraftSummary->Show();
    gDraftSummary->BringToFront();
    QApplication::processEvents();
}

}  // namespace QtDraftSummaryCommand

#include "apps/tolvern/ProgramWindows.h"

#include "../shell/ui/MainWindowFixture.h"
#include "online/QtWebViews.h"
#include "shell/CommandRegistry.h"
#include "shell/ProjectionsWindow.h"
#include "support/WaitFor.h"

#include <QDialog>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

enum class Opens { InWorkspace, Dialog, Pane };

struct WindowCommand {
    const char* menu;
    const char* item;
    Opens opens;
};

// Every window the program's commands open in the football edition.
const WindowCommand windowCommands[] = {
    {"&League", "&League Setup", Opens::InWorkspace},
    {"&Draft", "&Rosters", Opens::InWorkspace},
    {"&Draft", "&Draft Summary", Opens::InWorkspace},
    {"&Draft", "Draft &Advisor", Opens::InWorkspace},
    {"&Draft", "&Mock Draft", Opens::InWorkspace},
    {"&Schedule", "&Strength of Schedule", Opens::InWorkspace},
    {"&Schedule", "&Individual Weekly Points", Opens::InWorkspace},
    {"&Schedule", "&Fantasy Team Weekly Points", Opens::InWorkspace},
    {"&Reporting", "&Expanded Cheatsheet", Opens::InWorkspace},
    {"&Reporting", "C&ondensed Cheatsheet", Opens::InWorkspace},
    {"&Reporting", "Rosters - &Fantasy Teams", Opens::InWorkspace},
    {"&Reporting", "Rosters - &Drafting Report", Opens::InWorkspace},
    {"&Reporting", "&Rosters - Draft Order by Round", Opens::InWorkspace},
    {"&Online", "Latest &Projection Updates", Opens::InWorkspace},
    {"&Player", "&Player Search", Opens::Pane},
    {"&League", "&Create/Copy League", Opens::Dialog},
    {"&League", "&Switch Leagues", Opens::Dialog},
    {"&League", "Program Se&ttings", Opens::Dialog},
    {"&Player", "&Add Player", Opens::Dialog},
    {"&Online", "&Web Update", Opens::Dialog},
    {"&Online", "&Upload My Team", Opens::Dialog},
    {"&Online", "Upload League to RTSports", Opens::Dialog},
    {"&Help", "&Tip Of The Day", Opens::Dialog},
    {"&Help", "&About Quorvantel", Opens::Dialog},
};

// The main window on the demo league with every subsystem's windows registered, as the program
// starts.
class ProgramWindowsTest : public MainWindowFixture {
protected:
    static void SetUpTestSuite()
    {
        QtWebViews::PrepareEngine();
        MainWindowFixture::SetUpTestSuite();
    }
    void SetUp() override
    {
        RegisterProgramWindows(processes, services.programFile);
        MainWindowFixture::SetUp();
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        CommandRegistry::Clear();
    }

    QMdiArea* workspace() const { return window->findChild<QMdiArea*>(); }

    // Runs the command; a dialog it opens is seen and closed as the user's Escape does.
    bool open(const WindowCommand& command)
    {
        QAction* action = menuAction(window->menuBar(), command.menu, command.item);
        if (!action || !action->isEnabled())
            return false;
        const int before = visibleChildren();
        bool dialogShown = false;
        QTimer closer;
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                dialogShown = true;
                if (auto* box = qobject_cast<QDialog*>(modal))
                    box->reject();
                else
                    modal->close();
            }
        });
        closer.start();
        action->trigger();
        closer.stop();
        switch (command.opens) {
        case Opens::Dialog:
            return dialogShown;
        case Opens::Pane:
            return paneShown();
        case Opens::InWorkspace:
            return WaitFor([&] { return visibleChildren() > before; });
        }
        return false;
    }
    bool paneShown() const
    {
        for (QDockWidget* dock : window->findChildren<QDockWidget*>())
            if (dock->windowTitle() == QLatin1String("Search") && dock->isVisible())
                return true;
        return false;
    }
    int visibleChildren() const
    {
        int shown = 0;
        for (QMdiSubWindow* child : workspace()->subWindowList())
            shown += child->isVisible() ? 1 : 0;
        return shown;
    }

    // Closes every child window of the workspace but the projections, as the user's close boxes do.
    void closeChildren()
    {
        for (QMdiSubWindow* child : workspace()->subWindowList())
            if (child->widget() && !dynamic_cast<ProjectionsWindow*>(child->widget()))
                child->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The column chooser of the projections window, used once.
    void chooseColumns()
    {
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("Choose Columns") && button->isVisible()) {
                button->click();
                return;
            }
        ADD_FAILURE() << "no Choose Columns button";
    }
};

TEST_F(ProgramWindowsTest, EveryWindowOpensAndClosesAndTheMainWindowThenEndsWithTheOthersOpen)
{
    closeChildren();
    for (const WindowCommand& command : windowCommands) {
        SCOPED_TRACE(command.item);
        EXPECT_TRUE(open(command));
        closeChildren();
    }
    menuAction(window->menuBar(), "&Player", "&Player Search")->trigger();
    chooseColumns();

    // The end as File > Exit has it: every window open, the chooser used.
    for (const WindowCommand& command : windowCommands)
        if (command.opens != Opens::Dialog) {
            SCOPED_TRACE(command.item);
            EXPECT_TRUE(open(command));
        }
    chooseColumns();
    QPointer<QWidget> child = workspace()->subWindowList().last();
    window.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(child);
}

}  // namespace

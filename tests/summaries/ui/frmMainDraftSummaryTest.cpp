/*
 * Drives the draft summary window through a real main form: the fixture starts the demo league,
 * the Draft menu or the command itself opens the summary, and the tests look at the window that
 * results. The tests and the program share the globals gDraftSummary and gDebugWord, so a test
 * that changes the word puts it back and TearDown unloads a summary left open. The form's
 * callbacks are set before the start, and the teardown closes the summary before the form that
 * holds it.
 */
#include "shell/StartupFixture.h"

#include "common/ProgramGlobals.h"
#include "draft/RosterBoardWindow.h"
#include "shell/CommandRegistry.h"
#include "shell/DraftSummaryWindow.h"
#include "shell/frmMain.h"
#include "shell/QtShellWindowFactory.h"
#include "summaries/frmFBDraftSummary.h"
#include "summaries/QtDraftSummaryCommand.h"
#include "support/WidgetApplication.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

// The started football demo league with the summary command registered as the program does.
class frmMainDraftSummaryTest : public StartupFixture {
protected:
    static void SetUpTestSuite() { EnsureWidgetApplication(); }

    void SetUp() override
    {
        StartupFixture::SetUp();
        QtDraftSummaryCommand::Register();
        services.windows = &windows;
        // The form belongs to the fixture, so the tests can reach its menu and TearDown decides
        // when it is destroyed.
        services.createMainForm = [this] { window = std::make_unique<frmMain>(&windows, services.programFolder); };
        services.showMainForm = [this] {
            window->presenter().Load();
            window->resize(1500, 950);
            window->show();
        };
        // A fatal failure here skips the test body, but TearDown still runs, which is why that
        // checks gDraftSummary before using it.
        ASSERT_TRUE(start());
        QApplication::processEvents();
    }
    void TearDown() override
    {
        if (gDraftSummary)
            gDraftSummary->Unload();
        QApplication::processEvents();
        window.reset();
        CommandRegistry::Clear();
        RosterBoard::Unload();
        StartupFixture::TearDown();
    }

    // Finds the item by its exact text, ampersands included; null when the menu or the item is not
    // there.
    QAction* draftSummaryItem()
    {
        for (QAction* menu : window->menuBar()->actions())
            if (menu->text() == QLatin1String("&Draft"))
                for (QAction* item : menu->menu()->actions())
                    if (item->text() == QLatin1String("&Draft Summary"))
                        return item;
        return nullptr;
    }

    QtShellWindowFactory windows;
    std::unique_ptr<frmMain> window;
};

TEST_F(frmMainDraftSummaryTest, TheDraftMenuOpensTheSummaryInTheWorkspace)
{
    window->presenter().RefreshCommandStates();
    QAction* item = draftSummaryItem();
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    QApplication::processEvents();
    auto* summary = dynamic_cast<frmFBDraftSummary*>(gDraftSummary);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->presenter().fgTop().Rows(), 13);
    auto* area = window->findChild<QMdiArea*>();
    ASSERT_TRUE(area);
    // The workspace wraps the form in a QMdiSubWindow, so the wrapped widget is what gets
    // compared. With no active window the comparison fails instead of reading through null.
    EXPECT_EQ(area->activeSubWindow() ? area->activeSubWindow()->widget() : nullptr, summary);
    // A picture is saved just when the variable names a folder; an ordinary run writes nothing.
    const QString folder = qEnvironmentVariable("SUMMARY_SHOT");
    if (!folder.isEmpty())
        window->grab().save(folder + QStringLiteral("/main-FB.png"));
    item->trigger();
    QApplication::processEvents();
    EXPECT_EQ(gDraftSummary, summary) << "brought back, not made again";
}

// The command lets pending events run through the program's pump: a close queued while the
// summary is built (a click during the hourglass) unloads it there, and the command uses it no
// more; with "nodoevents" nothing queued runs inside the command.
TEST_F(frmMainDraftSummaryTest, EventsQueuedWhileTheSummaryOpensRunThroughTheProgramsPump)
{
    bool ran = false;
    // A zero timer fires when events are next processed, so the flag can be set before Run returns
    // only if Run processes events itself.
    QTimer::singleShot(0, [&ran] {
        ran = true;
        if (gDraftSummary)
            gDraftSummary->Unload();
    });
    QtDraftSummaryCommand::Run();
    EXPECT_TRUE(ran);
    EXPECT_EQ(gDraftSummary, nullptr);
    QApplication::processEvents();

    const QString word = gDebugWord;
    gDebugWord = QStringLiteral("nodoevents");
    ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    QtDraftSummaryCommand::Run();
    EXPECT_FALSE(ran);
    EXPECT_NE(gDraftSummary, nullptr);
    gDebugWord = word;
    // The held-back timer is still queued and fires here: the word delays events and does not lose
    // them.
    QApplication::processEvents();
    EXPECT_TRUE(ran);
}

}  // namespace

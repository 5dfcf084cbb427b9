#include "apps/tolvern/ProgramWindows.h"

#include "../shell/ui/MainWindowFixture.h"
#include "common/GenericDb.h"
#include "draft/DraftPicks.h"
#include "draft/RosterBoardGrid.h"
#include "gridui/QuickDraftSetup.h"
#include "online/QtWebBrowser.h"
#include "online/QtWebViews.h"
#include "platform/database/Database.h"
#include "platform/database/Recordset.h"
#include "platform/gridview/GridView.h"
#include "platform/runtime/Convert.h"
#include "projections/frmProjections.h"
#include "shell/CommandRegistry.h"
#include "shell/ProjectionsWindow.h"
#include "shell/SetupForm.h"
#include "support/WaitFor.h"

#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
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
        QtWebBrowser::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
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

// Every child window fills the workspace's page whatever opened it and in whatever order, also
// the board opened again after it was unloaded (a restart, a league switch, a setup's Finish,
// Draft Clear) while it stood behind another tab: the place it kept then is only its normal
// place. A click on any tab then shows that window whole.
TEST_F(ProgramWindowsTest, EveryChildFillsTheWorkspaceWhateverOpenedItAndInWhateverOrder)
{
    // What those commands and the start do to the board: a new one, hidden, in place of the old.
    const auto reloadBoard = [] {
        RosterBoard::Unload();
        RosterBoard::CreateHidden().Update();
    };
    const QString unload = QStringLiteral("unload the board");
    const QString closeFront = QStringLiteral("close the tab in front");
    const struct {
        const char* trigger;
        std::vector<QString> steps;
    } orders[] = {
        {"a restart", {"Rosters"}},
        {"Draft Clear", {"Rosters", "Draft Advisor", unload, "Rosters"}},
        {"a closed setup tab", {"League Setup", "Rosters", "League Setup", closeFront, unload, "Rosters"}},
        {"a setup's Finish", {"Mock Draft", "Rosters", "tab Projections", unload, "League Setup", "Draft Advisor", "Rosters"}},
        {"a league switch", {"Draft Advisor", "Rosters", "Mock Draft", unload, "tab Projections", "Rosters", "Mock Draft"}},
    };
    const std::map<QString, std::pair<QString, QString>> commands = {
        {"Rosters", {"&Draft", "&Rosters"}},
        {"Draft Advisor", {"&Draft", "Draft &Advisor"}},
        {"Mock Draft", {"&Draft", "&Mock Draft"}},
        {"League Setup", {"&League", "&League Setup"}},
    };
    auto* tabs = workspace()->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(tabs, nullptr);
    const auto clickTab = [&](QMdiSubWindow* child) {
        tabs->setCurrentIndex(int(workspace()->subWindowList(QMdiArea::CreationOrder).indexOf(child)));
        QApplication::processEvents();
    };
    // The window in front fills the page (one that cannot shrink to a small screen's page covers it
    // and the page scrolls); the others stand behind it.
    const auto frontFillsThePage = [&] {
        QMdiSubWindow* front = workspace()->activeSubWindow();
        if (!front)
            return std::string("no window in front");
        const QRect page = workspace()->viewport()->rect();
        const QRect place = front->geometry();
        if (!front->isMaximized() || place.topLeft() != page.topLeft() || place.width() < page.width() ||
            place.height() < page.height())
            return front->windowTitle().toStdString() + " stands at " + std::to_string(front->width()) + "x" +
                   std::to_string(front->height());
        return std::string();
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.trigger);
        // The place the board had as a small frame behind another tab when it was last unloaded.
        for (const auto& [key, twips] : {std::pair{"left", 150}, {"top", 150}, {"width", 6000}, {"height", 3300}})
            settings.SaveSetting("Quorvantel", "frmDraftSelector", key, QString::number(twips));
        for (const QString& step : order.steps) {
            SCOPED_TRACE(step.toStdString());
            if (step == unload) {
                reloadBoard();
            } else if (step == closeFront) {
                emit tabs->tabCloseRequested(tabs->currentIndex());
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            } else if (step.startsWith(QLatin1String("tab "))) {
                for (QMdiSubWindow* child : workspace()->subWindowList())
                    if (child->isVisible() && child->windowTitle() == step.mid(4))
                        clickTab(child);
            } else {
                const auto& [menu, item] = commands.at(step);
                QAction* action = menuAction(window->menuBar(), menu, item);
                ASSERT_TRUE(action && action->isEnabled());
                action->trigger();
            }
            QApplication::processEvents();
            EXPECT_EQ(frontFillsThePage(), "");
        }
        for (QMdiSubWindow* child : workspace()->subWindowList(QMdiArea::CreationOrder)) {
            if (!child->isVisible())
                continue;
            clickTab(child);
            EXPECT_EQ(workspace()->activeSubWindow(), child);
            EXPECT_EQ(frontFillsThePage(), "") << "its tab clicked";
        }
        closeChildren();
        reloadBoard();
    }
}

// The view of the grid among the main window's children.
grid::GridView* viewOf(QWidget* window, const grid::GridModel& grid)
{
    for (grid::GridView* view : window->findChildren<grid::GridView*>())
        if (view->hasGrid() && &view->grid() == &grid)
            return view;
    return nullptr;
}

// A right click on a cell of the grid's body, choosing the player menu's entry of that caption.
void chooseFromCellMenu(grid::GridView& view, int row, int col, const QString& entry)
{
    QWidget* cells = view.body()->viewport();
    const QPoint at = view.body()->visualRect(view.body()->model()->index(row, col)).center();
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            if (action->text() == entry) {
                menu->setActiveAction(action);
                chosen = true;
            }
        QKeyEvent enter(QEvent::KeyPress, chosen ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(menu, &enter);
    });
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, at, cells->mapToGlobal(at), Qt::RightButton,
                          type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(cells, &click);
    }
    QApplication::processEvents();
    EXPECT_TRUE(chosen) << entry.toStdString();
    // The offscreen platform leaves the window inactive when a menu closes; a desktop gives it
    // back its focus.
    if (!view.window()->isActiveWindow()) {
        view.window()->activateWindow();
        WaitFor([&] { return view.window()->isActiveWindow(); });
    }
}

// The board's player menu, with the board in front: "Locate Projections" brings the projections to
// the front, the player's row the top row of his list in view; "Rename Team" opens the editor on
// the team's name, which takes what is typed.
TEST_F(ProgramWindowsTest, TheBoardsPlayerMenuLocatesThePlayerInFrontAndRenamesTheTeam)
{
    window->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return window->isActiveWindow(); }));
    const int32_t quarterback = PlayerModule::PlayerTable(0).GetPlayerId(30);
    // The pick as the engine makes it, without its cost question.
    const QScopedValueRollback<bool> noCostPopup(gPopupCost, false);
    menuAction(window->menuBar(), "&Draft", "&Rosters")->trigger();
    QApplication::processEvents();
    grid::GridModel& board = RosterBoard::Window()->fg();
    int slot = 3;
    while (board.TextMatrix(slot, 0) != QLatin1String("QB"))
        ++slot;
    QString label = board.TextMatrix(slot, 0);
    ASSERT_TRUE(DraftModule::DraftPlayer(nullptr, slot, 1, label, quarterback, -1, 10, false, QString()));
    QApplication::processEvents();
    grid::GridView* boardView = viewOf(window.get(), board);
    ASSERT_NE(boardView, nullptr);
    ASSERT_TRUE(boardView->isVisible());
    const int nameCol = DraftModule::GetRosterCol(1, DraftModule::fieldPlayer);

    chooseFromCellMenu(*boardView, slot, nameCol, QStringLiteral("&Locate Projections"));
    ASSERT_NE(workspace()->activeSubWindow(), nullptr);
    EXPECT_NE(dynamic_cast<ProjectionsWindow*>(workspace()->activeSubWindow()->widget()), nullptr)
        << workspace()->activeSubWindow()->windowTitle().toStdString();
    ProjectionsPresenter& projections = dynamic_cast<frmProjections*>(gProjections)->presenter();
    grid::GridView* listView = viewOf(window.get(), projections.PlayerGrid(0));
    ASSERT_NE(listView, nullptr);
    EXPECT_TRUE(listView->isVisible());
    // His row is the top row; hidden while Hide Drafted is on, the next row shown stands there.
    int row = projections.FindPlayerRow(0, quarterback);
    EXPECT_EQ(projections.PlayerGrid(0).TopRow(), row);
    while (projections.PlayerGrid(0).RowHidden(row))
        ++row;
    EXPECT_EQ(listView->body()->rowAt(listView->body()->rowHeight(0) + 1), row);

    // The board in front again.
    menuAction(window->menuBar(), "&Draft", "&Rosters")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(boardView->isVisible());

    chooseFromCellMenu(*boardView, slot, nameCol, QStringLiteral("&Rename Team"));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "an editor has the keyboard";
    ASSERT_TRUE(boardView->isAncestorOf(editor));
    EXPECT_EQ(editor->selectedText(), board.TextMatrix(0, nameCol)) << "the name to type over";
    for (const QChar c : QStringLiteral("Sharks")) {
        QKeyEvent key(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &key);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QApplication::processEvents();
    EXPECT_EQ(board.TextMatrix(0, nameCol), "Sharks");
    EXPECT_EQ(rt::CStr(GenericDb::QueryValue(gLeagueDb, "select name from Teams where teamNumber = 1")), "Sharks");
}

// League > Restore Leagues with changes in the setup window: the chooser starts at the desktop
// (the home folder where there is none); after the season check the main window's closing check
// asks about the setup, while the league is still open; the restored files are put in place and
// the program ends through the main window's delayed end (placement stored, "System shutdown"
// logged); the new instance starts once this one has ended.
TEST_F(ProgramWindowsTest, RestoreEndsThroughTheMainWindowsClosingAndRestartsAfterIt)
{
    QTemporaryDir backup;
    ASSERT_TRUE(QFile::copy(dataFile("customfdb.mdb"), backup.filePath("customfdb.mdb")));
    {
        db::DatabaseRef saved = db::Database::Open(backup.filePath("customfdb.mdb"));
        saved->Execute("update Teams set name='Restored' where teamNumber=1");
        saved->Execute("pragma journal_mode=delete");
        saved->Close();
    }
    auto* setup = dynamic_cast<QuickDraftSetup*>(gSetupForm);
    ASSERT_TRUE(setup);
    setup->SetDirty(true);
    ASSERT_TRUE(gSetupForm->Dirty());
    messages.answer(6);  // overwrite the leagues
    messages.answer(7);  // do not save the setup
    QString offered;
    QTimer modal;
    modal.setInterval(0);
    QObject::connect(&modal, &QTimer::timeout, [&] {
        QWidget* front = QApplication::activeModalWidget();
        if (auto* chooser = qobject_cast<QFileDialog*>(front)) {
            offered = chooser->directory().absolutePath();
            chooser->setDirectory(backup.path());
            chooser->selectFile(backup.path());
            QMetaObject::invokeMethod(chooser, "accept");
        } else if (front) {
            for (QPushButton* button : front->findChildren<QPushButton*>())
                if (button->text() == QLatin1String("Restore")) {
                    button->click();
                    return;
                }
        }
    });
    modal.start();
    menuAction(window->menuBar(), "&League", "&Restore Leagues")->trigger();
    modal.stop();
    EXPECT_EQ(offered, QDir::homePath());
    ASSERT_TRUE(WaitFor([&] { return !window->isVisible(); }));
    EXPECT_EQ(messages.prompts(),
              QStringList({"Restoring these databases will overwrite existing leagues with the same names,  Are you sure?",
                           "Would you like to save changes to Setup?", "The program will now restart"}));
    QFile log(dataFile("err.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("System shutdown"));
    EXPECT_FALSE(setting("Settings", "MainWidth").isEmpty());
    EXPECT_TRUE(processes.starts.empty()) << "no second instance while this one runs";
    window.reset();
    MainModule::RunEnded();
    EXPECT_EQ(processes.starts.size(), 1u);
    db::DatabaseRef restored = db::Database::Open(dataFile("customfdb.mdb"), false, true);
    db::Recordset rs = restored->OpenRecordset("select name from Teams where teamNumber=1");
    EXPECT_EQ(rs[0].stringValue(), "Restored");
}

}  // namespace

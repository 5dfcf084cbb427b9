#include "MainWindowFixture.h"

#include "common/frmProcessing.h"
#include "draft/RosterBoardWindow.h"
#include "online/WebUpdateCommand.h"
#include "shell/CommandRegistry.h"
#include "shell/frmMain.h"
#include "shell/QtFormBackColor.h"
#include "shell/QtShellWindowFactory.h"
#include "shell/QtWorkspace.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDockWidget>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

using frmMainTest = MainWindowFixture;

TEST_F(frmMainTest, TheDemoLeagueOpensWithItsBarsStatusTextsAndPanes)
{
    EXPECT_EQ(window->windowTitle(), "Tolvernfootball: Quorvantel");
    QStringList menus;
    for (QAction* menu : window->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, QStringList({"&File", "&League", "&Player", "&Draft", "&Schedule", "&Reporting", "&Online", "&Help"}));
    EXPECT_EQ(window->standardToolBar()->windowTitle(), "Standard");
    EXPECT_EQ(window->standardToolBar()->iconSize(), QSize(48, 48));

    EXPECT_TRUE(window->databaseDateLabel()->text().startsWith("Database Date: "));
    EXPECT_EQ(window->label(DraftStatusBar::Label::lblPicking)->text(),
              "Ready to Draft?   Right Mouse click on player name for options");
    EXPECT_EQ(window->timerBox()->text(), "Timer");
    EXPECT_EQ(window->timerSeconds()->text(), "120");
    EXPECT_FALSE(window->label(DraftStatusBar::Label::lblAllInf)->text().isEmpty());

    EXPECT_TRUE(window->pane(4)->isVisible());
    EXPECT_EQ(window->pane(4)->windowTitle(), "Top 100 VAM (Vam is Recommended Sort)");
    for (int id : {1, 2, 3})
        EXPECT_FALSE(window->pane(id)->isVisible()) << id;
}

// Whether the label shows all of its text: on one line, or wrapped into its height.
bool showsWholeText(const QLabel* label)
{
    const QRect room = label->contentsRect();
    if (label->wordWrap())
        return label->heightForWidth(room.width()) <= room.height();
    return label->fontMetrics().horizontalAdvance(label->text()) <= room.width();
}

// The status bar's panes stand side by side, each showing its whole text, in a wide window and in
// one of a 1024 by 700 screen, also after the web update has put the database version into the
// first pane: nothing is written over the bar, so the draft's round, pick, team up, inflation and
// timer stay in sight.
TEST_F(frmMainTest, TheStatusBarsPanesStayWholeAndSideBySideAfterAWebUpdate)
{
    ShellStatusBar& bar = *window;
    const auto show = [&bar](DraftStatusBar::Label label, const QString& text) {
        InflationModule::LabelText shown;
        shown.text = text;
        bar.SetLabel(label, shown);
    };
    show(DraftStatusBar::Label::lblRound, QStringLiteral("Round 24 of 24"));
    show(DraftStatusBar::Label::lblPick, QStringLiteral("Pick 12 of 12"));
    show(DraftStatusBar::Label::lblPicking, QStringLiteral("Up: Zürich Bären - On Deck: O'Neil's Oilers"));
    // The update's window closed at once, as after a failed check and Cancel.
    WebUpdateCommand::mnuWebUpdate_Click([] {});
    const QString versionText = WebUpdateCommand::StatusText();
    ASSERT_TRUE(versionText.startsWith(QLatin1String("Database version: ")));
    window->showNormal();
    for (const QSize size : {QSize(1600, 1000), QSize(1024, 700)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        QApplication::processEvents();
        EXPECT_EQ(window->width(), size.width());
        EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
        std::vector<QWidget*> panes;
        for (QWidget* pane : window->statusBar()->findChildren<QWidget*>())
            if (pane->objectName().startsWith(QLatin1String("statusPane")) && pane->isVisible())
                panes.push_back(pane);
        EXPECT_EQ(panes.size(), 6u);
        for (size_t a = 0; a < panes.size(); ++a) {
            EXPECT_TRUE(window->statusBar()->rect().contains(panes[a]->geometry())) << panes[a]->objectName().toStdString();
            for (size_t b = a + 1; b < panes.size(); ++b)
                EXPECT_FALSE(panes[a]->geometry().intersects(panes[b]->geometry()))
                    << panes[a]->objectName().toStdString() << " and " << panes[b]->objectName().toStdString();
            for (QLabel* label : panes[a]->findChildren<QLabel*>())
                if (label->isVisible()) {
                    EXPECT_TRUE(panes[a]->rect().contains(label->geometry())) << label->text().toStdString();
                    EXPECT_TRUE(showsWholeText(label)) << label->text().toStdString();
                }
        }
        EXPECT_TRUE(window->timerBox()->isVisible());
    }
    EXPECT_EQ(window->databaseDateLabel()->text(), versionText);
}

TEST_F(frmMainTest, CommandsAreReachedFromTheMenusAndUnregisteredOnesAreDisabled)
{
    QAction* search = menuAction(window->menuBar(), "&Player", "&Player Search");
    ASSERT_TRUE(search);
    search->trigger();
    QApplication::processEvents();
    for (int id : {1, 2, 3})
        EXPECT_FALSE(window->pane(id)->isHidden()) << id;
    EXPECT_TRUE(window->pane(1)->widget());
    EXPECT_TRUE(window->presenter().Control(172).checked);
    EXPECT_TRUE(window->presenter().Control(173).checked);

    window->presenter().RefreshCommandStates();
    QAction* setup = menuAction(window->menuBar(), "&League", "&League Setup");
    ASSERT_TRUE(setup);
    EXPECT_FALSE(setup->isEnabled());
    EXPECT_TRUE(menuAction(window->menuBar(), "&File", "&Exit")->isEnabled());
    EXPECT_FALSE(menuAction(window->menuBar(), "&Help", "&Repair Rosters")->isVisible());
    EXPECT_FALSE(menuAction(window->menuBar(), "&File", "Export &Cheatsheet to Excel")->isVisible());
}

// The progress window's start turns the commands off at once, not at the next idle refresh.
TEST_F(frmMainTest, TheProgressWindowsStartTurnsTheCommandsOff)
{
    frmProcessing progress(window.get());
    window->FollowProgress(progress);
    QAction* exit = menuAction(window->menuBar(), "&File", "&Exit");
    ASSERT_TRUE(exit);
    window->presenter().RefreshCommandStates();
    ASSERT_TRUE(exit->isEnabled());
    progress.presenter().start("Working...", "Cancel");
    EXPECT_FALSE(exit->isEnabled());
    progress.presenter().StopIt();
    window->presenter().RefreshCommandStates();
    EXPECT_TRUE(exit->isEnabled());
}

TEST_F(frmMainTest, ExitStoresThePlaceThatTheNextStartRestores)
{
    window->setGeometry(60, 40, 640, 480);
    QApplication::processEvents();
    menuAction(window->menuBar(), "&File", "&Exit")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    const double dpi = window->LogicalDpi();
    EXPECT_EQ(setting("Settings", "MainWidth"), FormPlacement::TwipsText(FormPlacement::TwipsFromPixels(640, dpi)));

    auto next = std::make_unique<frmMain>(&windows, services.programFolder);
    FormPlacement::RestoreMainPlacement(*next);
    EXPECT_EQ(next->geometry().size(), QSize(640, 480));
    EXPECT_FALSE(next->isMaximized());
}

// The design place of a first start, or a place kept from a larger screen, would put the window's
// edges off a small screen: the window opens maximised, its normal place fitted into the screen.
TEST_F(frmMainTest, APlaceTheScreenCannotHoldOpensMaximisedAndFitted)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const double dpi = window->LogicalDpi();
    for (const QRect& stored : {QRect(), QRect(area.topLeft() + QPoint(40, 30), area.size() + QSize(200, 150))}) {
        if (stored.isValid()) {
            for (const auto& [key, pixels] : {std::pair{"MainLeft", stored.x()}, {"MainTop", stored.y()},
                                              {"MainWidth", stored.width()}, {"MainHeight", stored.height()}})
                Settings().SaveSetting("Quorvantel", "Settings", key,
                                       FormPlacement::TwipsText(FormPlacement::TwipsFromPixels(pixels, dpi)));
        }
        auto next = std::make_unique<frmMain>(&windows, services.programFolder);
        FormPlacement::RestoreMainPlacement(*next);
        next->show();
        QApplication::processEvents();
        EXPECT_TRUE(next->isMaximized()) << stored.width();
        EXPECT_TRUE(area.contains(next->normalGeometry())) << stored.width();
        next->close();
    }
}

}  // namespace

namespace {

// The tabbed workspace keeps its front window maximised as windows come and go: a hidden front
// window (the setup's Finish, the projections toggle) gives the tab to the window before it, which
// fills the page instead of standing as a small frame beside a loose one.
TEST_F(frmMainTest, TheWindowInFrontOfTheWorkspaceAlwaysFillsIt)
{
    QMdiArea* workspace = window->findChild<QMdiArea*>();
    ASSERT_NE(workspace, nullptr);
    std::map<QString, QWidget*> windows;
    for (const char* caption : {"Projections", "League Setup", "Drafting"}) {
        auto* widget = new QLabel(QString::fromLatin1(caption));
        widget->setWindowTitle(QString::fromLatin1(caption));
        windows[QString::fromLatin1(caption)] = widget;
    }
    const auto front = [&] {
        QMdiSubWindow* active = workspace->activeSubWindow();
        return active && active->isVisible() && active->isMaximized() ? active->widget()->windowTitle() : QString();
    };
    QtWorkspace::OpenMaximized(windows["Projections"]);
    QtWorkspace::OpenMaximized(windows["Drafting"]);
    QtWorkspace::Hide(windows["Drafting"]);
    EXPECT_EQ(front(), "Projections");
    QtWorkspace::Place(windows["League Setup"]);
    QtWorkspace::Show(windows["League Setup"]);
    QtWorkspace::BringToFront(windows["League Setup"]);
    EXPECT_EQ(front(), "League Setup") << "a window brought forward takes the whole page";
    QtWorkspace::Hide(windows["League Setup"]);
    EXPECT_EQ(front(), "Projections") << "Finish";
    QtWorkspace::Show(windows["League Setup"]);
    QtWorkspace::BringToFront(windows["League Setup"]);
    QtWorkspace::BringToFront(windows["Projections"]);
    QtWorkspace::Hide(windows["Projections"]);
    EXPECT_EQ(front(), "League Setup") << "the projections toggle";
    for (auto& [caption, widget] : windows)
        delete QtWorkspace::Frame(widget);
}

// A hidden window takes its tab with it once the program waits for the user: no greyed tab stays
// in the bar where a click does nothing. A question asked right after the hide (the setup's Finish
// hides its window, then may ask whether to reset the draft) finds the bar as it was, every tab in
// it and the same ones in view in a bar too narrow for all (1024 wide), and the bar keeps them
// until it is answered: after No the window is shown again in its place, after Yes its tab goes.
TEST_F(frmMainTest, AHiddenWindowLeavesNoDeadTabAndTheBarStandsStillUnderAQuestion)
{
    QMdiArea* workspace = window->findChild<QMdiArea*>();
    ASSERT_NE(workspace, nullptr);
    auto* tabs = workspace->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    window->showNormal();
    window->resize(1024, 700);
    std::map<QString, QWidget*> windows;
    // The window shown before the setup's stands at the far end of the bar, out of view beside it.
    for (const char* caption : {"Sheet A", "Setup B", "Report 1", "Report 2", "Report 3", "Report 4", "Report 5",
                                "Report 6", "Report 7", "Report 8", "Board C"}) {
        auto* widget = new QLabel(QString::fromLatin1(caption));
        widget->setWindowTitle(QString::fromLatin1(caption));
        windows[QString::fromLatin1(caption)] = widget;
        QtWorkspace::OpenMaximized(widget);
    }
    ASSERT_NE(tabs, nullptr);
    const auto shownTabs = [&] {
        QStringList shown;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i))
                shown << tabs->tabText(i) + (tabs->isTabEnabled(i) ? QString() : QStringLiteral(" (grey)"));
        return shown;
    };
    const auto tabsInView = [&] {
        QStringList inView;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i) && tabs->rect().contains(tabs->tabRect(i)))
                inView << tabs->tabText(i);
        return inView;
    };
    // As after a click's handler: the program waits for the user.
    const auto waitForUser = [] {
        QEventLoop idle;
        QTimer::singleShot(0, &idle, &QEventLoop::quit);
        idle.exec();
    };
    // The user moves a tab first: the tabs follow the windows, not the order they came in.
    tabs->moveTab(0, 2);
    const QStringList all = shownTabs();
    ASSERT_TRUE(all.contains(QStringLiteral("Setup B"))) << all.join(u',').toStdString();
    QStringList withoutSetup = all;
    withoutSetup.removeAll(QStringLiteral("Setup B"));
    // The hidden window's tab stays, greyed as Qt greys it, so that no click reaches it meanwhile.
    QStringList waiting = all;
    waiting.replaceInStrings(QStringLiteral("Setup B"), QStringLiteral("Setup B (grey)"));

    const struct {
        const char* gesture;
        bool question;
        bool shownAgain;  // the answer keeps the window
        QStringList after;
    } cases[] = {
        {"hidden", false, false, withoutSetup},
        {"question answered No", true, true, all},
        {"question answered Yes", true, false, withoutSetup},
    };
    for (const auto& c : cases) {
        // The user goes from the window at the far end to the setup's.
        QtWorkspace::Show(windows["Setup B"]);
        QtWorkspace::BringToFront(windows["Board C"]);
        QtWorkspace::BringToFront(windows["Setup B"]);
        waitForUser();
        ASSERT_EQ(shownTabs(), all) << c.gesture;
        const QStringList inView = tabsInView();
        ASSERT_TRUE(inView.contains(QStringLiteral("Setup B")) && !inView.contains(QStringLiteral("Board C")))
            << inView.join(u',').toStdString();
        QtWorkspace::Hide(windows["Setup B"]);
        ASSERT_NE(workspace->activeSubWindow(), nullptr) << c.gesture;
        EXPECT_NE(workspace->activeSubWindow()->widget(), windows["Setup B"]) << c.gesture;
        if (c.question) {
            QApplication::processEvents();
            QDialog question(window.get());
            question.setModal(true);
            QStringList underQuestion;
            QStringList inViewUnderQuestion;
            QTimer::singleShot(0, &question, [&] {
                underQuestion = shownTabs();
                inViewUnderQuestion = tabsInView();
                question.done(0);
            });
            question.exec();
            EXPECT_EQ(underQuestion, waiting) << c.gesture;
            EXPECT_EQ(inViewUnderQuestion.join(u','), inView.join(u',')) << c.gesture;
            if (c.shownAgain) {
                QtWorkspace::Show(windows["Setup B"]);
                QtWorkspace::BringToFront(windows["Setup B"]);
            }
        }
        waitForUser();
        EXPECT_EQ(shownTabs(), c.after) << c.gesture;
        // The current tab is the window in front's.
        ASSERT_NE(workspace->activeSubWindow(), nullptr) << c.gesture;
        EXPECT_EQ(tabs->tabText(tabs->currentIndex()), workspace->activeSubWindow()->windowTitle()) << c.gesture;
        if (c.shownAgain) {
            EXPECT_EQ(workspace->activeSubWindow()->widget(), windows["Setup B"]) << c.gesture;
        }
    }
    for (auto& [caption, widget] : windows)
        delete QtWorkspace::Frame(widget);
}

// Closing the tab in front (a web page's, whose window goes with its tab) leaves the workspace
// tabbed: the window that takes its place fills the page, and no other window stands as a small
// frame of its own.
TEST_F(frmMainTest, ClosingTheTabInFrontKeepsTheOthersAsTabs)
{
    QMdiArea* workspace = window->findChild<QMdiArea*>();
    ASSERT_NE(workspace, nullptr);
    auto* tabs = workspace->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(tabs, nullptr);
    std::vector<QPointer<QWidget>> pages;
    for (const char* caption : {"Board D", "Updates E", "Video F"}) {
        auto* widget = new QLabel(QString::fromLatin1(caption));
        widget->setWindowTitle(QString::fromLatin1(caption));
        widget->setAttribute(Qt::WA_DeleteOnClose);
        pages.emplace_back(widget);
        QtWorkspace::OpenMaximized(widget);
    }
    QApplication::processEvents();
    for (int round = 0; round < 2; ++round) {
        const int front = tabs->currentIndex();
        emit tabs->tabCloseRequested(front);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        QMdiSubWindow* active = workspace->activeSubWindow();
        ASSERT_NE(active, nullptr) << round;
        EXPECT_TRUE(active->isMaximized()) << round;
        EXPECT_EQ(tabs->tabText(tabs->currentIndex()), active->widget()->windowTitle()) << round;
        for (QMdiSubWindow* sub : workspace->subWindowList())
            EXPECT_TRUE(sub == active || !sub->isVisible() || sub->isMaximized() || !sub->isMinimized())
                << sub->windowTitle().toStdString();
    }
    for (const QPointer<QWidget>& page : pages)
        if (page)
            delete QtWorkspace::Frame(page);
}

// Closing the tab in front (the updates page) brings back the window that was in front before it,
// not the one opened after it.
TEST_F(frmMainTest, ClosingTheTabInFrontBringsBackTheWindowInFrontBeforeIt)
{
    QMdiArea* workspace = window->findChild<QMdiArea*>();
    ASSERT_NE(workspace, nullptr);
    auto* tabs = workspace->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(tabs, nullptr);
    std::map<QString, QPointer<QWidget>> windows;
    for (const char* caption : {"Projections", "View Updates", "Draft Advisor", "Rosters"}) {
        auto* widget = new QLabel(QString::fromLatin1(caption));
        widget->setWindowTitle(QString::fromLatin1(caption));
        widget->setAttribute(Qt::WA_DeleteOnClose);
        windows[QString::fromLatin1(caption)] = widget;
        QtWorkspace::OpenMaximized(widget);
    }
    QtWorkspace::BringToFront(windows["Projections"]);
    QtWorkspace::BringToFront(windows["View Updates"]);
    QApplication::processEvents();
    emit tabs->tabCloseRequested(tabs->currentIndex());
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_FALSE(windows["View Updates"]);
    ASSERT_NE(workspace->activeSubWindow(), nullptr);
    EXPECT_EQ(workspace->activeSubWindow()->widget(), windows["Projections"]);
    EXPECT_TRUE(workspace->activeSubWindow()->isMaximized());
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Projections");
    for (auto& [caption, widget] : windows)
        if (widget)
            delete QtWorkspace::Frame(widget);
}

// The main window can be 1024 by 700 whatever window the workspace holds, and stays that wide
// when the docked panes change: a window that needs more room scrolls in the workspace.
TEST_F(frmMainTest, TheMainWindowFitsA1024By700ScreenAndDoesNotWidenForItsPanes)
{
    auto* large = new QWidget;
    large->setWindowTitle(QStringLiteral("Setup"));
    auto* page = new QLabel(QStringLiteral("a page of 900 by 600"), large);
    page->setMinimumSize(900, 600);
    (new QVBoxLayout(large))->addWidget(page);
    QtWorkspace::OpenMaximized(large);
    // The workspace's next change of shape (a tab, a pane) takes the window's size in.
    window->findChild<QMdiArea*>()->updateGeometry();
    window->resize(1024, 700);
    QApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(1024, 700));
    EXPECT_LE(window->minimumSizeHint().width(), 1024);
    EXPECT_LE(window->minimumSizeHint().height(), 700);
    QAction* search = menuAction(window->menuBar(), "&Player", "&Player Search");
    ASSERT_TRUE(search);
    search->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(window->pane(1)->isVisible());
    EXPECT_EQ(window->size(), QSize(1024, 700));
    delete QtWorkspace::Frame(large);
}

TEST(ApplyFormBackColorTest, DefaultColouredControlsTakeTheProgramsBackgroundOthersKeepTheirs)
{
    static int argc = 1;
    static char name[] = "ApplyFormBackColorTest";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
    gFormBackColor = QColor(10, 20, 30);
    QWidget dialog;
    auto* frame = new QWidget(&dialog);
    auto* inner = new QLabel("inner", frame);
    auto* own = new QLabel("own", &dialog);
    QPalette ownPalette = own->palette();
    ownPalette.setColor(own->backgroundRole(), QColor(200, 0, 0));
    own->setPalette(ownPalette);
    MainModule::ApplyFormBackColor(&dialog);
    EXPECT_EQ(dialog.palette().color(dialog.backgroundRole()), QColor(10, 20, 30));
    EXPECT_EQ(inner->palette().color(inner->backgroundRole()), QColor(10, 20, 30));
    EXPECT_EQ(own->palette().color(own->backgroundRole()), QColor(200, 0, 0));
}

}  // namespace

#include "panes/frmPaneFilter.h"
#include "panes/frmPaneLists.h"
#include "panes/frmPaneSearch.h"
#include "panes/frmPaneTop100.h"
#include "panes/QtPaneGrid.h"
#include "panes/frmTiers.h"
#include "shell/QtWorkspace.h"

#include "draft/GuiHelper.h"
#include "panes/PaneHost.h"
#include "panes/PaneLeague.h"
#include "shell/QtFormBackColor.h"
#include "support/WaitFor.h"
#include "support/WidgetApplication.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

int visibleRows(const grid::GridModel& grid)
{
    int shown = 0;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        shown += grid.RowHidden(row) ? 0 : 1;
    return shown;
}

// With PANES_SHOTS set to a folder, each window is saved there as it shows, to be looked at.
void shoot(QWidget& window, const char* name)
{
    const QByteArray folder = qgetenv("PANES_SHOTS");
    if (!folder.isEmpty())
        window.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name) + ".png");
}

class PaneWindowsTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        EnsureWidgetApplication();
        if (!league.present())
            GTEST_SKIP() << "the demo league is not built";
    }

    PaneLeague league{GetParam()};
};

TEST_P(PaneWindowsTest, Top100ViewsShowTheDemoPlayers)
{
    frmPaneTop100 pane;
    pane.resize(330, 700);
    pane.show();
    EXPECT_GT(visibleRows(pane.presenter().grid()), 90);
    // The pointer over a row asks for the player's notes balloon.
    auto* grid = pane.findChild<QtPaneGrid*>("fgRight");
    ASSERT_NE(grid, nullptr);
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 40), grid->body()->viewport()->mapToGlobal(QPointF(40, 40)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->body()->viewport(), &move);
    EXPECT_GT(pane.presenter().grid().MouseRow(), 0);
    // A click on the "ADP" heading sorts the list by it.
    const int adp = pane.presenter().grid().ColIndex("ADP");
    QPoint heading;
    for (int x = 0; x < grid->width() && heading.isNull(); ++x)
        if (grid->cellAt(QPoint(x, 5)) == QPoint(adp, 0))
            heading = QPoint(x, 5);
    ASSERT_FALSE(heading.isNull());
    QWidget* top = grid->childAt(heading);
    ASSERT_NE(top, nullptr);
    const QPointF at = top->mapFrom(grid, heading);
    QMouseEvent press(QEvent::MouseButtonPress, at, top->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(top, &press);
    EXPECT_EQ(pane.presenter().sortColumn(), adp);

    shoot(pane, GetParam() == QLatin1String("FB") ? "top100-fb" : "top100-bb");
    pane.SelectTab(Top100Presenter::tabBestRemaining);
    EXPECT_GT(visibleRows(pane.presenter().best().fgBest()), 10);
    EXPECT_GT(pane.presenter().best().fgCounts().Rows(), 5);
    // The positions-needed grid's frame and the area below its rows take the form's colour.
    QCoreApplication::processEvents();
    EXPECT_EQ(pane.presenter().best().fgCounts().Options().BackColorBkg, MainModule::FormBackOleColor());
    auto* frameCounts = pane.findChild<QWidget*>("frameCounts");
    ASSERT_NE(frameCounts, nullptr);
    EXPECT_EQ(frameCounts->palette().color(frameCounts->backgroundRole()), gFormBackColor);
    shoot(pane, GetParam() == QLatin1String("FB") ? "best-fb" : "best-bb");
    if (GetParam() == QLatin1String("BB")) {
        pane.SelectTab(Top100Presenter::tabScoringNeeds);
        EXPECT_GT(visibleRows(pane.presenter().needs().fgNeeded()), 10);
        shoot(pane, "needs-bb");
    }
}

TEST_P(PaneWindowsTest, SearchListsAndFilterPanesShow)
{
    frmPaneSearch search;
    search.resize(300, 600);
    search.show();
    search.findChild<QLineEdit*>()->setText(GetParam() == QLatin1String("FB") ? QStringLiteral("qb") : QStringLiteral("ss"));
    EXPECT_GT(visibleRows(search.presenter().fgsearch()), 0);
    shoot(search, GetParam() == QLatin1String("FB") ? "search-fb" : "search-bb");

    frmPaneLists lists;
    lists.resize(300, 600);
    lists.show();
    shoot(lists, GetParam() == QLatin1String("FB") ? "lists-fb" : "lists-bb");

    frmPaneFilter filter;
    filter.resize(300, 600);
    filter.show();
    EXPECT_EQ(filter.presenter().fg().Rows(), 6);
    shoot(filter, GetParam() == QLatin1String("FB") ? "filter-fb" : "filter-bb");
}

TEST_P(PaneWindowsTest, DraftAdvisorFillsEveryPositionRow)
{
    auto* tiers = new frmTiers;
    tiers->resize(1300, 800);
    tiers->show();
    const grid::GridModel& rem = tiers->presenter().fgRem();
    for (int row = 1; row < rem.Rows(); ++row) {
        const QString label = rem.TextMatrix(row, 0);
        // Leagues that start no defensive players leave the IDP row empty.
        if (label != QLatin1String("IDP")) {
            EXPECT_FALSE(rem.TextMatrix(row, 1).isEmpty()) << label.toStdString();
        }
    }
    shoot(*tiers, GetParam() == QLatin1String("FB") ? "advisor-fb" : "advisor-bb");
    delete tiers;
    EXPECT_EQ(gTiers, nullptr);
}

// With the side panes open the workspace is narrow: the Draft Tip wraps inside the window.
TEST_P(PaneWindowsTest, TheDraftTipIsWholeInANarrowWindow)
{
    auto* tiers = new frmTiers;
    tiers->resize(600, 500);
    tiers->show();
    QApplication::processEvents();
    QLabel* tip = nullptr;
    for (QLabel* label : tiers->findChildren<QLabel*>())
        if (label->text().startsWith(QLatin1String("Draft Tip:")))
            tip = label;
    ASSERT_NE(tip, nullptr);
    const QRect placed(tip->mapTo(tiers, QPoint(0, 0)), tip->size());
    EXPECT_TRUE(tiers->rect().contains(placed)) << placed.x() << "," << placed.width();
    const QRect needed = tip->fontMetrics().boundingRect(tip->contentsRect(), Qt::TextWordWrap, tip->text());
    EXPECT_LE(needed.width(), tip->contentsRect().width());
    EXPECT_LE(needed.height(), tip->contentsRect().height());
    delete tiers;
}

// The main window's coming back after a dialog (a message box, the cost popup, a print preview)
// reaches every child window: the Draft Advisor stays where it is, behind the window in front.
TEST_P(PaneWindowsTest, TheDraftAdvisorStaysBehindWhenTheMainWindowComesBack)
{
    QWidget main;
    auto* workspace = new QMdiArea(&main);
    workspace->setViewMode(QMdiArea::TabbedView);
    QtWorkspace::KeepActiveMaximized(workspace);
    auto* layout = new QVBoxLayout(&main);
    layout->addWidget(workspace);
    main.resize(1300, 900);
    main.show();
    auto* tiers = new frmTiers;
    QMdiSubWindow* advisor = workspace->addSubWindow(tiers);
    advisor->showMaximized();
    auto* board = new QLabel(QStringLiteral("Rosters"));
    QMdiSubWindow* rosters = workspace->addSubWindow(board);
    rosters->showMaximized();
    workspace->setActiveSubWindow(rosters);
    ASSERT_EQ(workspace->activeSubWindow(), rosters);
    QEvent activate(QEvent::WindowActivate);
    for (QWidget* widget : main.findChildren<QWidget*>())
        if (widget->isVisible())
            QApplication::sendEvent(widget, &activate);
    QApplication::processEvents();
    EXPECT_EQ(workspace->activeSubWindow(), rosters);
    EXPECT_TRUE(rosters->isMaximized());
    delete advisor;
    EXPECT_EQ(gTiers, nullptr);
}

// A drag from the Top 100 list leaves the focus on it; the next click on one of the pane's tabs
// hides that list, and the window in front of the workspace stays in front: the focus does not go
// on to a window behind it (the Drafting window's boxes).
TEST_P(PaneWindowsTest, ATop100TabChosenAfterADragLeavesTheFrontWindowInFront)
{
    QMainWindow main;
    auto* workspace = new QMdiArea;
    workspace->setViewMode(QMdiArea::TabbedView);
    QtWorkspace::KeepActiveMaximized(workspace);
    main.setCentralWidget(workspace);
    auto* dock = new QDockWidget(QStringLiteral("Top 100"), &main);
    auto* pane = new frmPaneTop100(dock);
    dock->setWidget(pane);
    main.addDockWidget(Qt::LeftDockWidgetArea, dock);
    main.resize(1300, 900);
    main.show();
    QApplication::setActiveWindow(&main);
    auto* drafting = new QWidget;
    drafting->setWindowTitle(QStringLiteral("Drafting"));
    auto* boxes = new QVBoxLayout(drafting);
    boxes->addWidget(new QLineEdit(drafting));
    boxes->addWidget(new QLineEdit(drafting));
    workspace->addSubWindow(drafting)->showMaximized();
    QMdiSubWindow* rosters = workspace->addSubWindow(new QLabel(QStringLiteral("Rosters")));
    rosters->showMaximized();
    workspace->setActiveSubWindow(rosters);
    QApplication::processEvents();
    auto* list = pane->findChild<QtPaneGrid*>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    // The list's table takes the focus at the press that starts the drag.
    QTableView* table = nullptr;
    for (QTableView* view : list->findChildren<QTableView*>())
        if (!table && view->focusPolicy() != Qt::NoFocus)
            table = view;
    ASSERT_NE(table, nullptr);
    table->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), table);
    pane->SelectTab(Top100Presenter::tabBestRemaining);
    QApplication::processEvents();
    EXPECT_EQ(workspace->activeSubWindow(), rosters);
    EXPECT_TRUE(rosters->isMaximized());
    EXPECT_TRUE(pane->isAncestorOf(QApplication::focusWidget()));
}

// The projections window's locating, as the player menu's "Locate Projections" asks for it;
// installed while it lives.
struct LocateRecorder : PaneHost {
    LocateRecorder() { SetPaneHost(this); }
    ~LocateRecorder() override { SetPaneHost(nullptr); }
    QStringList located;
    void LocatePlayer(const QString& playerId) override { located << playerId; }
};

// A key as the window system delivers it: to the widget with the keyboard.
void type(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

void typeText(const QString& text)
{
    for (const QChar c : text)
        type(c.toUpper().unicode(), QString(c));
}

// What the user does to open the player menu; the menu that opens chooses "Locate Projections".
// The player located, or nothing when no menu opened.
std::string menuLocates(LocateRecorder& host, const std::function<void()>& open)
{
    host.located.clear();
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            if (action->text() == QLatin1String("&Locate Projections"))
                menu->setActiveAction(action);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &enter);
        while (QWidget* left = QApplication::activePopupWidget())
            left->close();
    });
    QWidget* keyboard = QApplication::focusWidget();
    open();
    QApplication::processEvents();
    // The offscreen platform gives the window back without its focus when a menu closes.
    if (!QApplication::focusWidget()) {
        keyboard->window()->activateWindow();
        WaitFor([&] { return keyboard->window()->isActiveWindow(); });
        keyboard->setFocus(Qt::PopupFocusReason);
    }
    return host.located.isEmpty() ? "no menu" : host.located.join(u' ').toStdString();
}

std::string menuKeyLocates(LocateRecorder& host)
{
    return menuLocates(host, [] { type(Qt::Key_Menu); });
}

// The Search pane's keyboard menu is for the highlighted row on show: a new search that hides the
// current row leaves no row highlighted, and the Menu key then opens nothing.
TEST_P(PaneWindowsTest, TheSearchPanesMenuKeyActsOnlyOnTheHighlightedRowOnShow)
{
    LocateRecorder host;
    frmPaneSearch search;
    search.resize(300, 600);
    search.show();
    search.activateWindow();
    ASSERT_TRUE(WaitFor([&] { return search.isActiveWindow(); }));
    grid::GridModel& results = search.presenter().fgsearch();
    const int idCol = results.ColIndex("playerId"), nameCol = results.ColIndex("PLAYER");
    const QString first = results.TextMatrix(1, idCol), second = results.TextMatrix(2, idCol);
    const QString firstName = results.TextMatrix(1, nameCol), secondName = results.TextMatrix(2, nameCol);
    auto* txtSearch = search.findChild<QLineEdit*>();
    txtSearch->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), txtSearch);
    const auto rowOf = [&](const QString& id) { return GuiHelper::FindPlayerRow(results, int32_t(id.toInt())); };

    // Search the first, Tab, Tab to the results, Up highlights him.
    typeText(firstName);
    type(Qt::Key_Tab);
    type(Qt::Key_Tab);
    ASSERT_TRUE(search.findChild<QtPaneGrid*>()->isAncestorOf(QApplication::focusWidget()));
    type(Qt::Key_Up);
    ASSERT_EQ(results.Row(), rowOf(first));
    EXPECT_EQ(menuKeyLocates(host), first.toStdString());
    // The pointer passes over his row on its way out of the list.
    QTableView* body = search.findChild<QtPaneGrid*>()->body();
    const QPoint overFirst = body->visualRect(body->model()->index(rowOf(first), nameCol)).center();
    QMouseEvent move(QEvent::MouseMove, overFirst, body->viewport()->mapToGlobal(overFirst), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(body->viewport(), &move);
    ASSERT_EQ(results.MouseRow(), rowOf(first));
    const auto rightClickOnThePane = [&search] {
        const QPointF corner(1, 1);
        QMouseEvent release(QEvent::MouseButtonRelease, corner, search.mapToGlobal(corner), Qt::RightButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&search, &release);
    };

    // Back in the box, as a click puts the user there, its text selected; the second's name hides
    // the first.
    txtSearch->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(txtSearch->selectedText(), firstName);
    typeText(secondName);
    ASSERT_TRUE(results.RowHidden(rowOf(first)));
    type(Qt::Key_Tab);
    type(Qt::Key_Tab);
    EXPECT_EQ(menuKeyLocates(host), "no menu");
    // Nor does a right click on the pane's background open his menu.
    EXPECT_EQ(menuLocates(host, rightClickOnThePane), "no menu");
    type(Qt::Key_Up);
    ASSERT_EQ(results.Row(), rowOf(second));
    EXPECT_EQ(menuKeyLocates(host), second.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Editions, PaneWindowsTest, ::testing::Values("FB", "BB"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace

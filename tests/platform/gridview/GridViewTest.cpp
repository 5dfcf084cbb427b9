#include "platform/gridview/GridView.h"

#include "platform/grid/GridListener.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/ReportModel.h"
#include "platform/gridview/CellTextPainter.h"
#include "platform/gridview/GridPrinter.h"
#include "platform/gridview/GridQtModel.h"
#include "platform/gridview/ReportPrinter.h"
#include "platform/gridview/ReportView.h"
#include "support/PdfLayout.h"
#include "support/WaitFor.h"

#include <QApplication>
#include <QComboBox>
#include <QDragMoveEvent>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace grid {
namespace {

// Torn down by the test environment before exit: a static application outlives the platform.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[13] = "GridViewTest";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};
const auto* const environment = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

struct SortListener : GridListener {
    QStringList events;
    GridModel* grid = nullptr;
    QString refused;  // the edit text ValidateEdit refuses
    void ValidateEdit(int, int, bool& cancel) override { cancel = !refused.isEmpty() && grid->EditText() == refused; }
    void BeforeSort(int c, int& order) override { events << QStringLiteral("BeforeSort %1 %2").arg(c).arg(order); }
    void AfterSort(int c, int order) override { events << QStringLiteral("AfterSort %1 %2").arg(c).arg(order); }
    void AfterEdit(int r, int c) override { events << QStringLiteral("AfterEdit %1 %2").arg(r).arg(c); }
};

class GridViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.SetRows(4);
        g.SetCols(4);
        g.SetTextMatrix(0, 1, "Name");
        g.SetTextMatrix(0, 2, "FP");
        for (const auto& [r, name, fp] : {std::tuple{1, "b", "12.6"}, {2, "c", "3"}, {3, "a", "0"}}) {
            g.SetTextMatrix(r, 1, name);
            g.SetTextMatrix(r, 2, fp);
        }
        g.SetColFormat(2, "#");
        g.SetColDataType(3, DataType::Boolean);
        g.Options().Editable = 2;
        g.Options().ExplorerBar = 5;
        listener.grid = &g;
        g.AddListener(&listener);
    }

    // Rows enough to scroll in a view of 200 pixels.
    void fillSixtyRows()
    {
        g.SetRows(60);
        for (int r = 1; r < 60; ++r)
            g.SetTextMatrix(r, 1, QString::number(r));
    }

    // Shows the view at 400 by 200 pixels, then fills sixty rows and scrolls to the last in the
    // same step, as a mock run's drafted list follows its picks.
    void showThenScrollToTheLastOfSixtyRows(GridView& view)
    {
        view.resize(400, 200);
        view.show();
        QApplication::processEvents();
        fillSixtyRows();
        g.SetTopRow(g.Rows() - 1);
        QApplication::processEvents();
    }

    // Double-clicks cell (r, c) of the scrolling body, as a user opens its editor.
    void doubleClick(GridView& view, int r, int c)
    {
        click(view, r, c);
        QWidget* target = view.body()->viewport();
        const QPoint at = view.body()->visualRect(view.body()->model()->index(r, c)).center();
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &twice);
    }

    // The cell editors the view shows.
    static std::vector<QWidget*> openEditors(GridView& view)
    {
        std::vector<QWidget*> open;
        for (QWidget* child : view.findChildren<QWidget*>())
            if ((qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child)) && child->isVisible())
                open.push_back(child);
        return open;
    }

    // Presses and releases the left button over the centre of cell (r, c).
    void click(GridView& view, int r, int c)
    {
        QTableView* body = view.body();
        const QRect cell = body->visualRect(body->model()->index(r, c));
        QWidget* target = body->viewport();
        const QPoint at = cell.center();
        for (QTableView* child : body->findChildren<QTableView*>()) {
            if (child->isVisible() && child->geometry().contains(body->viewport()->mapTo(body, at)))
                target = child->viewport();
        }
        const QPoint local = target->mapFromGlobal(body->viewport()->mapToGlobal(at));
        const QPointF global = target->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }

    // Whether the mark painted at the right of the title cell points up: its dark rows widen
    // downwards.
    static bool markPointsUp(GridView& view, int c)
    {
        const QImage image = view.grab().toImage();
        QTableView* body = view.body();
        const QRect cell(body->viewport()->mapTo(&view, body->visualRect(body->model()->index(0, c)).topLeft()),
                         body->visualRect(body->model()->index(0, c)).size());
        std::vector<int> widths;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            int dark = 0;
            for (int x = cell.right() - 14; x <= cell.right() - 2; ++x)
                dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
            if (dark > 0)
                widths.push_back(dark);
        }
        EXPECT_GE(widths.size(), 3u) << "no mark on column " << c;
        return widths.size() >= 3 && widths.front() < widths.back();
    }

    GridModel g;
    SortListener listener;
};

TEST_F(GridViewTest, ItemModelShowsTheGridsCells)
{
    GridQtModel model(g);
    g.SetTextMatrix(1, 3, "True");
    g.SetCell(CellSetting::BackColor, 1, 1, int32_t(0x0000FF));
    EXPECT_EQ(model.data(model.index(1, 2), Qt::DisplayRole).toString(), "13");
    EXPECT_EQ(model.data(model.index(3, 2), Qt::DisplayRole).toString(), "");
    EXPECT_EQ(model.data(model.index(1, 3), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model.data(model.index(1, 1), Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_TRUE(model.flags(model.index(1, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable) << "fixed cells open only from code";
    EXPECT_FALSE(model.flags(model.index(1, 3)) & Qt::ItemIsEditable) << "check boxes toggle instead";
}

TEST_F(GridViewTest, MergesSpansAndWidths)
{
    g.SetMergeCells(MergeMode::Free);
    g.SetMergeRow(0, true);
    g.SetTextMatrix(0, 2, "Name");
    g.SetColWidth(1, 1440);
    g.SetColHidden(3, true);
    GridView view(g);
    view.resize(400, 200);
    view.show();
    EXPECT_EQ(view.body()->columnSpan(0, 1), 2);
    EXPECT_EQ(view.body()->columnWidth(1), view.logicalDpiX());
    EXPECT_TRUE(view.body()->isColumnHidden(3));
}

// A change of sizes or a refresh that keeps the shape is laid out in place: the views' rows and
// columns keep their state (no model reset makes them forget it), and only what changed is set.
TEST_F(GridViewTest, SizesAndRefreshesKeepTheShapeLaidOutInPlace)
{
    g.SetRows(40);
    g.SetMergeCells(MergeMode::Free);
    g.SetMergeRow(0, true);
    g.SetTextMatrix(0, 2, "Name");
    GridView view(g);
    view.resize(400, 300);
    view.show();
    int resets = 0;
    QObject::connect(view.body()->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    QTableView& body = *view.body();
    for (int r = 1; r < 40; r += 2)
        g.SetRowHidden(r, true);
    g.SetRowHeight(2, 480);
    g.SetColWidth(1, 1440);
    g.SetColHidden(3, true);
    g.Select(2, 1);
    EXPECT_EQ(resets, 0);
    EXPECT_TRUE(body.isRowHidden(5));
    EXPECT_FALSE(body.isRowHidden(6));
    EXPECT_EQ(body.rowHeight(2), view.logicalDpiX() / 3);
    EXPECT_EQ(body.columnWidth(1), view.logicalDpiX());
    EXPECT_TRUE(body.isColumnHidden(3));

    // The same shape: the cells are read again, the layout and the spans stay.
    g.SetTextMatrix(2, 1, "new");
    g.Refresh();
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(body.model()->data(body.model()->index(2, 1)).toString(), "new");
    EXPECT_TRUE(body.isRowHidden(5));
    EXPECT_EQ(body.rowHeight(2), view.logicalDpiX() / 3);
    EXPECT_EQ(body.columnSpan(0, 1), 2);
    g.SetRowHidden(5, false);
    EXPECT_FALSE(body.isRowHidden(5));

    // Rows added or taken at the end: the views hear of those rows alone and keep the others'
    // layout; rows that come back are new.
    int inserted = 0, removed = 0;
    QObject::connect(body.model(), &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
    QObject::connect(body.model(), &QAbstractItemModel::rowsRemoved, [&] { ++removed; });
    g.SetRows(50);
    g.SetRowHidden(45, true);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(body.model()->rowCount(), 50);
    EXPECT_TRUE(body.isRowHidden(7));
    EXPECT_TRUE(body.isRowHidden(45));
    EXPECT_EQ(body.columnWidth(1), view.logicalDpiX());
    EXPECT_EQ(body.columnSpan(0, 1), 2);
    g.SetRows(30);
    g.SetRows(50);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(body.model()->rowCount(), 50);
    EXPECT_TRUE(body.isRowHidden(7));
    EXPECT_FALSE(body.isRowHidden(45));
    EXPECT_EQ(body.rowHeight(2), view.logicalDpiX() / 3);
    // Rows taken from the middle: each row's layout follows the row now in its place.
    g.RemoveItem(6);
    EXPECT_EQ(body.model()->rowCount(), 49);
    EXPECT_FALSE(body.isRowHidden(5));
    EXPECT_TRUE(body.isRowHidden(6));
    EXPECT_FALSE(body.isRowHidden(7));

    // Another number of columns: the views are told afresh and laid out again.
    g.SetCols(g.Cols() + 1);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(body.isRowHidden(6));
    EXPECT_EQ(body.columnWidth(1), view.logicalDpiX());
    EXPECT_EQ(body.columnSpan(0, 1), 2);
}

TEST_F(GridViewTest, TitleClicksSortAndToggleCheckBoxesStoreMinusOne)
{
    GridView view(g);
    view.resize(400, 200);
    view.show();
    click(view, 0, 1);
    EXPECT_EQ(g.TextMatrix(1, 1), "a");
    EXPECT_TRUE(markPointsUp(view, 1)) << "ascending";
    click(view, 0, 1);
    EXPECT_EQ(listener.events, (QStringList{"BeforeSort 1 1", "AfterSort 1 1", "BeforeSort 1 2", "AfterSort 1 2"}));
    EXPECT_EQ(g.TextMatrix(1, 1), "c");
    EXPECT_FALSE(markPointsUp(view, 1)) << "descending";

    click(view, 2, 3);
    EXPECT_EQ(g.TextMatrix(2, 3), "-1");
    EXPECT_EQ(listener.events.last(), "AfterEdit 2 3");
}

// The right clicks a grid raises, with the cell under the pointer and whether a keyboard menu
// place was given.
struct RightClickListener : GridListener {
    explicit RightClickListener(GridModel& grid) : grid_(grid) {}
    void MouseUp(int button, int, double, double) override
    {
        if (button == 2)
            clicks.push_back({grid_.MouseRow(), grid_.MouseCol(), GridView::KeyboardMenuAnchor().has_value()});
    }
    struct Click {
        int row, col;
        bool anchored;
        bool operator==(const Click&) const = default;
    };
    GridModel& grid_;
    std::vector<Click> clicks;
};

TEST_F(GridViewTest, KeysMoveOverTheShownRowsAndTheMenuKeyIsARightClickOnTheCurrentCell)
{
    g.SetRows(6);
    for (int r = 4; r < 6; ++r)
        g.SetTextMatrix(r, 1, QString::number(r));
    g.SetRowHidden(2, true);
    g.Options().SelectionMode = 1;
    RightClickListener clicks(g);
    g.AddListener(&clicks);
    GridView view(g);
    view.resize(400, 300);
    view.show();
    g.Select(1, 1);
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(view.body(), &event);
        return g.Row();
    };
    const struct {
        int key;
        int row;
    } moves[] = {{Qt::Key_Down, 3}, {Qt::Key_Down, 4}, {Qt::Key_Up, 3}, {Qt::Key_Up, 1},
                 {Qt::Key_Up, 1},   {Qt::Key_End, 5},  {Qt::Key_Home, 1}, {Qt::Key_PageDown, 5}};
    for (const auto& move : moves) {
        EXPECT_EQ(press(move.key), move.row) << "key " << move.key;
        EXPECT_EQ(view.body()->currentIndex().row(), move.row);
        EXPECT_TRUE(view.body()->selectionModel()->isRowSelected(move.row, {})) << "the row shows selected";
    }
    // Rows are selected whole: the columns stay.
    EXPECT_EQ(press(Qt::Key_Left), 5);
    EXPECT_EQ(g.Col(), 1);

    press(Qt::Key_Up);
    press(Qt::Key_Menu);
    press(Qt::Key_F10, Qt::ShiftModifier);
    press(Qt::Key_F10);
    EXPECT_EQ(clicks.clicks, (std::vector<RightClickListener::Click>{{4, 1, true}, {4, 1, true}}));
    EXPECT_FALSE(GridView::KeyboardMenuAnchor().has_value());
    // The current row hidden since (a new search): nothing is highlighted, and no menu opens.
    g.SetRowHidden(4, true);
    press(Qt::Key_Menu);
    press(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(clicks.clicks.size(), 2u);
    g.RemoveListener(&clicks);
}

// Every key that moves the current cell brings it into view clear of the frozen heading row and
// column, which lie over the body's top and left, in both directions and whichever way it scrolls.
TEST_F(GridViewTest, AKeyBringsTheNewCurrentCellIntoViewClearOfTheFrozenCells)
{
    fillSixtyRows();
    g.SetCols(12);
    for (int c = 0; c < g.Cols(); ++c)
        g.SetColWidth(c, 1500);
    GridView view(g);
    view.resize(400, 200);
    view.show();
    QApplication::processEvents();
    g.Select(1, 1);
    QTableView* body = view.body();
    const int headingHeight = body->rowHeight(0), firstWidth = body->columnWidth(0);
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int row, col;
    } moves[] = {
        {Qt::Key_End, Qt::NoModifier, 59, 1},           {Qt::Key_PageUp, Qt::NoModifier, -1, 1},
        {Qt::Key_Up, Qt::NoModifier, -1, 1},            {Qt::Key_Home, Qt::ControlModifier, 1, 1},
        {Qt::Key_PageDown, Qt::NoModifier, -1, 1},      {Qt::Key_End, Qt::ControlModifier, 59, 1},
        {Qt::Key_Home, Qt::NoModifier, 1, 1},           {Qt::Key_Right, Qt::NoModifier, 1, 2},
    };
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(body, &event);
        QApplication::processEvents();
    };
    const auto expectClear = [&](const std::string& at) {
        const QRect cell = body->visualRect(body->model()->index(g.Row(), g.Col()));
        EXPECT_GE(cell.top(), headingHeight) << at << " row " << g.Row();
        EXPECT_LE(cell.bottom(), body->viewport()->height()) << at << " row " << g.Row();
        EXPECT_GE(cell.left(), firstWidth) << at << " column " << g.Col();
        EXPECT_LE(cell.right(), body->viewport()->width()) << at << " column " << g.Col();
    };
    for (const auto& move : moves) {
        const std::string at = "key " + std::to_string(move.key) + " " + std::to_string(int(move.modifiers));
        // A move up or left from the first cell clear of the frozen ones goes under them.
        for (int step = 0; step < (move.row < 0 ? 3 : 1); ++step) {
            const int before = g.Row();
            press(move.key, move.modifiers);
            if (move.row >= 0)
                EXPECT_EQ(g.Row(), move.row) << at;
            else
                EXPECT_NE(g.Row(), before) << at;
            EXPECT_EQ(g.Col(), move.col) << at;
            expectClear(at);
        }
    }
    // Right to the last column and back left to the first scrolls the columns both ways.
    for (int c = 2; c < g.Cols(); ++c)
        press(Qt::Key_Right, Qt::NoModifier);
    ASSERT_EQ(g.Col(), g.Cols() - 1);
    expectClear("right");
    for (int c = g.Cols() - 1; c > 1; --c) {
        press(Qt::Key_Left, Qt::NoModifier);
        expectClear("left to " + std::to_string(g.Col()));
    }
    EXPECT_EQ(g.Col(), 1);
    // The first row the body shows past the frozen one is the grid's top row.
    EXPECT_EQ(g.TopRow(), g.Row());
}

// What a drop target hears of a drag, and how it answers: no drop on the first row.
struct DropListener : GridListener {
    explicit DropListener(GridModel& grid) : grid_(grid) {}
    void OLEDragOver(int& effect, int, int, double, double, int state) override
    {
        states.push_back(state);
        if (grid_.MouseRow() < 1)
            effect = 0;
    }
    void OLEDragDrop(int&, int, int, double, double) override { drops.push_back(grid_.MouseRow()); }
    GridModel& grid_;
    std::vector<int> states, drops;
};

TEST_F(GridViewTest, ADragEnteringOverARefusedCellStaysTakenAndItsDropComesAfterTheDrag)
{
    g.Options().OLEDropMode = 1;
    DropListener target(g);
    g.AddListener(&target);
    GridView view(g);
    view.resize(400, 200);
    view.show();
    QTableView* body = view.body();
    QWidget* viewport = body->viewport();
    QMimeData data;
    data.setData(QStringLiteral("application/x-quorvantel-grid-drag"), {});
    const QPoint heading = body->visualRect(body->model()->index(0, 1)).center();
    const QPoint cell = body->visualRect(body->model()->index(2, 1)).center();
    QDragEnterEvent enter(heading, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    EXPECT_TRUE(enter.isAccepted()) << "refusing the entry would refuse every later cell";
    QDragMoveEvent over(cell, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &over);
    EXPECT_TRUE(over.isAccepted());
    EXPECT_EQ(target.states, (std::vector<int>{dragEnter, dragOver}));

    QDropEvent drop(QPointF(cell), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_TRUE(target.drops.empty()) << "handled once the drag is over, not inside it";
    EXPECT_TRUE(WaitFor([&] { return !target.drops.empty(); }));
    EXPECT_EQ(target.drops, std::vector<int>{2});
    g.RemoveListener(&target);
}

TEST_F(GridViewTest, TheFrozenRowsStayWhenALowerCellIsClicked)
{
    fillSixtyRows();
    GridView view(g);
    view.resize(400, 200);
    view.show();
    view.body()->scrollTo(view.body()->model()->index(40, 1));
    click(view, 40, 2);
    ASSERT_EQ(g.Row(), 40);
    // The top of the grid still shows the heading row, not the clicked one.
    const QPoint top = view.body()->viewport()->mapTo(&view, QPoint(view.body()->columnViewportPosition(2) + 2, 2));
    EXPECT_EQ(view.cellAt(top), QPoint(2, 0));
}

// A window in a tabbed workspace is laid out small while another tab is in front: redrawn then,
// its heading rows still show once the body lays itself out at its full size again.
TEST_F(GridViewTest, TheHeadingRowsShowAgainWhenTheBodyIsLaidOutAnew)
{
    fillSixtyRows();
    GridView view(g);
    view.resize(400, 200);
    view.show();
    const QPoint heading = [&] {
        return view.body()->viewport()->mapTo(&view, QPoint(view.body()->columnViewportPosition(2) + 2, 2));
    }();
    ASSERT_EQ(view.cellAt(heading), QPoint(2, 0));
    view.body()->setGeometry(0, 0, 80, 2);
    g.Refresh();
    view.body()->setGeometry(view.rect());
    g.SetTopRow(30);
    EXPECT_EQ(view.cellAt(heading), QPoint(2, 0));
}

// A list that grows by many rows and scrolls to its last one in the same step (a mock run's drafted
// list, refreshed at the pace the windows paint) shows that row, not the last the view had laid out.
TEST_F(GridViewTest, ScrollingToRowsJustAddedShowsThem)
{
    GridView view(g);
    showThenScrollToTheLastOfSixtyRows(view);
    const QTableView* body = view.body();
    const int last = g.Rows() - 1;
    EXPECT_GE(body->rowViewportPosition(last), 0);
    EXPECT_LE(body->rowViewportPosition(last) + body->rowHeight(last), body->viewport()->height());
}

// A grid given its top row while its window stands hidden (a tab behind another) shows that row
// just under its heading rows once the window is in front, as it does when shown all along.
TEST_F(GridViewTest, ATopRowSetWhileHiddenShowsUnderTheHeadingOnceShown)
{
    GridView view(g);
    view.resize(400, 200);
    view.show();
    fillSixtyRows();
    QApplication::processEvents();
    const QTableView* body = view.body();
    for (const auto& [top, hidden] : {std::pair{20, false}, {30, true}, {10, true}}) {
        SCOPED_TRACE(top);
        if (hidden)
            view.hide();
        g.SetTopRow(top);
        view.show();
        QApplication::processEvents();
        EXPECT_EQ(body->rowAt(body->rowHeight(0) + 1), top);
    }
}

// A list without frozen columns, wider than its view, scrolled down to the pick just added: its
// first column stays in sight, as the drafted list's "#".
TEST_F(GridViewTest, AListWithoutFrozenColumnsScrolledDownKeepsItsFirstColumnInSight)
{
    g.SetFixedCols(0);
    for (int c = 0; c < g.Cols(); ++c)
        g.SetColWidth(c, 2000);
    GridView view(g);
    showThenScrollToTheLastOfSixtyRows(view);
    EXPECT_EQ(g.LeftCol(), 0);
    EXPECT_EQ(view.body()->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(view.body()->columnViewportPosition(0), 0);
}

// A window builds many grids it does not show yet: their frozen views are made at the first
// show, with every size and hidden column given before.
TEST_F(GridViewTest, AGridLaidOutBeforeItIsShownShowsItsFrozenCellsSoAtItsFirstShow)
{
    fillSixtyRows();
    GridView view(g);
    view.resize(400, 200);
    EXPECT_EQ(view.findChildren<QTableView*>().size(), 1) << "only the body before the first show";
    g.SetColWidth(0, 700);
    g.SetColWidth(2, 1500);
    g.SetColHidden(3, true);
    g.SetRowHeight(0, 400);
    view.show();
    const QList<QTableView*> views = view.findChildren<QTableView*>();
    ASSERT_EQ(views.size(), 4);
    for (QTableView* shown : views) {
        EXPECT_EQ(shown->columnWidth(0), view.body()->columnWidth(0));
        EXPECT_EQ(shown->columnWidth(2), view.body()->columnWidth(2));
        EXPECT_EQ(shown->rowHeight(0), view.body()->rowHeight(0));
        EXPECT_TRUE(shown->isColumnHidden(3));
    }
    g.SetTopRow(40);
    // The heading row and the fixed column stay in place over the scrolled body.
    const int headingY = view.body()->rowHeight(0) / 2;
    const QPoint heading = view.body()->viewport()->mapTo(&view, QPoint(view.body()->columnViewportPosition(2) + 2, headingY));
    EXPECT_EQ(view.cellAt(heading), QPoint(2, 0));
    const QPoint fixed = view.body()->viewport()->mapTo(&view, QPoint(2, view.body()->rowHeight(0) + 4));
    EXPECT_EQ(view.cellAt(fixed).x(), 0);
    EXPECT_GE(view.cellAt(fixed).y(), 40);
}

TEST_F(GridViewTest, EditorOpenedFromCodeOnAFixedCellStoresOnEnter)
{
    GridView view(g);
    view.resize(400, 200);
    view.show();
    ASSERT_TRUE(g.EditCell(0, 2));
    QLineEdit* editor = view.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "FP");
    editor->setText("Points");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    EXPECT_EQ(g.TextMatrix(0, 2), "Points");
    EXPECT_FALSE(g.IsEditing());
    EXPECT_EQ(listener.events.last(), "AfterEdit 0 2");
}

// As the roster board renames a team: a press on a heading cell opens its editor.
TEST_F(GridViewTest, AnEditorOpenedOnThePressStaysOpenAndStoresOnEnter)
{
    struct EditOnPress : GridListener {
        GridModel* grid = nullptr;
        void MouseDown(int button, int, double, double) override
        {
            if (button == 1 && grid->MouseRow() == 0 && grid->MouseCol() > 0) {
                grid->Select(0, grid->MouseCol());
                grid->EditCell(0, grid->MouseCol());
            }
        }
    } onPress;
    onPress.grid = &g;
    g.AddListener(&onPress);
    g.Options().ExplorerBar = 0;
    GridView view(g);
    view.resize(400, 200);
    view.show();
    click(view, 0, 1);
    const std::vector<QWidget*> editors = openEditors(view);
    ASSERT_EQ(editors.size(), 1u);
    auto* line = qobject_cast<QLineEdit*>(editors.front());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "Name");
    line->setText("Player");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(line, &enter);
    EXPECT_EQ(g.TextMatrix(0, 1), "Player");
    EXPECT_FALSE(g.IsEditing());
    g.RemoveListener(&onPress);
}

TEST(GridViewLifetimeTest, AViewOutlivingItsGridShowsNothingAndGoesQuietly)
{
    // As a window's presenter goes before the window's child widgets: the grid first, with an
    // editor open in its view.
    auto grid = std::make_unique<GridModel>();
    grid->SetRows(3);
    grid->SetCols(2);
    grid->SetTextMatrix(1, 1, "text");
    grid->Options().Editable = 2;
    SortListener listener;
    grid->AddListener(&listener);
    auto view = std::make_unique<GridView>(*grid);
    view->resize(300, 150);
    view->show();
    ASSERT_TRUE(grid->EditCell(1, 1));
    ASSERT_NE(view->findChild<QLineEdit*>(), nullptr);
    ASSERT_TRUE(view->hasGrid());
    grid.reset();

    EXPECT_FALSE(view->hasGrid());
    EXPECT_EQ(view->body()->model()->rowCount(), 0);
    // What may still reach the view before it goes: a resize, a click, a paint.
    view->resize(320, 160);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view->body()->viewport(), &press);
    view->repaint();
    view.reset();
    EXPECT_TRUE(listener.events.isEmpty());
}

// A cell the user opens by a double-click takes the typed text on Enter or Tab, keeps its text on
// Escape or a refused text, and in every case the one editor closes.
TEST_F(GridViewTest, ADoubleClickedCellStoresOrKeepsItsTextAndClosesItsOneEditor)
{
    listener.refused = "bad";
    struct Case {
        const char* typed;
        Qt::Key key;
        const char* stored;
    };
    for (const Case& each : {Case{"z", Qt::Key_Return, "z"}, Case{"y", Qt::Key_Tab, "y"},
                             Case{"x", Qt::Key_Escape, "b"}, Case{"bad", Qt::Key_Return, "b"}}) {
        g.SetTextMatrix(1, 1, "b");
        GridView view(g);
        view.resize(400, 200);
        view.show();
        doubleClick(view, 1, 1);
        const std::vector<QWidget*> editors = openEditors(view);
        ASSERT_EQ(editors.size(), 1u) << each.typed;
        auto* line = qobject_cast<QLineEdit*>(editors.front());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text(), "b");
        line->setText(each.typed);
        QKeyEvent key(QEvent::KeyPress, each.key, Qt::NoModifier);
        QApplication::sendEvent(line, &key);
        EXPECT_EQ(g.TextMatrix(1, 1), each.stored) << each.typed;
        EXPECT_FALSE(g.IsEditing()) << each.typed;
        QApplication::processEvents();
        EXPECT_TRUE(openEditors(view).empty()) << each.typed;
    }
}

// A choice in a cell's opened drop-down list is stored when it is made, and the list closes; a key
// that steps through the closed list leaves the edit open.
TEST_F(GridViewTest, AChoiceInACellsOpenedListIsStoredAtOnce)
{
    g.SetColComboList(1, "Halick, Flint|Marwick, Garrick");
    GridView view(g);
    view.resize(400, 200);
    view.show();
    doubleClick(view, 2, 1);
    const std::vector<QWidget*> editors = openEditors(view);
    ASSERT_EQ(editors.size(), 1u);
    auto* combo = qobject_cast<QComboBox*>(editors.front());
    ASSERT_NE(combo, nullptr);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, QStringLiteral("m"));
    QApplication::sendEvent(combo, &letter);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_TRUE(g.IsEditing());

    combo->showPopup();
    combo->view()->setCurrentIndex(combo->model()->index(0, 0));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(combo->view(), &enter);
    EXPECT_EQ(g.TextMatrix(2, 1), "Halick, Flint");
    EXPECT_FALSE(g.IsEditing());
    EXPECT_EQ(listener.events.last(), "AfterEdit 2 1");
    QApplication::processEvents();
    EXPECT_TRUE(openEditors(view).empty());
}

TEST_F(GridViewTest, GridAndReportPrintToPdf)
{
    QTemporaryDir dir;
    const QString gridPdf = dir.filePath("board.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(gridPdf);
    EXPECT_TRUE(GridPrinter::PrintGrid(g, printer, "Roster Board", false, 2, 50, 300));
    EXPECT_EQ(printer.docName(), "Roster Board");
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);

    ReportModel report;
    report.AddColumn(0, "Team", 200, true);
    report.AddRecord().AddItem(rt::Variant("Sharks"));
    report.GroupOrder().push_back(0);
    report.Populate();
    ReportView view(report);
    EXPECT_EQ(view.model()->rowCount(), 1);
    EXPECT_EQ(view.model()->index(0, 0).data().toString(), "Team: Sharks");
    const QString reportPdf = dir.filePath("report.pdf");
    printer.setOutputFileName(reportPdf);
    ReportPrinter::Print(report, printer, "Report");

    for (const QString& pdf : {gridPdf, reportPdf}) {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pdf.toStdString();
        EXPECT_TRUE(file.read(4) == "%PDF");
    }
}

// The top of a word of the printed text, from pdftotext's boxes; -1 when it is not there.
double wordTop(const QString& pdf, const QString& word)
{
    QProcess boxes;
    boxes.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    boxes.waitForFinished(30000);
    const QString html = QString::fromUtf8(boxes.readAllStandardOutput());
    const QRegularExpression found(QStringLiteral("yMin=\"([0-9.]+)\"[^>]*>") + QRegularExpression::escape(word) + u'<');
    const QRegularExpressionMatch match = found.match(html);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

// A block merged down a column prints its text once in the middle of its rows, as the screen shows it.
TEST(GridPrinterTest, ABlockMergedDownPrintsItsTextAcrossItsRows)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (scripts/setup.sh)";
    GridModel g;
    g.SetCols(2);
    g.SetRows(5);
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    for (int r = 0; r < 5; ++r) {
        g.SetTextMatrix(r, 0, QStringLiteral("r%1").arg(r));
        g.SetTextMatrix(r, 1, r < 3 ? QStringLiteral("$45") : QStringLiteral("$9"));
    }
    g.SetMergeCells(MergeMode::RestrictRows);
    g.SetMergeCol(1, true);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("merged.pdf"));
    ASSERT_TRUE(GridPrinter::PrintGrid(g, printer, "Merged", false, 1, 50, 300));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {printer.outputFileName(), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(text.readAllStandardOutput()).count(QStringLiteral("$45")), 1);
    // Beside the middle row of the three, not beside the first.
    const double merged = wordTop(printer.outputFileName(), QStringLiteral("$45"));
    const double middle = wordTop(printer.outputFileName(), QStringLiteral("r1"));
    const double first = wordTop(printer.outputFileName(), QStringLiteral("r0"));
    ASSERT_GT(first, 0);
    EXPECT_NEAR(merged, middle, (middle - first) / 3);
}

// A rank beside a name prints apart from it, in the grid as in the report below.
TEST(GridPrinterTest, ARightAlignedNumberBesideANamePrintsApart)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (scripts/setup.sh)";
    GridModel g;
    g.SetCols(2);
    g.SetRows(2);
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    g.SetTextMatrix(0, 0, "1");
    g.SetTextMatrix(0, 1, "Caldford");
    g.SetColAlignment(0, alignRightCenter);
    g.SetColAlignment(1, alignLeftCenter);
    g.SetColWidth(0, 300);
    g.SetColWidth(1, 1500);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("sheet.pdf"));
    ASSERT_TRUE(GridPrinter::PrintGrid(g, printer, "Sheet", false, 1, 50, 300));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {printer.outputFileName(), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Caldford"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("1Caldford"))) << printed.toStdString();
}

// A right-aligned column beside a left-aligned one prints apart from it, heading and cells.
TEST(ReportPrinterTest, NeighbouringColumnsPrintApart)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (scripts/setup.sh)";
    ReportModel report;
    report.AddColumn(0, "Draft Order", 150, true).alignment = 2;
    report.AddColumn(1, "Fantasy Team", 200, true);
    ReportRecord& record = report.AddRecord();
    record.AddItem(rt::Variant(12));
    record.AddItem(rt::Variant("Sharks"));
    report.Populate();
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("report.pdf"));
    ReportPrinter::Print(report, printer, "Report");

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {printer.outputFileName(), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_FALSE(printed.contains(QStringLiteral("OrderFantasy"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("12Sharks"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Sharks")));
}

// Printed words read back as their letters, so that a search of the file finds them: no ligature
// glyph ("fi", "ff", "fl" drawn as one) in a grid's cells or headings, nor in a report's headings,
// rows or group captions, in plain or bold type.
TEST(GridPrinterTest, PrintedWordsReadBackAsTheirLetters)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (scripts/setup.sh)";
    const QStringList words = {"Outfielder", "Buffalo", "Inflation", "Officer", "Waffle", "Affleck"};
    QTemporaryDir dir;
    GridModel g;
    g.SetCols(2);
    g.SetRows(int(words.size()));
    for (int r = 0; r < g.Rows(); ++r) {
        g.SetTextMatrix(r, 0, words[r]);
        g.SetTextMatrix(r, 1, words[r] + QStringLiteral(" of the ") + words[(r + 1) % words.size()]);
    }
    g.SetCell(CellSetting::FontBold, 0, 0, 0, 1, rt::Variant(true));
    g.SetColWidth(0, 2000);
    g.SetColWidth(1, 3000);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("grid.pdf"));
    ASSERT_TRUE(GridPrinter::PrintGrid(g, printer, "Grid", false, 1, 50, 300));

    ReportModel report;
    report.AddColumn(0, words[0], 200, true);
    report.AddColumn(1, words[1], 200, true);
    for (int r = 2; r < words.size(); ++r) {
        ReportRecord& record = report.AddRecord();
        record.AddItem(rt::Variant(words[r]));
        record.AddItem(rt::Variant(words[r - 1]));
    }
    report.GroupOrder().push_back(0);
    report.Populate();
    printer.setOutputFileName(dir.filePath("report.pdf"));
    ReportPrinter::Print(report, printer, "Report");

    for (const char* file : {"grid.pdf", "report.pdf"}) {
        SCOPED_TRACE(file);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {dir.filePath(QLatin1String(file)), QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString& word : words)
            EXPECT_TRUE(printed.contains(word)) << word.toStdString() << " in " << printed.toStdString();
        for (const QChar c : printed)
            EXPECT_FALSE(c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06) << printed.toStdString();
    }
}

// Margins narrower than a printer keeps (the grids' 50 twips, a report printer's 0) print at
// least Qt's default page margins from the paper's edge, and the PDF carries the document's name.
TEST(GridPrinterTest, GridsAndReportsPrintWithinTheDefaultMarginsUnderTheirTitles)
{
    if (!PdfToolsAtHand())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/setup.sh)";
    QTemporaryDir dir;
    // Wider than the page, so that it is fitted to the page's width, and longer than a page.
    GridModel g;
    g.SetCols(40);
    g.SetRows(120);
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            g.SetTextMatrix(r, c, QStringLiteral("W%1x%2").arg(r).arg(c));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("grid.pdf"));
    const QMarginsF byDefault = printer.pageLayout().margins(QPageLayout::Point);
    ASSERT_TRUE(GridPrinter::PrintGrid(g, printer, "Quorvantel Rosters", false, 2, 50, 300));

    ReportModel report;
    for (int c = 0; c < 12; ++c)
        report.AddColumn(c, QStringLiteral("Column%1").arg(c), 150, true).alignment = c % 3;
    for (int r = 0; r < 80; ++r) {
        ReportRecord& record = report.AddRecord();
        for (int c = 0; c < 12; ++c)
            record.AddItem(rt::Variant(QStringLiteral("R%1c%2").arg(r).arg(c)));
    }
    report.Populate();
    QPrinter reportPrinter(QPrinter::HighResolution);
    reportPrinter.setOutputFormat(QPrinter::PdfFormat);
    reportPrinter.setOutputFileName(dir.filePath("report.pdf"));
    reportPrinter.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    ReportPrinter::Print(report, reportPrinter, "Roster Report");

    const struct {
        QString file, title;
    } prints[] = {{dir.filePath("grid.pdf"), "Quorvantel Rosters"}, {dir.filePath("report.pdf"), "Roster Report"}};
    for (const auto& p : prints) {
        const PdfLayout text = ReadPdfLayout(p.file);
        ASSERT_FALSE(text.words.empty()) << p.title.toStdString();
        const PdfMargins margins = ReadPdfMargins(text);
        // A glyph's box may reach a little beyond the line it is drawn in.
        const double slack = 0.5;
        EXPECT_GE(margins.left, byDefault.left() - slack) << p.title.toStdString();
        EXPECT_GE(margins.top, byDefault.top() - slack) << p.title.toStdString();
        EXPECT_GE(margins.right, byDefault.right() - slack) << p.title.toStdString();
        EXPECT_GE(margins.bottom, byDefault.bottom() - slack) << p.title.toStdString();
        EXPECT_EQ(PdfTitle(p.file), p.title);
    }
}

// A merged block prints its text once, in its first shown column, whichever of its columns are hidden.
TEST(GridPrinterTest, AMergedBlockPrintsOnceWhateverColumnIsHidden)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (scripts/setup.sh)";
    for (const int hidden : {-1, 1, 2}) {
        GridModel g;
        g.SetCols(5);
        g.SetRows(2);
        for (int c = 1; c <= 3; ++c)
            g.SetTextMatrix(1, c, "Sharks");
        g.SetTextMatrix(1, 4, "end");
        g.SetMergeCells(MergeMode::Free);
        g.SetMergeRow(1, true);
        if (hidden >= 0)
            g.SetColHidden(hidden, true);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("merge.pdf"));
        ASSERT_TRUE(GridPrinter::PrintGrid(g, printer, "Merge", false, 2, 50, 300));

        QProcess text;
        text.start(QStringLiteral("pdftotext"), {printer.outputFileName(), QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(120000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        EXPECT_EQ(printed.count(QStringLiteral("Sharks")), 1) << "hidden " << hidden << ": " << printed.toStdString();
    }
}


// The kept layouts draw each text exactly where, and as far, as drawText does: every alignment,
// a text wider or taller than its cell (clipped to it), a bold font; a second draw from the kept
// layout matches too. Texts drawText treats otherwise (a tab, wrapping) take drawText itself.
TEST(CellTextPainterTest, ACellTextLooksAsDrawTextDrawsIt)
{
    struct Case {
        const char* text;
        QRect rect;
        int flags;
        bool bold;
    };
    const Case cases[] = {
        {"Lindqvist", QRect(4, 4, 120, 18), Qt::AlignLeft | Qt::AlignVCenter, false},
        {"45.1", QRect(4, 4, 120, 18), Qt::AlignRight | Qt::AlignVCenter, false},
        {"$12", QRect(4, 4, 120, 18), Qt::AlignHCenter | Qt::AlignVCenter, true},
        {"QB", QRect(4, 4, 60, 40), Qt::AlignHCenter | Qt::AlignBottom, false},
        {"RB", QRect(4, 4, 60, 40), Qt::AlignLeft | Qt::AlignTop, false},
        {"A name far wider than its cell", QRect(10, 4, 50, 18), Qt::AlignLeft | Qt::AlignVCenter, true},
        {"1,234,567.89", QRect(10, 4, 40, 18), Qt::AlignRight | Qt::AlignVCenter, false},
        {"Short", QRect(10, 4, 80, 6), Qt::AlignLeft | Qt::AlignVCenter, false},
        {"Tab\there", QRect(4, 4, 120, 18), Qt::AlignLeft | Qt::AlignVCenter, false},
        {"Words that wrap onto a second line", QRect(4, 4, 90, 40), Qt::AlignLeft | Qt::TextWordWrap, false},
    };
    for (const Case& c : cases) {
        QFont font = QApplication::font();
        font.setBold(c.bold);
        const auto draw = [&](bool kept) {
            QImage image(140, 50, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            if (kept)
                DrawCellText(painter, c.rect, c.flags, QString::fromUtf8(c.text));
            else
                painter.drawText(c.rect, c.flags, QString::fromUtf8(c.text));
            return image;
        };
        const QImage expected = draw(false);
        EXPECT_TRUE(draw(true) == expected) << c.text;
        EXPECT_TRUE(draw(true) == expected) << c.text << " (drawn again from the kept layout)";
    }
}

}  // namespace
}  // namespace grid

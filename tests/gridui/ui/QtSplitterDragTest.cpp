/*
 * Drives two mouse handlers with synthetic events sent straight to their widgets. One test drags a
 * splitter bar and reads back the geometry of the bar and both panels. The other presses inside
 * and outside a grid's selection and counts the signals that tell a drag from a click. Both need a
 * QApplication, which the fixture creates before the first test runs.
 */
#include "gridui/QtGridDrag.h"
#include "gridui/QtSplitterHost.h"
#include "gridui/cSplitter.h"

#include "platform/grid/GridModel.h"
#include "platform/gridview/GridView.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

class QtSplitterDragTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // QApplication keeps references to argc and argv for its whole life, so they are static
        // rather than locals. A process may hold only one application object, hence the check for
        // an existing one.
        static int argc = 1;
        static char name[] = "QtSplitterDragTest";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
};

void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The release event reports no held buttons, because Qt leaves the button just let go out of
    // buttons(). sendEvent delivers before it returns, so the event can live on the stack.
    QMouseEvent event(type, at, widget->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton), modifiers);
    QApplication::sendEvent(widget, &event);
}

TEST_F(QtSplitterDragTest, SplitterBarStopsAtThePanelMinimums)
{
    QWidget container;
    container.resize(100, 80);
    auto* left = new QWidget(&container);
    auto* right = new QWidget(&container);
    auto* bar = new QWidget(&container);
    cSplitter splitter;
    splitter.SetOrientation(2);
    // The host is declared after the splitter and the container, so it is destroyed before the
    // objects it was given.
    QtSplitterHost host(splitter, &container, left, right, bar);
    container.show();
    splitter.Setposition(50);
    EXPECT_EQ(bar->geometry(), QRect(50, 0, 4, 80));
    EXPECT_EQ(bar->cursor().shape(), Qt::SizeHorCursor);

    // The container is 100 wide and the bar 4, so a panel minimum of 8 limits the position to 8
    // through 100 - 4 - 8 = 88. Asking for 95 gives 88, and asking for 3 gives 8.
    for (const auto& [to, expected] : {std::pair{95, 88}, std::pair{3, 8}}) {
        QCursor::setPos(container.mapToGlobal(QPoint(splitter.position() + 2, 10)));
        sendMouse(bar, QEvent::MouseButtonPress, QPoint(2, 10));
        QCursor::setPos(container.mapToGlobal(QPoint(to + 2, 10)));
        sendMouse(bar, QEvent::MouseMove, QPoint(to - splitter.position() + 2, 10));
        // Coordinates are relative to the bar, which has moved by now, so the offset is computed
        // afresh. For the target 95 the move is sent at 95 - 50 + 2 = 47 and the release at 95 -
        // 88 + 2 = 9, both the container's x of 97.
        sendMouse(bar, QEvent::MouseButtonRelease, QPoint(to - splitter.position() + 2, 10));
        EXPECT_EQ(splitter.position(), expected) << to;
        EXPECT_EQ(left->width(), expected) << to;
        EXPECT_EQ(right->geometry(), QRect(expected + 4, 0, 96 - expected, 80)) << to;
    }
}

TEST_F(QtSplitterDragTest, GridPressBecomesADragOrAClick)
{
    grid::GridModel grid;
    grid.SetRows(5);
    grid.SetCols(3);
    grid::GridView view(grid);
    view.resize(400, 200);
    view.show();
    QtGridDrag drag(view, 5);
    int startedCount = 0, releasedCount = 0;
    QObject::connect(&drag, &QtGridDrag::dragStarted, [&] { ++startedCount; });
    QObject::connect(&drag, &QtGridDrag::released, [&] { ++releasedCount; });
    QWidget* viewport = view.body()->viewport();
    QTableView* body = view.body();
    const QPoint cell(body->columnViewportPosition(2) + 5, body->rowViewportPosition(3) + 5);

    // The cell must be selected before the press, since only a press inside the selection can
    // become a drag here.
    grid.Select(3, 2);
    sendMouse(viewport, QEvent::MouseButtonPress, cell);
    sendMouse(viewport, QEvent::MouseMove, cell);
    // The offsets add up to 3 + 3 = 6, more than the threshold of 5, so the drag starts. The later
    // gesture stops at 3 + 2 = 5, which is still a click.
    sendMouse(viewport, QEvent::MouseMove, cell + QPoint(3, 3));
    EXPECT_EQ(startedCount, 1);
    sendMouse(viewport, QEvent::MouseButtonRelease, cell + QPoint(3, 3));
    EXPECT_EQ(releasedCount, 0);  // the drag owns the release now

    sendMouse(viewport, QEvent::MouseButtonPress, cell);
    sendMouse(viewport, QEvent::MouseMove, cell);
    sendMouse(viewport, QEvent::MouseMove, cell + QPoint(3, 2));
    sendMouse(viewport, QEvent::MouseButtonRelease, cell + QPoint(3, 2));
    EXPECT_EQ(releasedCount, 1);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 2);

    // Outside the selection the grid handles the press itself and selects the cell.
    const QPoint other(body->columnViewportPosition(1) + 5, body->rowViewportPosition(2) + 5);
    sendMouse(viewport, QEvent::MouseButtonPress, other);
    EXPECT_EQ(grid.Row(), 2);
    sendMouse(viewport, QEvent::MouseButtonRelease, other);
    EXPECT_EQ(startedCount, 1);
    EXPECT_EQ(releasedCount, 1);
}

}  // namespace

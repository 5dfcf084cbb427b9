#include "panes/QtPaneGrid.h"

#include "gridui/PlayerNotes.h"
#include "panes/PanePlayerGrid.h"
#include "platform/grid/GridModel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTableView>

QtPaneGrid::QtPaneGrid(grid::GridModel& grid, PanePlayerGrid& player, QWidget* parent)
    : grid::GridView(grid, parent), player_(player), popup_(this), tips_(tipWindows_)
{
    // The balloon collection finds its controls by name.
    setObjectName(grid.Options().Name.isEmpty() ? QStringLiteral("fgPane") : grid.Options().Name);
    player_.SetMenuPopup(&popup_);
    grid.AddListener(this);
}

QtPaneGrid::~QtPaneGrid()
{
    // A window's presenter goes before the window's child views: a view that finds its grid
    // gone finds the presenter's player grid gone with it.
    if (!hasGrid())
        return;
    player_.SetMenuPopup(nullptr);
    grid().RemoveListener(this);
}

void QtPaneGrid::MouseMove(int, int, double, double)
{
    const int row = grid().MouseRow();
    if (row == lastTipRow_)
        return;
    lastTipRow_ = row;
    GuiHelper::ShowPlayerNotesTooltip(tips_, grid(), this, row);
}

bool QtPaneGrid::eventFilter(QObject* object, QEvent* event)
{
    // The view's own filter on its body: the drag watch runs before the view handles the pointer.
    if (object == body()->viewport() && hasGrid()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            pressed_ = e->button() == Qt::LeftButton;
            pressedAt_ = e->position().toPoint();
            pressedCell_ = cellAt(body()->viewport()->mapTo(this, pressedAt_));
            break;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            // The drag waits for the platform's drag distance rather than starting at the press:
            // a press that starts a drag at once would leave no click to select a row and no
            // double click to locate the player.
            if (pressed_ && (e->buttons() & Qt::LeftButton) &&
                (e->position().toPoint() - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
                pressed_ = false;
                // The table lets go of the press first: the drag takes the release, and a table
                // still pressed would go on selecting and scrolling after the drop.
                QMouseEvent release(QEvent::MouseButtonRelease, e->position(), e->globalPosition(), Qt::LeftButton,
                                    Qt::NoButton, e->modifiers());
                QApplication::sendEvent(body()->viewport(), &release);
                // The drag carries the pressed row, wherever the pointer has gone since.
                grid().SetMouseCell(pressedCell_.y(), pressedCell_.x());
                player_.StartDrag();
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            pressed_ = false;
            break;
        default:
            break;
        }
    }
    return grid::GridView::eventFilter(object, event);
}

/*
 * Feeds a grid view's mouse events to the drag watch through an event filter on the viewport. A
 * press first updates the grid's mouse cell and then asks the watch to begin; if it does, the
 * viewport grabs the mouse. Moves and releases are consumed only while the watch runs, and the
 * grab ends before the matching signal goes out.
 */
#include "gridui/QtGridDrag.h"

#include "platform/grid/GridModel.h"
#include "platform/gridview/GridView.h"

#include <QMouseEvent>
#include <QTableView>

namespace {

int16_t shiftOf(Qt::KeyboardModifiers modifiers)
{
    // The bits add up, so Ctrl with Alt gives 6; the watch accepts only 0.
    return int16_t((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
                   (modifiers & Qt::AltModifier ? 4 : 0));
}

int16_t buttonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

}  // namespace

QtGridDrag::QtGridDrag(grid::GridView& view, int16_t threshold) : QObject(&view), view_(view), drag_(view.grid(), threshold)
{
    // Installed after the view's own filter, so this one sees the press first.
    view_.body()->viewport()->installEventFilter(this);
}

bool QtGridDrag::eventFilter(QObject* watched, QEvent* event)
{
    // Only the mouse matters here; other events also come while the view is being taken down.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    if (!view_.hasGrid())
        return false;
    auto* viewport = static_cast<QWidget*>(watched);
    switch (type) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        // The event's position is relative to the viewport, so it is mapped to the view first; the
        // result holds the column in x and the row in y.
        const QPoint cell = view_.cellAt(viewport->mapTo(&view_, e->position().toPoint()));
        // DragStarted reads the mouse cell back from the grid, so it has to be set before that
        // call.
        view_.grid().SetMouseCell(cell.y(), cell.x());
        if (!drag_.DragStarted(buttonOf(e->button()), shiftOf(e->modifiers())))
            return false;
        viewport->grabMouse();
        return true;
    }
    case QEvent::MouseMove: {
        if (!drag_.Watching())
            return false;
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (drag_.MouseMove(at.x(), at.y()) == FGDrag::Outcome::DragStarted) {
            // The grab is given up first, so a slot that starts the drag-and-drop does not run
            // with the mouse still held.
            viewport->releaseMouse();
            emit dragStarted();
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!drag_.Watching())
            return false;
        drag_.MouseUp();
        viewport->releaseMouse();
        emit released();
        return true;
    default:
        return false;
    }
}

/*
 * Connects a cSplitter to real widgets, in both directions. Events caught by the filter on the bar
 * and the container go to the splitter, which answers through the SplitterHost methods by moving
 * panels, setting the cursor or drawing the drag bar. The splitter is held by reference and must
 * outlive this object.
 */
#include "gridui/QtSplitterHost.h"

#include "gridui/cSplitter.h"

#include <QCursor>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWidget>

QtSplitterHost::QtSplitterHost(cSplitter& splitter, QWidget* container, QWidget* panel1, QWidget* panel2, QWidget* bar)
    : QObject(container), splitter_(splitter), container_(container), panels_{panel1, panel2}, bar_(bar)
{
    bar_->installEventFilter(this);
    container_->installEventFilter(this);
    // Comes last because Bind calls back at once to set the cursor and place the panels, which
    // needs the members above.
    splitter_.Bind(this);
}

QtSplitterHost::~QtSplitterHost()
{
    // Leaves the splitter without a host, so it does not call into a destroyed object.
    splitter_.Bind(nullptr);
}

QSize QtSplitterHost::ContainerSize() const
{
    return container_->contentsRect().size();
}

QRect QtSplitterHost::ContainerScreenRect() const
{
    return QRect(container_->mapToGlobal(QPoint(0, 0)), container_->size());
}

QPoint QtSplitterHost::CursorPos() const
{
    return QCursor::pos();
}

void QtSplitterHost::MovePanel(int panel, const QRect& place)
{
    panels_[panel - 1]->setGeometry(place);
    // The bar sits in the gap between the panels.
    const QRect first = panels_[0]->geometry(), second = panels_[1]->geometry();
    // QRect::bottom() is the last row inside the rectangle, hence the ones: a first panel with
    // bottom 99 and a second with top 104 give a bar at 100, 4 high. Between the two MovePanel
    // calls of one layout the panels may overlap, so the size is held at 0 or more; the second
    // call sets the final gap.
    if (splitter_.Orientation() == 1)
        bar_->setGeometry(0, first.bottom() + 1, container_->width(), std::max(0, second.top() - first.bottom() - 1));
    else
        bar_->setGeometry(first.right() + 1, 0, std::max(0, second.left() - first.right() - 1), container_->height());
}

void QtSplitterHost::SetBarCursor(int32_t orientation)
{
    bar_->setCursor(orientation == 1 ? Qt::SizeVerCursor : Qt::SizeHorCursor);
}

void QtSplitterHost::ShowDragBar(const QRect& screenRect)
{
    if (!band_)
        band_ = new QRubberBand(QRubberBand::Line, container_);
    // The band is a child of the container, so the screen rectangle is mapped back to the
    // container's coordinates.
    band_->setGeometry(QRect(container_->mapFromGlobal(screenRect.topLeft()), screenRect.size()));
    band_->show();
    band_->raise();
}

void QtSplitterHost::HideDragBar()
{
    if (band_)
        band_->hide();
}

bool QtSplitterHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == container_) {
        if (event->type() == QEvent::Resize)
            splitter_.Resize();
        // The resize goes on to the container itself; the filter just listens.
        return false;
    }
    auto mouse = [event](void (cSplitter::*handler)(int16_t, int16_t, float, float), cSplitter& splitter) {
        auto* e = static_cast<QMouseEvent*>(event);
        // A move event names no button of its own, so the held buttons are checked as well: left
        // gives 1, anything else 2.
        const int16_t button = e->button() == Qt::LeftButton || (e->buttons() & Qt::LeftButton) ? 1 : 2;
        (splitter.*handler)(button, 0, float(e->position().x()), float(e->position().y()));
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        mouse(&cSplitter::MouseDown, splitter_);
        return true;
    case QEvent::MouseMove:
        mouse(&cSplitter::MouseMove, splitter_);
        return true;
    case QEvent::MouseButtonRelease:
        mouse(&cSplitter::MouseUp, splitter_);
        return true;
    default:
        return false;
    }
}

/*
 * Adapts a QWidget to WindowGeometry, translating Qt's window states and size limits into the
 * numbers the placement helpers use, and offers their container check directly for a widget.
 */
#include "gridui/QtWindowGeometry.h"

#include "gridui/WindowPlacement.h"
#include "platform/runtime/Error.h"

#include <QWidget>

namespace {

constexpr int32_t errCannotMove = 384;

}  // namespace

QString QtWindowGeometry::Caption() const
{
    return window_->windowTitle();
}

int16_t QtWindowGeometry::WindowState() const
{
    // Qt can hold the maximised and minimised flags together; testing this one first makes
    // maximised win.
    if (window_->isMaximized())
        return 2;
    return window_->isMinimized() ? 1 : 0;
}

void QtWindowGeometry::SetWindowState(int16_t state)
{
    window_->setWindowState(state == 2 ? Qt::WindowMaximized : state == 1 ? Qt::WindowMinimized : Qt::WindowNoState);
}

int16_t QtWindowGeometry::BorderStyle() const
{
    // Equal size limits leave the user nothing to resize, which counts as a fixed border; any
    // other window reports 2.
    return window_->minimumSize() == window_->maximumSize() ? 1 : 2;
}

int32_t QtWindowGeometry::Left() const
{
    return window_->x();
}

int32_t QtWindowGeometry::Top() const
{
    return window_->y();
}

int32_t QtWindowGeometry::Width() const
{
    return window_->width();
}

int32_t QtWindowGeometry::Height() const
{
    return window_->height();
}

void QtWindowGeometry::Move(int32_t left, int32_t top, int32_t width, int32_t height)
{
    // Refuses the move with an error, before any geometry changes.
    if (window_->isMaximized() || window_->isMinimized())
        rt::Raise(errCannotMove, QStringLiteral("A form can't be moved or sized while minimized or maximized"));
    window_->setGeometry(left, top, width, height);
}

namespace GuiHelper {

void KeepFormInMainWindow(QWidget* window)
{
    const QWidget* container = window ? window->parentWidget() : nullptr;
    // A null window or one without a parent has no inner area to be kept in.
    if (!container)
        return;
    QtWindowGeometry geometry(window);
    KeepFormInMainWindow(geometry, container->width(), container->height());
}

}  // namespace GuiHelper

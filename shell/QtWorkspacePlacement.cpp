/*
 * Reads geometry and state from the frame QtWorkspace::Frame gives for the window, and passes
 * changes on through QtWorkspace.
 */
#include "shell/QtWorkspacePlacement.h"

#include "shell/QtWorkspace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QRect QtWorkspacePlacement::NormalGeometry() const
{
    const QWidget* frame = QtWorkspace::Frame(window_);
    // A maximized or minimized frame's geometry() is not the size to restore, so normalGeometry()
    // answers then.
    return frame->isMaximized() || frame->isMinimized() ? frame->normalGeometry() : frame->geometry();
}

int QtWorkspacePlacement::WindowState() const
{
    const QWidget* frame = QtWorkspace::Frame(window_);
    // Minimized is tested first, so a frame in both states gives 1.
    return frame->isMinimized() ? 1 : frame->isMaximized() ? 2 : 0;
}

void QtWorkspacePlacement::SetNormalGeometry(const QRect& geometry)
{
    QtWorkspace::SetNormalGeometry(window_, geometry);
}

void QtWorkspacePlacement::ShowMaximized()
{
    QtWorkspace::Maximize(window_);
}

double QtWorkspacePlacement::LogicalDpi() const
{
    return window_->logicalDpiX() > 0 ? window_->logicalDpiX() : 96;
}

bool QtWorkspacePlacement::IsOnScreen(const QRect& geometry) const
{
    // Overlapping one screen's available area is enough; the geometry need not fit inside it.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(geometry))
            return true;
    return false;
}

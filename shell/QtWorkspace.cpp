#include "shell/QtWorkspace.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace QtWorkspace {

namespace {

QWidget* frame(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return sub;
    return window;
}

const QWidget* frame(const QWidget* window)
{
    return frame(const_cast<QWidget*>(window));
}

}  // namespace

void Show(QWidget* window)
{
    window->show();
    frame(window)->show();
}

void Hide(QWidget* window)
{
    frame(window)->hide();
}

bool IsVisible(const QWidget* window)
{
    return frame(window)->isVisible() && window->isVisible();
}

bool IsMaximized(const QWidget* window)
{
    return frame(window)->isMaximized();
}

void Maximize(QWidget* window)
{
    window->show();
    frame(window)->showMaximized();
}

void BringToFront(QWidget* window)
{
    QWidget* outer = frame(window);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(outer); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    outer->raise();
    outer->activateWindow();
}

}  // namespace QtWorkspace

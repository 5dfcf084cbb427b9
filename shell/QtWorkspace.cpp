#include "shell/QtWorkspace.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace QtWorkspace {

namespace {

QMdiArea* workspace()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* area = top->findChild<QMdiArea*>())
            return area;
    return nullptr;
}

const QWidget* frame(const QWidget* window)
{
    return Frame(const_cast<QWidget*>(window));
}

}  // namespace

void KeepActiveMaximized(QMdiArea* workspace)
{
    QObject::connect(workspace, &QMdiArea::subWindowActivated, workspace, [workspace](QMdiSubWindow* sub) {
        if (sub && workspace->viewMode() == QMdiArea::TabbedView && sub->isVisible() && !sub->isMaximized())
            sub->showMaximized();
    });
}

void Place(QWidget* window)
{
    if (qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return;
    if (QMdiArea* area = workspace())
        area->addSubWindow(window);
}

QWidget* MainWindow()
{
    QMdiArea* area = workspace();
    return area ? area->window() : nullptr;
}

QWidget* Frame(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return sub;
    return window;
}

void Show(QWidget* window)
{
    window->show();
    Frame(window)->show();
}

void Hide(QWidget* window)
{
    QWidget* outer = Frame(window);
    auto* sub = qobject_cast<QMdiSubWindow*>(outer);
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    const bool wasActive = area && area->activeSubWindow() == sub;
    outer->hide();
    if (!wasActive)
        return;
    const QList<QMdiSubWindow*> recent = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto next = recent.crbegin(); next != recent.crend(); ++next) {
        if (*next != sub && (*next)->isVisible()) {
            area->setActiveSubWindow(*next);
            return;
        }
    }
}

void Close(QWidget* window)
{
    Frame(window)->close();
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
    Frame(window)->showMaximized();
}

void BringToFront(QWidget* window)
{
    QWidget* outer = Frame(window);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(outer); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    outer->raise();
    outer->activateWindow();
}

void OpenMaximized(QWidget* window)
{
    Place(window);
    Maximize(window);
    BringToFront(window);
}

}  // namespace QtWorkspace

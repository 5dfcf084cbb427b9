/*
 * Docks windows in the first QMdiArea found under a top-level window, searching again at each
 * call.
 */
#include "draftroom/QtDraftRoomWindows.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace QtDraftRoomWindows {

namespace {

QMdiArea* workspace()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* area = top->findChild<QMdiArea*>())
            return area;
    return nullptr;
}

}  // namespace

void PlaceInWorkspace(QWidget* window)
{
    // A window already wrapped in a subwindow stays where it is, so placing it twice changes
    // nothing.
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

}  // namespace QtDraftRoomWindows

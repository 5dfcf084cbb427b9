#include "shell/QtWorkspace.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>
#include <QTimer>

#include <utility>
#include <vector>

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

// The tab of a hidden window goes with it: Qt leaves it greyed out in the bar, where a click does
// nothing. The workspace's tabs stand in the order of its windows' creation, moved tabs included.
void showTab(QWidget* outer, bool shown)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(outer);
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || area->viewMode() != QMdiArea::TabbedView)
        return;
    auto* tabs = area->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    const int index = int(area->subWindowList(QMdiArea::CreationOrder).indexOf(sub));
    if (tabs && index >= 0 && index < tabs->count() && tabs->isTabVisible(index) != shown)
        tabs->setTabVisible(index, shown);
}

// The tabs of the workspace's hidden windows leave the bar once the program next waits for the
// user with no question open. A window hidden just before a question (the setup's Finish hides its
// window, then may ask whether to reset the draft) keeps its tab while the question is open, so the
// bar stands still under the question, and after No the window is back in its place.
class LeavingTabs : public QObject {
public:
    static LeavingTabs& Of(QMdiArea* workspace)
    {
        // Found by its name: the class has no meta-object of its own to find it by.
        QObject* tabs = workspace->findChild<QObject*>(objectName, Qt::FindDirectChildrenOnly);
        return tabs ? *static_cast<LeavingTabs*>(tabs) : *new LeavingTabs(workspace);
    }

    void Add(QMdiSubWindow* sub)
    {
        leaving_.emplace_back(sub);
        if (!waiting_)
            waiting_ = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                               [this] { settle(); });
    }

private:
    static constexpr const char* objectName = "leavingTabs";

    explicit LeavingTabs(QMdiArea* workspace) : QObject(workspace) { setObjectName(QLatin1String(objectName)); }

    void settle()
    {
        if (QApplication::activeModalWidget())
            return;
        disconnect(waiting_);
        waiting_ = {};
        for (const QPointer<QMdiSubWindow>& sub : std::exchange(leaving_, {}))
            if (sub && !sub->isVisible())
                showTab(sub, false);
    }

    std::vector<QPointer<QMdiSubWindow>> leaving_;
    QMetaObject::Connection waiting_;
};

// Watches the workspace's windows leave it and puts the window of the current tab in front,
// maximised, after Qt's own bookkeeping of the removal.
class TabbedFront : public QObject {
public:
    explicit TabbedFront(QMdiArea* workspace) : QObject(workspace), workspace_(workspace) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildRemoved)
            QTimer::singleShot(0, this, [this] { settle(); });
        return QObject::eventFilter(watched, event);
    }

private:
    void settle()
    {
        if (workspace_->viewMode() != QMdiArea::TabbedView)
            return;
        QMdiSubWindow* front = workspace_->activeSubWindow();
        if (!front || !front->isVisible()) {
            const auto* tabs = workspace_->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
            const QList<QMdiSubWindow*> windows = workspace_->subWindowList(QMdiArea::CreationOrder);
            const int index = tabs ? tabs->currentIndex() : -1;
            front = index >= 0 && index < windows.size() ? windows.at(index) : nullptr;
        }
        if (!front || !front->isVisible())
            return;
        if (workspace_->activeSubWindow() != front)
            workspace_->setActiveSubWindow(front);
        if (!front->isMaximized())
            front->showMaximized();
    }

    QMdiArea* workspace_;
};

}  // namespace

void KeepActiveMaximized(QMdiArea* workspace)
{
    QObject::connect(workspace, &QMdiArea::subWindowActivated, workspace, [workspace](QMdiSubWindow* sub) {
        if (sub && workspace->viewMode() == QMdiArea::TabbedView && sub->isVisible() && !sub->isMaximized())
            sub->showMaximized();
    });
    // A window that goes with its tab (a closed web page) leaves Qt without a maximised window to
    // follow: the others would stand as small frames of their own. Once the workspace has let it go,
    // the tab in front is the window in front again.
    workspace->viewport()->installEventFilter(new TabbedFront(workspace));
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
    showTab(Frame(window), true);
}

void Hide(QWidget* window)
{
    QWidget* outer = Frame(window);
    auto* sub = qobject_cast<QMdiSubWindow*>(outer);
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    const bool wasActive = area && area->activeSubWindow() == sub;
    outer->hide();
    if (area)
        LeavingTabs::Of(area).Add(sub);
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
    showTab(Frame(window), true);
}

void SetNormalGeometry(QWidget* window, const QRect& geometry)
{
    QWidget* outer = Frame(window);
    const Qt::WindowStates state = outer->windowState();
    const Qt::WindowStates sized = Qt::WindowMaximized | Qt::WindowMinimized;
    if (!qobject_cast<QMdiSubWindow*>(outer) || !(state & sized)) {
        outer->setGeometry(geometry);
        return;
    }
    // The sub-window keeps the geometry it had in the normal state for its return to it.
    outer->setWindowState(state & ~sized);
    outer->setGeometry(geometry);
    outer->setWindowState(state);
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

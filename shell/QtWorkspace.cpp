#include "shell/QtWorkspace.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalBlocker>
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

// The workspace's bar of tabs; none unless its windows are tabbed.
QTabBar* tabBar(QMdiArea* area)
{
    if (area->viewMode() != QMdiArea::TabbedView)
        return nullptr;
    return area->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
}

// The place of the window's tab in the bar: the workspace's tabs stand in the order of its
// windows' creation, moved tabs included. -1 when the bar has no tab of it.
int tabIndex(const QTabBar& tabs, QMdiSubWindow* sub)
{
    const int index = int(sub->mdiArea()->subWindowList(QMdiArea::CreationOrder).indexOf(sub));
    return index < tabs.count() ? index : -1;
}

// The tab of a hidden window goes with it: Qt leaves it greyed out in the bar, where a click does
// nothing.
void showTab(QWidget* outer, bool shown)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(outer);
    QTabBar* tabs = sub && sub->mdiArea() ? tabBar(sub->mdiArea()) : nullptr;
    const int index = tabs ? tabIndex(*tabs, sub) : -1;
    if (index >= 0 && tabs->isTabVisible(index) != shown)
        tabs->setTabVisible(index, shown);
}

// A maximised window hidden while the page changed size (a window too wide for it in front made it
// scroll) keeps the size of then: shown again before its tab left the bar, it fills the page.
void fillPage(QWidget* outer)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(outer);
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || !sub->isMaximized())
        return;
    const QSize page = area->viewport()->size();
    if (sub->width() < page.width() || sub->height() < page.height())
        sub->resize(sub->size().expandedTo(page));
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

    // The hidden window was in front: its tab stays the current one until it leaves, so that the
    // bar does not scroll to the tab of the window now in front. The bar keeps quiet meanwhile, or
    // the workspace would bring the hidden window back to the front.
    void KeepCurrent(QMdiSubWindow* sub)
    {
        QTabBar* tabs = tabBar(workspace_);
        const int index = tabs ? tabIndex(*tabs, sub) : -1;
        if (index < 0)
            return;
        const QSignalBlocker quiet(tabs);
        tabs->setCurrentIndex(index);
    }

private:
    static constexpr const char* objectName = "leavingTabs";

    explicit LeavingTabs(QMdiArea* workspace) : QObject(workspace), workspace_(workspace)
    {
        setObjectName(QLatin1String(objectName));
    }

    void settle()
    {
        if (QApplication::activeModalWidget())
            return;
        disconnect(waiting_);
        waiting_ = {};
        // The window in front has the current tab again.
        QMdiSubWindow* front = workspace_->activeSubWindow();
        QTabBar* tabs = tabBar(workspace_);
        const int frontTab = front && front->isVisible() && tabs ? tabIndex(*tabs, front) : -1;
        if (frontTab >= 0)
            tabs->setCurrentIndex(frontTab);
        for (const QPointer<QMdiSubWindow>& sub : std::exchange(leaving_, {}))
            if (sub && !sub->isVisible())
                showTab(sub, false);
    }

    QMdiArea* workspace_;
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
            const QTabBar* tabs = tabBar(workspace_);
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
    fillPage(Frame(window));
}

void Hide(QWidget* window)
{
    QWidget* outer = Frame(window);
    auto* sub = qobject_cast<QMdiSubWindow*>(outer);
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    const bool wasActive = area && area->activeSubWindow() == sub;
    outer->hide();
    if (!area)
        return;
    LeavingTabs& leaving = LeavingTabs::Of(area);
    leaving.Add(sub);
    if (!wasActive)
        return;
    const QList<QMdiSubWindow*> recent = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto next = recent.crbegin(); next != recent.crend(); ++next) {
        if (*next != sub && (*next)->isVisible()) {
            area->setActiveSubWindow(*next);
            leaving.KeepCurrent(sub);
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
    fillPage(Frame(window));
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

#include "shell/QtTabAppearance.h"

#include "shell/QtCommandIcons.h"

#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionTab>
#include <QTabBar>

#include <array>
#include <functional>

namespace QtTabAppearance {

namespace {

// Paints each tab's shape in its own colour; the selected tab stands out in the full colour,
// the others paler. Labels and icons are the base style's.
class ColouredTabStyle : public QProxyStyle {
public:
    ColouredTabStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        const auto* bar = qobject_cast<const QTabBar*>(widget);
        if (element != CE_TabBarTabShape || !tab || !bar) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const int index = bar->tabAt(tab->rect.center());
        const bool selected = tab->state & State_Selected;
        const QColor colour = TabColour(index < 0 ? 0 : index);
        QRectF shape = QRectF(tab->rect).adjusted(1, selected ? 1 : 3, -1, 0);
        QPainterPath path;
        path.addRoundedRect(shape, 4, 4);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(path, selected ? colour : colour.lighter(125));
        painter->setPen(QPen(colour.darker(selected ? 160 : 130), 1));
        painter->drawPath(path);
        painter->restore();
    }
};

constexpr const char* colouredProperty = "tabColours";

// Each setter lays the bar out again, which asks its window for a new layout pass, which runs the
// decoration again: only what differs is set, so that the passes end.
void style(QTabBar& bar, QSize iconSize)
{
    if (bar.iconSize() != iconSize)
        bar.setIconSize(iconSize);
    if (bar.property(colouredProperty).toBool())
        return;
    // One style for every tab bar, owned by the application: a child added to a widget while it
    // shows its children would upset that walk.
    static QPointer<ColouredTabStyle> shared;
    if (!shared) {
        shared = new ColouredTabStyle;
        shared->setParent(qApp);
    }
    bar.setStyle(shared);
    bar.setProperty(colouredProperty, true);
}

QIcon paneIcon(const QDockWidget& dock)
{
    const QString title = dock.windowTitle();
    if (title.startsWith(QLatin1String("Top 100")))
        return QtCommandIcons::Icon(QStringLiteral("top100vam"));
    if (title == QLatin1String("Search"))
        return QtCommandIcons::Icon(QStringLiteral("search"));
    if (title == QLatin1String("Lists"))
        return QtCommandIcons::Icon(QStringLiteral("rosters"));
    return QtCommandIcons::Icon(QStringLiteral("projections"));
}

QIcon childIcon(const QString& caption)
{
    if (caption.startsWith(QLatin1String("Projections")))
        return QtCommandIcons::Icon(QStringLiteral("projections"));
    if (caption.startsWith(QLatin1String("Rosters")))
        return QtCommandIcons::Icon(QStringLiteral("rosters"));
    if (caption.startsWith(QLatin1String("Cheatsheet")))
        return QtCommandIcons::Icon(QStringLiteral("cheatsheets"));
    if (caption.contains(QLatin1String("Summary")))
        return QtCommandIcons::Icon(QStringLiteral("draft"));
    if (caption.contains(QLatin1String("Advisor")))
        return QtCommandIcons::Icon(QStringLiteral("advisor"));
    return QtCommandIcons::Icon(QStringLiteral("contents"));
}

// The tabs of docked panes show their panes' icons. The docks make their tab bars as panes are
// put together and rename the tabs as the layout changes, so this runs again after each change.
void decoratePaneTabs(QMainWindow& mainWindow)
{
    const QList<QDockWidget*> docks = mainWindow.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly);
    for (QTabBar* bar : mainWindow.findChildren<QTabBar*>(Qt::FindDirectChildrenOnly)) {
        style(*bar, PaneIconSize);
        // Every tab of a group stays in view with its whole caption: without scroll buttons or
        // shortened captions the bar asks for the width of all its tabs, which the group then gets.
        if (bar->elideMode() != Qt::ElideNone)
            bar->setElideMode(Qt::ElideNone);
        if (bar->usesScrollButtons())
            bar->setUsesScrollButtons(false);
        for (int i = 0; i < bar->count(); ++i)
            for (const QDockWidget* dock : docks)
                if (dock->windowTitle() == bar->tabText(i) && bar->tabIcon(i).isNull()) {
                    bar->setTabIcon(i, paneIcon(*dock));
                    bar->setTabToolTip(i, dock->windowTitle());
                }
    }
}

// Runs the step after the watched object's events that may bring new tabs (a child polished, a
// layout redone), once however often they come meanwhile, and outside the show or layout pass
// that brought them.
class TabWatcher : public QObject {
public:
    TabWatcher(QObject* parent, std::function<void()> step) : QObject(parent), step_(std::move(step)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::ChildPolished || event->type() == QEvent::LayoutRequest) && !pending_) {
            pending_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    pending_ = false;
                    step_();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> step_;
    bool pending_ = false;
};

// A child window shows an icon by its kind on its tab.
void giveChildIcons(QMdiArea& workspace)
{
    for (QMdiSubWindow* window : workspace.subWindowList())
        if (window->widget() && !window->property(colouredProperty).toBool()) {
            window->setProperty(colouredProperty, true);
            window->setWindowIcon(childIcon(window->widget()->windowTitle()));
        }
}

}  // namespace

QColor TabColour(int index)
{
    static const std::array<QColor, 7> colours = {
        QColor(138, 168, 228), QColor(255, 219, 117), QColor(189, 205, 150), QColor(240, 158, 159),
        QColor(186, 166, 225), QColor(154, 191, 180), QColor(247, 182, 131),
    };
    return colours[size_t(index) % colours.size()];
}

bool HasTabColours(const QTabBar& tabBar)
{
    return tabBar.property(colouredProperty).toBool();
}

void Apply(QMainWindow& mainWindow, QMdiArea& workspace)
{
    if (QTabBar* bar = workspace.findChild<QTabBar*>())
        style(*bar, WorkspaceIconSize);
    workspace.viewport()->installEventFilter(new TabWatcher(&workspace, [&workspace] { giveChildIcons(workspace); }));
    for (QDockWidget* dock : mainWindow.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly))
        dock->setWindowIcon(paneIcon(*dock));
    decoratePaneTabs(mainWindow);
    mainWindow.installEventFilter(new TabWatcher(&mainWindow, [&mainWindow] { decoratePaneTabs(mainWindow); }));
}

}  // namespace QtTabAppearance

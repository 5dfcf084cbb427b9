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
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionTab>
#include <QTabBar>

#include <array>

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

void style(QTabBar& bar, QSize iconSize)
{
    bar.setIconSize(iconSize);
    if (bar.property(colouredProperty).toBool())
        return;
    auto* tabStyle = new ColouredTabStyle;
    tabStyle->setParent(&bar);
    bar.setStyle(tabStyle);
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
// put together and rename the tabs as the layout changes: each bar gets the look when it is
// polished, the icons whenever the layout is redone.
void decoratePaneTabs(QMainWindow& mainWindow)
{
    const QList<QDockWidget*> docks = mainWindow.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly);
    for (QTabBar* bar : mainWindow.findChildren<QTabBar*>(Qt::FindDirectChildrenOnly)) {
        style(*bar, PaneIconSize);
        // Whole captions beside the large icons; the bar scrolls where the dock is narrow.
        bar->setElideMode(Qt::ElideNone);
        for (int i = 0; i < bar->count(); ++i)
            for (const QDockWidget* dock : docks)
                if (dock->windowTitle() == bar->tabText(i) && bar->tabIcon(i).isNull())
                    bar->setTabIcon(i, paneIcon(*dock));
    }
}

// A child window shows an icon by its kind on its tab, given as it is first polished.
class ChildIconWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished)
            if (auto* window = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
                if (window->widget() && !window->property(colouredProperty).toBool()) {
                    window->setProperty(colouredProperty, true);
                    window->setWindowIcon(childIcon(window->widget()->windowTitle()));
                }
        return QObject::eventFilter(watched, event);
    }
};

class PaneTabWatcher : public QObject {
public:
    explicit PaneTabWatcher(QMainWindow& mainWindow) : QObject(&mainWindow), mainWindow_(mainWindow) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &mainWindow_ && (event->type() == QEvent::ChildPolished || event->type() == QEvent::LayoutRequest))
            decoratePaneTabs(mainWindow_);
        return QObject::eventFilter(watched, event);
    }

private:
    QMainWindow& mainWindow_;
};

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
    workspace.viewport()->installEventFilter(new ChildIconWatcher(&workspace));
    for (QDockWidget* dock : mainWindow.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly))
        dock->setWindowIcon(paneIcon(*dock));
    decoratePaneTabs(mainWindow);
    mainWindow.installEventFilter(new PaneTabWatcher(mainWindow));
}

}  // namespace QtTabAppearance

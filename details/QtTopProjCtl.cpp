/*
 * Puts the tabs of topProjCtl on a QTabWidget and keeps the two in step. A tab picked in the
 * widget goes to host_.TabSwitched, and a change the host reports comes back through showTabs,
 * which copies visibility, selection and look onto the widget. The flag syncing_ stops the second
 * direction from setting off the first. Chart requests from the history pane go on to the
 * projections presenter.
 */
#include "details/QtTopProjCtl.h"

#include "details/frmPaneProjForecaster.h"
#include "details/frmPaneProjHistorical.h"
#include "details/frmPaneProjImpact.h"
#include "platform/gridview/ViewColors.h"
#include "projections/frmProjections.h"

#include <QStyle>

QtTopProjCtl::QtTopProjCtl(ProjectionsPresenter& projections, QWidget* parent)
    : QTabWidget(parent), projections_(projections)
{
    setObjectName(QStringLiteral("topProjCtl1"));
    setDocumentMode(true);
    host_.frmHistorical->SetChartHost(this);
    const QIcon icon = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    // Pages are added in the host's order, so a widget index is also an index into host_.Tabs();
    // showTabs and TabSwitched depend on that.
    for (const topProjCtl::Tab& tab : host_.Tabs()) {
        QWidget* pane = nullptr;
        if (tab.caption == QLatin1String("Historical"))
            pane = new frmPaneProjHistorical(*host_.frmHistorical, this);
        else if (tab.caption == QLatin1String("Impact"))
            pane = new frmPaneProjImpact(*host_.frmImpact, this);
        else
            pane = new frmPaneProjForecaster(*host_.frmForecaster, this);
        const int index = addTab(pane, icon, tab.caption);
        setTabToolTip(index, tab.toolTip);
    }
    host_.SetTabsChanged([this] { showTabs(); });
    // The host chose its first tab before the callback was set, so its state is fetched by hand
    // here. The signal is connected last, which keeps the selection made by addTab from reaching
    // the host.
    showTabs();
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (!syncing_)
            host_.TabSwitched(index);
    });
}

QtTopProjCtl::~QtTopProjCtl()
{
    host_.SetTabsChanged({});
    // The pane widgets view the host's grids: they go first, without telling the host.
    syncing_ = true;
    // removeTab takes a page out without deleting it. Left to the QWidget destructor, the pages
    // would go only after the member host_ was destroyed.
    while (count() > 0) {
        QWidget* pane = widget(0);
        removeTab(0);
        delete pane;
    }
}

void QtTopProjCtl::showTabs()
{
    // Hiding the selected tab makes Qt pick another one and emit currentChanged. Without the flag
    // that pick would overwrite the host's own selection.
    syncing_ = true;
    const auto& tabs = host_.Tabs();
    for (int i = 0; i < int(tabs.size()) && i < count(); ++i)
        setTabVisible(i, tabs[size_t(i)].visible);
    if (host_.SelectedTab() >= 0 && host_.SelectedTab() < count())
        setCurrentIndex(host_.SelectedTab());
    // The property-page look stands for a framed tab strip with the pages' own colours.
    setDocumentMode(host_.GetPaintManager().appearance != 3);
    syncing_ = false;
}

void QtTopProjCtl::Resize()
{
    host_.Resize();
}

void QtTopProjCtl::Move(const Rect& rect)
{
    const int dpi = logicalDpiX();
    setGeometry(grid::TwipsToPixels(rect.left, dpi), grid::TwipsToPixels(rect.top, dpi),
                grid::TwipsToPixels(rect.width, dpi), grid::TwipsToPixels(rect.height, dpi));
}

QString QtTopProjCtl::GetCurrentTabSel() const
{
    return projections_.GetCurrentTabSel();
}

grid::GridModel& QtTopProjCtl::PlayerGrid(int16_t index)
{
    return projections_.PlayerGrid(index);
}

void QtTopProjCtl::PlotCharDataByField(grid::GridModel& grid, int row, const QString& position, const QString& field,
                                       const QString& current)
{
    projections_.PlotCharDataByField(grid, row, position, field, rt::Variant(current));
}

void QtTopProjCtl::Register()
{
    // The control is handed over twice because it is both a QWidget and a DetailPanes.
    frmProjections::SetDetailControlFactory([](ProjectionsPresenter& projections, QWidget* parent) {
        auto* control = new QtTopProjCtl(projections, parent);
        return DetailControl{control, control};
    });
}

#pragma once

#include "details/HistoryChartHost.h"
#include "details/topProjCtl.h"
#include "projections/DetailPanes.h"

#include <QTabWidget>

class ProjectionsPresenter;

// The detail tab host on the projections window ("topProjCtl1"): a tab widget over topProjCtl,
// one pane widget per tab. It is the window's detail control and the history pane's way back
// to the window's lists and chart.
class QtTopProjCtl : public QTabWidget, public DetailPanes, private HistoryChartHost {
    Q_OBJECT
public:
    QtTopProjCtl(ProjectionsPresenter& projections, QWidget* parent);
    ~QtTopProjCtl() override;

    topProjCtl& host() { return host_; }

    // DetailPanes
    void Setup(int16_t playerType) override { host_.Setup(playerType); }
    void ChangePlayer(int16_t list, int row) override { host_.ChangePlayer(list, row); }
    void ChangeTab(const QString& name) override { host_.ChangeTab(name); }
    void Resize() override;
    void PlayerDraftedEvent(AppEventClass& record) override { host_.PlayerDraftedEvent(record); }
    void PlayerUnDraftedEvent(AppEventClass& record) override { host_.PlayerUnDraftedEvent(record); }
    void Move(const Rect& rect) override;
    QStringList HistoricalRowTitles() const override { return host_.frmHistorical->RowTitles(); }

    // Every projections window made from now on hosts its detail control.
    static void Register();

private:
    // HistoryChartHost
    QString GetCurrentTabSel() const override;
    grid::GridModel& PlayerGrid(int16_t index) override;
    void PlotCharDataByField(grid::GridModel& grid, int row, const QString& position, const QString& field,
                             const QString& current) override;

    void showTabs();

    ProjectionsPresenter& projections_;
    topProjCtl host_;
    bool syncing_ = false;
};

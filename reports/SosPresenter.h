#pragma once

#include "reports/ReportFrame.h"
#include "shell/AppEventListener.h"

// "Strength of Schedule": per position tab the professional teams' delivered figures for weeks
// 1 to 17 with their sum and average, ranked by the sum. A league change fills it again.
class SosPresenter : public TabbedReportPresenter, public AppEventListener {
public:
    SosPresenter();

    void Setup(int tab) override;
    // Each team's first row of the position in team order; teams without a name are left out.
    void PopulateGrid(int tab, const QString& position) override;
    int SortColumn(int tab) const override;

    void LeagueChangedEvent(AppEventClass&) override { RepopulateAllTabs(); }

    std::vector<ReportFrame::ExportEntry> ExportEntries() const;

private:
    std::vector<int> sortColumns_;
};

#pragma once

#include "reports/ReportFrame.h"
#include "shell/AppEventListener.h"

// "Weekly Points all Players": per position tab every player with weekly weights, his projected
// points of the stat period spread over the weeks, ranked by the season total. The individual
// defence tabs are filled but not shown. A league change fills every tab again.
class PlayerWeeklyPointsPresenter : public TabbedReportPresenter, public AppEventListener {
public:
    static constexpr int sumColumn = 22;
    static constexpr int playerIdColumn = 24;
    static constexpr int hiddenTabs = 3;

    PlayerWeeklyPointsPresenter();

    void Setup(int tab) override;
    void PopulateGrid(int tab, const QString& caption) override;
    int SortColumn(int) const override { return sumColumn; }

    void LeagueChangedEvent(AppEventClass&) override { RepopulateAllTabs(); }

    // The shown tabs but the individual defence ones, ranked.
    std::vector<ReportFrame::ExportEntry> ExportEntries() const;
    // The player id of a record of a tab's report.
    int32_t PlayerIdAt(int tab, int record) const;
};

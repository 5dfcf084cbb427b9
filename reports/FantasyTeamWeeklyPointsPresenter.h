#pragma once

#include "platform/grid/ReportModel.h"
#include "reports/ReportFrame.h"
#include "shell/AppEventListener.h"

#include <functional>

// "Weekly Points for Fantasy Teams": a summary row per fantasy team with its counted players'
// weekly points, and below it the players of the team selected. Reserves do not count. Picks,
// undone picks, settings, the league and a cleared draft rebuild both reports.
class FantasyTeamWeeklyPointsPresenter : public AppEventListener {
public:
    static constexpr int teamColumn = 1;
    static constexpr int posColumn = 3;
    static constexpr int firstWeekColumn = 4;
    static constexpr int sumColumn = 21;
    static constexpr int avgColumn = 22;
    static constexpr int playerIdColumn = 23;

    // Called after a refresh, for the window to show the reports again.
    std::function<void()> Changed;

    grid::ReportModel& Summary() { return summary_; }
    grid::ReportModel& Detail() { return detail_; }

    // Columns, records, the summary's hidden columns, both sorted by Sum; then the top team's
    // players. Throws rt::Error when a table is missing.
    void Load();
    static void Setup(grid::ReportModel& report);
    // Fills both reports from the league's rosters.
    void PopulateGrid();
    // Shows the detail records of the team on the summary's display row.
    void ShowTeamDetail(int position);
    // Rebuilds both reports, keeping the selected summary position. A failure is shown and the
    // old records stay.
    void RefreshReports();

    std::vector<ReportFrame::ExportEntry> ExportEntries() const;

    void PlayerDraftedEvent(AppEventClass&) override { RefreshReports(); }
    void PlayerUnDraftedEvent(AppEventClass&) override { RefreshReports(); }
    void SettingsChangedEvent() override { RefreshReports(); }
    void LeagueChangedEvent(AppEventClass&) override { RefreshReports(); }
    void RosterClearedEvent() override { RefreshReports(); }

private:
    static void fill(grid::ReportModel& summary, grid::ReportModel& detail);
    static void configure(grid::ReportModel& summary, grid::ReportModel& detail);

    grid::ReportModel summary_;
    grid::ReportModel detail_;
};

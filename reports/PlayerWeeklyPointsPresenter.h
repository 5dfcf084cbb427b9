#pragma once

#include "playermenu/PlayerMenuOwner.h"
#include "reports/ReportFrame.h"
#include "shell/AppEventListener.h"

#include <memory>

class HourglassScope;

// "Weekly Points all Players": per position tab every player with weekly weights, his projected
// points of the stat period spread over the weeks, ranked by the season total. The individual
// defence tabs are filled but not shown. A league change fills every tab again. A right click on a
// player opens the player menu, whose owner this is.
class PlayerWeeklyPointsPresenter : public TabbedReportPresenter, public AppEventListener, public PlayerMenuOwner {
public:
    static constexpr int sumColumn = 22;
    static constexpr int playerIdColumn = 24;
    static constexpr int hiddenTabs = 3;

    PlayerWeeklyPointsPresenter();
    ~PlayerWeeklyPointsPresenter() override;

    void Setup(int tab) override;
    void PopulateGrid(int tab, const QString& caption) override;
    int SortColumn(int) const override { return sumColumn; }

    void LeagueChangedEvent(AppEventClass&) override { RepopulateAllTabs(); }

    // The shown tabs but the individual defence ones, ranked.
    std::vector<ReportFrame::ExportEntry> ExportEntries() const;
    // The player id of a record of a tab's report.
    int32_t PlayerIdAt(int tab, int record) const;

    // PlayerMenuOwner: locating goes to the projections window.
    QString Caption() const override { return QStringLiteral("Weekly Points all Players"); }
    void Revert(int32_t) override {}
    void LocatePlayer(int32_t playerId) override;
    void RenameTeam(const QString&) override {}
    void SetBusyPointer(bool busy) override;

private:
    std::unique_ptr<HourglassScope> busy_;
};

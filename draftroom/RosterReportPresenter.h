#pragma once

#include "collections/FastDicPtr.h"
#include "draft/PickAfterRosterChange.h"
#include "platform/grid/ReportModel.h"
#include "shell/AppEventListener.h"

#include <QString>

// The roster report window as its presenter drives it; the Qt frmDraftSelectorReport implements it.
class RosterReportView {
public:
    virtual ~RosterReportView() = default;
    // The report's rows again, after Populate.
    virtual void ShowRows() = 0;
};

// The "Roster Report": one record per occupied slot of the roster board (and one name-only record
// per team without a player), grouped by team (teams in the order of their numbers) or listed in
// draft order. The draft-order numbers
// come from the rosters table; every other item from the board, with the players' current values
// from their tables as the shown texts. A pick, an undone pick, a cleared draft, an edit of the
// board (a cost, a team name), a recalculation, new settings or another league refill it.
class RosterReportPresenter : public AppEventListener {
public:
    enum Column { colDraftOrder, colTeam, colPosition, colPlayer, colCost, colFP, colEAV, colVAM };

    explicit RosterReportPresenter(RosterReportView* view = nullptr);

    grid::ReportModel& Report() { return report_; }
    const QString& SortColumnLetter() const { return sortColumnLetter_; }
    // The workbook's file name: the two views' exports stand side by side in the data folder.
    const QString& ExportFileName() const { return exportFileName_; }

    void ReportByTeam();
    void ReportDraftOrder();
    void Refill();

    void PlayerDraftedEvent(AppEventClass&) override { pickEvent(); }
    void PlayerUnDraftedEvent(AppEventClass&) override { pickEvent(); }
    void RosterClearedEvent() override { Refill(); }
    void RosterChangeEvent(AppEventClass&) override
    {
        Refill();
        rosterChange_.RosterChangeShown();
    }
    // The players' values of the latest recalculation are what the report shows (as the
    // projections do); a pick's own recalculation follows its event.
    void RecalcCompletedEvent(AppEventClass&) override { Refill(); }
    void SettingsChangedEvent() override { Refill(); }
    void LeagueChangedEvent(AppEventClass&) override { Refill(); }

private:
    void fillRecords();
    void finishView();
    void pickEvent()
    {
        if (rosterChange_.PickNeedsRecompute())
            Refill();
    }

    RosterReportView* view_;
    grid::ReportModel report_;
    kv::FastDicPtr draftOrderNumbers_;
    QString sortColumnLetter_;
    QString exportFileName_ = QStringLiteral("Roster Report");
    PickAfterRosterChange rosterChange_;
};

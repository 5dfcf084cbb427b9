#pragma once

#include "draft/PickAfterRosterChange.h"
#include "platform/grid/GridModel.h"
#include "shell/AppEventListener.h"

#include <QString>

// The budget summary pane under the roster board: one row per figure, and for every team one
// value cell under the PLAYER column of its board block. The figures come from the teams'
// TeamClass objects, which the draft engine keeps current, and from the board; the columns follow
// the board's layout.
class DraftSelectorPanePresenter : public AppEventListener {
public:
    enum Row {
        rowBudget = 1,
        rowBudgetRemaining,
        rowMaxBid,
        rowSpentHitting,
        rowSpentPitching,
        rowSpent,
        rowRemaining,
        rowAvgRemaining,
        rowRelativeValue,
        rowRelativeGain,
        rowDrafted,
        rowNeeded,
        rowFantasyPoints,
        rowCount,
    };

    ~DraftSelectorPanePresenter() override;

    // The board whose layout the pane follows; nullptr for none.
    void SetParentForm(grid::GridModel* board) { board_ = board; }
    grid::GridModel& fg() { return fgSumm_; }
    const grid::GridModel& fg() const { return fgSumm_; }

    void Update();
    void RebuildSummaryGrid();
    void ComputeSummary();
    void CopyGridSettingsToSummary();
    // After the user scrolled the summary: the board follows as far as it can, then the summary
    // returns to the board's left column.
    void SummaryScrolled(bool visible);
    // The summary's left column from the board's.
    void FollowBoardLeftColumn();
    // The summary column of a team's value cell (team numbers from 1).
    static int ValueColumn(int teamNumber) { return (teamNumber - 1) * 14 + 2; }

    void PlayerDraftedEvent(AppEventClass&) override;
    // A cost or team name edited on the board, a pick or an undone pick saved.
    void RosterChangeEvent(AppEventClass&) override;
    void RosterClearedEvent() override;
    void SettingsChangedEvent() override;

private:
    // At once, or during a mock run at the pace the windows paint.
    void computeSummarySoon();
    void setTeamSummaryCell(int row, int teamNumber, const QString& text);

    grid::GridModel* board_ = nullptr;
    grid::GridModel fgSumm_;
    PickAfterRosterChange rosterChange_;
};

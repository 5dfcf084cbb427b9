#pragma once

#include "draft/PickAfterRosterChange.h"
#include "summaries/DraftSummaryBase.h"
#include "summaries/GridLink.h"

#include <QString>

#include <memory>

// The baseball draft summary: the user's goals and needs, one row per fantasy team with its
// totals of every scored category and the rank points they earn, and the selected team's
// hitters or pitchers. It reads the roster board, the roster cache, the player tables and the
// scoring tables and writes nothing but its own settings.
class DraftSummaryPresenter : public DraftSummaryBase {
public:
    static constexpr int kFPTotalCol = 3;
    static constexpr int kFirstMoreColumn = 4;
    static constexpr int kSortCol = 1;
    static constexpr int kPosCol = 3;

    DraftSummaryPresenter();
    ~DraftSummaryPresenter() override;

    static int PositionSortKey(const QString& position);
    // Percent of the goal (0 without a goal) and its bar colour.
    static double GoalPercent(double total, double goal);
    static grid::OleColor BarColor(double percent, bool lowerIsBetter);

    // The window's load: the "Hitters" list first.
    void Load();
    // Builds the columns and rows and computes them once; a failing query shows one message and
    // answers false, the window then closes.
    bool Setup();
    void UpdateTeamNames();
    // Recomputes totals, goals, rank points, order, colours and widths and refreshes the selected
    // team's list. A failure abandons it with one log record; the grids draw again.
    void Update() override;
    void LeftSubtotals() override;

    void PlayerDraftedEvent(AppEventClass&) override { pickEvent(); }
    void PlayerUnDraftedEvent(AppEventClass&) override { pickEvent(); }
    void RosterChangeEvent(AppEventClass&) override;
    void SettingsChangedEvent() override { Update(); }

    void SetMoreCategories(bool checked) override;
    bool IncludeReserves() const { return includeReserves_; }
    void SetIncludeReserves(bool checked);
    void ClickList(int list) override;
    // The window's key handler: F2 toggles Quick Draft.
    // Redraw follows the load: the grids stay undrawn until it has finished.
    void SetLoaded(bool loaded);

    const QString& SelectedTeam() const { return selectedTeam_; }

    grid::GridModel& fgGoals() { return fgGoals_; }

private:
    void buildColumns();
    int appendToAll(const QString& goalsTitle, const QString& topTitle, const QString& bottomTitle);
    void applyLook();
    void alignWidths();
    void setupPlayerListColumns(int list);
    void fillPlayerList();
    void formatPlayerLists();
    void highlightSelectedTeam();
    void topRowChanged(int oldRow, int newRow);
    void freezeGrids();
    void unFreezeGrids();
    void pickEvent();

    grid::GridModel fgGoals_;
    std::unique_ptr<GridLink> goalsLink_, topLink_, bottomLink_;
    bool loaded_ = false;
    bool includeReserves_ = false;
    QString selectedTeam_;
    PickAfterRosterChange rosterChange_;
};

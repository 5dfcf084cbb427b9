#pragma once

#include "league/LeagueInfo.h"
#include "platform/grid/GridListener.h"
#include "platform/grid/GridModel.h"

#include <QString>

#include <cstdint>
#include <map>
#include <vector>

// What the team selector calls back on the setup window that hosts it.
class TeamSelectorHost {
public:
    virtual ~TeamSelectorHost() = default;
    virtual void TeamCountChanged(int16_t count) = 0;
    virtual void UpdateTeamNames() = 0;
    virtual void UpdateTeamOrder() = 0;
};

// The logic of the fantasy team selector: the league's teams in a five-column grid (draft place,
// name, the user's team, budget, hidden id), 1 to 50 of them, renamed, reordered by dragging
// their place cell, and written back to the Teams table.
class TeamSelectorPresenter : public grid::GridListener {
public:
    enum Column { colTeam = 0, colName, colMyTeam, colBudget, colId };
    static constexpr int MaxTeams = 50;

    TeamSelectorPresenter();
    ~TeamSelectorPresenter() override;
    TeamSelectorPresenter(const TeamSelectorPresenter&) = delete;
    TeamSelectorPresenter& operator=(const TeamSelectorPresenter&) = delete;

    grid::GridModel& fgFantasyTeams() { return grid_; }
    const grid::GridModel& fgFantasyTeams() const { return grid_; }

    int32_t NumberTeams() const { return grid_.Rows() - 1; }
    int16_t GetCurrentCount() const { return int16_t(NumberTeams()); }
    // The grid counts as what the Teams table holds.
    void ResetDirty();
    // The teams differ from what the table holds; every difference resets the draft.
    bool Dirty() const;
    bool DirtyRequiresReset() const { return Dirty(); }

    void InitFantasyTeams(TeamSelectorHost* host);
    void InitFantasyTeamsByCount(int32_t count, double defaultBudget);
    // The teams of the grid in grid order.
    std::vector<TeamRef> GetFantasyTeams() const;
    // Rewrites the Teams table; new teams' ids are written back into the grid. The caller owns
    // the transaction, and once it commits, the grid is what the table holds (ResetDirty).
    void UpdateFantasyTeams();
    bool BudgetColVisible() const { return !grid_.ColHidden(colBudget); }
    void SetBudgetColVisible(bool visible) { grid_.SetColHidden(colBudget, !visible); }
    // Every team's budget; all of them follow Dollars Allowed from then on.
    void SetTeamBudget(double budget);
    // The budgets that Dollars Allowed gave (those equal to it when the grid was filled, those of
    // teams added, those SetTeamBudget set) take its new value; a budget typed in the grid stays.
    void FollowDollarsAllowed(double dollarsAllowed);
    // The budgets that follow a Dollars Allowed of the league's teams, those equal to it.
    void FollowFrom(double dollarsAllowed);
    // Each team's budget cell and whether it follows Dollars Allowed, by team id.
    struct Budget {
        QString text;
        bool follows = true;
    };
    using Budgets = std::map<QString, Budget>;
    Budgets KeptBudgets() const;
    // The teams kept take their budgets back; the others get otherBudget.
    void RestoreBudgets(const Budgets& budgets, double otherBudget);
    double GetLeagueBudget() const;
    // The names of the Teams table for the rows whose name the user has not changed here (another
    // window renamed them); a row renamed here keeps its new name.
    void FollowStoredNames();
    // Empties the Id cells of the teams a failed save had written back.
    void ForgetNewIds(const std::vector<int>& rows);
    const std::vector<int>& RowsGivenNewIds() const { return newIdRows_; }

    QString TeamCountCaption() const { return QString::number(NumberTeams()) + QStringLiteral(" Teams"); }
    bool AddEnabled() const { return addEnabled_; }
    bool RemoveEnabled() const { return removeEnabled_; }
    void cmdAddTeam_Click();
    void cmdRemoveTeam_Click();
    // The largest budget a team takes: the host's Dollars Allowed limit.
    void SetMaxBudget(double maxBudget) { maxBudget_ = maxBudget; }
    // The control's own Save and Cancel, hidden unless a host shows them, and Add and Remove,
    // shown unless a host hides them.
    void ShowSaveCancel() { saveCancelShown_ = true; }
    void HideAddRemoveButtons() { addRemoveShown_ = false; }
    bool SaveCancelShown() const { return saveCancelShown_; }
    bool AddRemoveShown() const { return addRemoveShown_; }
    // Save writes the grid to the Teams table in one transaction; Cancel fills it from the league.
    void cmdSave_Click();
    void cmdCancel_Click();
    // The grid's tool tip for the cell under the mouse.
    QString ToolTipAt(int row, int col) const;

    void BeforeEdit(int row, int col, bool& cancel) override;
    void AfterEdit(int row, int col) override;
    void AfterMoveRow(int row, int position) override;
    // A team is dragged by its Team cell: pressed on one row, released on another.
    void MouseDown(int button, int shift, double x, double y) override;
    void MouseUp(int button, int shift, double x, double y) override;

private:
    // A team as the Teams table stores it.
    struct StoredTeam {
        QString id;
        double number = 0;
        QString name;
        bool mine = false;
        double budget = 0;
        bool operator==(const StoredTeam&) const = default;
    };
    StoredTeam teamAt(int row) const;
    bool follows(int row) const;
    void setBudget(int row, const QString& text, bool follows);
    void AddTeamRow(double budget);
    void FormatGrid();
    void fillRow(int row, const TeamClass& team);

    grid::GridModel grid_;
    TeamSelectorHost* host_ = nullptr;
    std::vector<StoredTeam> stored_;
    bool renameNoticeShown_ = false;
    bool addEnabled_ = true;
    bool removeEnabled_ = true;
    bool saveCancelShown_ = false;
    bool addRemoveShown_ = true;
    double maxBudget_ = 100000000;
    QString textBeforeEdit_;
    int dragRow_ = -1;
    std::vector<int> newIdRows_;
    // The names as the grid was filled or last followed the table, by team id.
    std::map<int32_t, QString> namesRead_;
};

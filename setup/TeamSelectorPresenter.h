#pragma once

#include "league/LeagueInfo.h"
#include "platform/grid/GridListener.h"
#include "platform/grid/GridModel.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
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
//
// The grid shows the teams as stored with the user's own edits: the team count the host gives,
// the order of a drag, the names, the user's team and the budgets typed. A team dropped by a lower
// count and brought back by a higher one is the same team again; a team beyond the stored ones is
// a new one, known by a provisional id (-1, -2, ...) until the save gives it its own. Budgets not
// typed follow the host's money rule. So a change put back leaves the grid as stored.
class TeamSelectorPresenter : public grid::GridListener {
public:
    enum Column { colTeam = 0, colName, colMyTeam, colBudget, colId };
    static constexpr int MaxTeams = 50;

    // The budget a team shows while the user has typed none for it.
    struct BudgetRule {
        enum Mode {
            // The draft is no auction: every team has Dollars Allowed, a budget typed for it too.
            Fixed,
            // A stored budget unlike the stored Dollars Allowed stays; the others follow Dollars Allowed.
            Stored,
            // Every team follows Dollars Allowed.
            Follow
        };
        Mode mode = Stored;
        double dollarsAllowed = 0;
        double storedDollarsAllowed = 0;
        bool operator==(const BudgetRule&) const = default;
    };

    TeamSelectorPresenter();
    ~TeamSelectorPresenter() override;
    TeamSelectorPresenter(const TeamSelectorPresenter&) = delete;
    TeamSelectorPresenter& operator=(const TeamSelectorPresenter&) = delete;

    grid::GridModel& fgFantasyTeams() { return grid_; }
    const grid::GridModel& fgFantasyTeams() const { return grid_; }

    int32_t NumberTeams() const { return grid_.Rows() - 1; }
    int16_t GetCurrentCount() const { return int16_t(NumberTeams()); }
    // The teams differ from what the table holds.
    bool Dirty() const;
    // A difference the draft stands on: the teams, their order, names and the user's team, or a
    // budget typed for a team. Budgets that only follow the money settings are the host's to judge.
    bool DirtyRequiresReset() const;

    // Reads the league's teams, shows them with the budgets the rule gives and takes that as stored.
    void InitFantasyTeams(TeamSelectorHost* host, const BudgetRule& rule);
    void InitFantasyTeams(TeamSelectorHost* host) { InitFantasyTeams(host, rule_); }
    // The teams the grid shows: the first count of the stored teams (in the order of a drag), then
    // new ones; 1 to 50.
    void InitFantasyTeamsByCount(int32_t count);
    // The teams of the grid in grid order; a new team has its provisional id.
    std::vector<TeamRef> GetFantasyTeams() const;
    // Rewrites the Teams table from the grid, inside the caller's transaction. The grid is not
    // changed: the caller reads the league again once the transaction commits. The answer gives
    // each new team's table id by its provisional id.
    std::map<int32_t, int32_t> UpdateFantasyTeams();
    bool BudgetColVisible() const { return !grid_.ColHidden(colBudget); }
    void SetBudgetColVisible(bool visible) { grid_.SetColHidden(colBudget, !visible); }
    void SetBudgetRule(const BudgetRule& rule);
    // Every budget typed is forgotten: each team's budget is the rule's from now on.
    void ForgetTypedBudgets();
    double GetLeagueBudget() const;
    // Another window renamed teams: the stored names follow the Teams table, and a name typed here
    // stays.
    void FollowStoredNames();

    QString TeamCountCaption() const { return QString::number(NumberTeams()) + QStringLiteral(" Teams"); }
    bool AddEnabled() const { return NumberTeams() < MaxTeams; }
    bool RemoveEnabled() const { return NumberTeams() > 1; }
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
    // Save writes the grid to the Teams table in one transaction; Cancel forgets the edits.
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
    // A team as the table stores it, or as the load showed it (its budget after the load's rule).
    struct StoredTeam {
        int32_t id = 0;
        QString number;
        QString name;
        bool mine = false;
        QString budget;
    };
    // A team the grid shows: a stored one by its index, or the k-th new one (from 1) by -k.
    using Identity = int32_t;
    struct Row {
        Identity who = 0;
        QString number;
        QString name;
        bool mine = false;
        QString budget;
    };

    static Identity storedIdentity(size_t index) { return Identity(index); }
    static bool isNew(Identity who) { return who < 0; }
    int32_t teamCount() const;
    // Every team there could be, in the order of the last drag: the stored ones, then new ones.
    std::vector<Identity> teamsInOrder() const;
    QString ruleBudget(Identity who) const;
    // The budget a team shows: the one typed for it unless the draft fixes the money.
    QString budgetOf(Identity who) const;
    std::vector<Row> rows() const;
    // The grid shows the rows.
    void derive();
    void fillGrid(const std::vector<Row>& rows);
    // Writes a cell whose text changes; the others stay untouched.
    void putText(int row, int col, const QString& text);
    void FormatGrid();
    Identity identityAt(int row) const;
    int32_t idOf(Identity who) const;

    grid::GridModel grid_;
    TeamSelectorHost* host_ = nullptr;
    std::vector<StoredTeam> stored_;
    BudgetRule rule_;
    // The user's edits.
    std::optional<int32_t> count_;
    std::vector<Identity> order_;
    std::map<Identity, QString> names_;
    std::optional<Identity> mine_;
    std::map<Identity, QString> budgets_;
    // The rows the grid shows.
    std::vector<Identity> shown_;
    bool renameNoticeShown_ = false;
    bool saveCancelShown_ = false;
    bool addRemoveShown_ = true;
    double maxBudget_ = 100000000;
    QString textBeforeEdit_;
    int dragRow_ = -1;
};

#pragma once

#include "league/LeagueInfo.h"
#include "platform/grid/GridListener.h"
#include "platform/grid/GridModel.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// What the draft order control reads of the setup window that hosts it.
class DraftOrderHost {
public:
    virtual ~DraftOrderHost() = default;
    // The caption of the draft-type button: "Serpentine", "Straight" or "Auction".
    virtual QString DraftTypeCaption() const = 0;
    // Baseball: the pro teams the league excludes.
    virtual QStringList ExcludedTeams() const { return {}; }
};

// The logic of the draft order control: every pick of the draft in a six-column grid (pick,
// round, pick in the round, team, keeper, cost), keepers chosen through a filtered list, the whole
// order written to DraftOrder in one transaction. The control holds the order as the table stores
// it and the user's own trades and keepers by pick; the grid is worked out from these two and the
// shape the host gives last (the teams in their slots, the number of picks, the draft type), so
// a shape that comes back brings back the stored order with the user's edits.
class DraftOrderPresenter : public grid::GridListener {
public:
    enum Column { colDraftOrder = 0, colRound, colPick, colTeam, colKeeper, colCost };
    using TeamList = std::vector<TeamRef>;

    struct FilterEntry {
        QString text;
        int32_t kind = 0;  // 0 none, 1 pro team, 2 position
    };

    explicit DraftOrderPresenter(DraftOrderHost& host);
    ~DraftOrderPresenter() override;
    DraftOrderPresenter(const DraftOrderPresenter&) = delete;
    DraftOrderPresenter& operator=(const DraftOrderPresenter&) = delete;

    grid::GridModel& fgDraftOrder() { return grid_; }
    // The view moves the focus to the keeper filter when an edit is refused.
    void SetFocusFilter(std::function<void()> focus) { focusFilter_ = std::move(focus); }
    // The view places the grid and the keeper filter over the Keeper column whenever the columns'
    // widths change (every format of the grid, a keeper edit's or a team name's fit, the Cost
    // column shown or hidden).
    void SetPlaceFilter(std::function<void()> place) { placeFilter_ = std::move(place); }

    bool KeepersWillBeLostOnSave() const { return OrderPending() && HasSelectedKeepers(); }
    bool HasSelectedKeepers() const { return SelectedKeeperCount() > 0; }
    // The keepers the grid shows.
    int32_t SelectedKeeperCount() const;
    // A keeper the picks hold, stored or chosen, is on no pick of the grid: a new shape or a lower
    // Start dropped him. One the user took off his pick himself is not lost.
    bool KeepersLost() const;
    // Every difference from the table resets the draft.
    bool Dirty() const { return DirtyRequiresReset(); }
    bool DirtyRequiresReset() const;
    // The picks are dealt for other teams or another draft type than the stored order's; the
    // grid takes no trade or keeper until they are saved.
    bool OrderPending() const { return shape_ != storedShape_; }
    // Reads the stored order and forgets the user's edits.
    void InitDraftOrder();
    // The teams in another order, for the picks and the draft type given last.
    void UpdateTeamOrder(const TeamList& teams);
    void UpdateTeamNames(const TeamList& teams);
    bool MissingIds() const;
    void PopulateGrid(const TeamList& teams, int32_t positionCount, const QString& draftType);
    // Writes the order the grid shows. A team the save has just stored is written by its id in
    // newTeamIds (from the provisional id it had), a pick without team as its slot's team. The
    // control stays as it is, also when the write fails: the host reads it again after its save.
    void UpdateDraftOrder(const TeamList& teams, const QString& draftType,
                          const std::map<int32_t, int32_t>& newTeamIds);
    bool CostColVisible() const { return !grid_.ColHidden(colCost); }
    void SetCostColVisible(bool visible)
    {
        grid_.SetColHidden(colCost, !visible);
        placeFilter();
    }

    // The keeper filter.
    const std::vector<FilterEntry>& KeeperFilterEntries() const { return filterEntries_; }
    int KeeperFilterIndex() const { return filterIndex_; }
    void FillKeeperFilter();
    // Chooses an entry and rebuilds the keeper list.
    void cmbKeeperFilter_Click(int index);
    void cmbKeeperFilter_DropDown();
    void btnClearKeepers_Click();
    QString KeeperListQuery();
    // The keeper list is read when first needed, so that reloading the control costs no player
    // query while nobody chooses a keeper.
    const QString& KeeperComboList();
    const std::vector<int32_t>& KeeperIds();

    void BeforeEdit(int row, int col, bool& cancel) override;
    void ValidateEdit(int row, int col, bool& cancel) override;
    void AfterEdit(int row, int col) override;

private:
    // What a pick keeps: a player (0 none) as the Keeper cell shows him, and his cost as typed.
    struct Keeper {
        int32_t id = 0;
        QString text;
        QString cost;
        bool operator==(const Keeper&) const = default;
    };
    struct Pick {
        int32_t team = 0;
        Keeper keeper;
        bool operator==(const Pick&) const = default;
    };
    // Who makes which pick: the team ids in slot order, and the draft type, which decides whether
    // the rounds turn. Every other draft type deals the picks afresh, by its own rule.
    struct Shape {
        std::vector<int32_t> teams;
        QString draftType;
        bool serpentine() const { return draftType == QLatin1String("Serpentine"); }
        bool operator==(const Shape&) const = default;
    };

    static std::vector<int32_t> teamIds(const TeamList& teams);
    static Shape shapeOf(const TeamList& teams, const QString& draftType);
    // The team the shape deals pick (from 1).
    static int32_t dealtTeam(const Shape& shape, int32_t pick);
    // The cost the table holds for a keeper: none without a player.
    static double storedCost(const Keeper& keeper);
    // The same pick to the table: team, player and cost.
    static bool storesAs(const Pick& a, const Pick& b);
    // A pick as the table holds it; past its picks, as the stored shape deals it.
    Pick storedPick(int32_t pick) const;
    // The first picks of the stored order with the user's edits.
    std::vector<Pick> asStored(int32_t picks) const;
    // Every pick the control remembers: the shape's, the stored ones and those edited beyond
    // them, which a lowered Start keeps out of the grid until it is raised again.
    int32_t rememberedPicks() const;
    // The order for the shape given last: the stored one with the edits while the teams and the
    // draft type are the stored ones; for the same teams in another order, or another draft type
    // that turns the rounds as the stored one does, the picks dealt afresh, each keeper with his
    // team in his round; else the picks dealt afresh without keepers.
    std::vector<Pick> derived() const;
    // The grid shows the picks: only the rows that differ are written.
    void show(std::vector<Pick> picks);
    void writePick(int row, const Pick& pick);
    // Row and pick are one number.
    void numberRow(int pick, int32_t teams);
    // An edit of a pick's team or keeper: one that gives the pick back as stored is no edit.
    void setTrade(int32_t pick, int32_t team);
    void setKeeper(int32_t pick, const Keeper& keeper);
    // The keeper the edit of the row chose, by the rules of the keeper list.
    void keeperEdited(int row);
    void LoadDraftOrder();
    void LoadKeeperList(const QString& query);
    void keeperListNeeded();
    void FormatOrderGrid();
    void placeFilter();
    // The Team column's list of teams; a list as it stands is not given to the grid again.
    void listTeams(const TeamList& teams);
    void setTeamList(const QString& list);
    QString excludeTeamsClause() const;
    void refuse(const QString& message);

    DraftOrderHost& host_;
    grid::GridModel grid_;
    std::function<void()> focusFilter_;
    std::function<void()> placeFilter_;
    // The order as the table holds it, and the shape it was dealt for.
    std::vector<Pick> stored_;
    Shape storedShape_;
    // The user's edits by pick: the team chosen, and the keeper with his cost.
    std::map<int32_t, int32_t> trades_;
    std::map<int32_t, Keeper> keepers_;
    // The shape given last, and its number of picks.
    Shape shape_;
    int32_t picks_ = 0;
    // The picks the grid shows, and the number of teams its rows are numbered for.
    std::vector<Pick> shown_;
    int32_t numberedTeams_ = 0;
    mutable std::optional<bool> differs_;
    bool keeperListRead_ = false;
    QString keeperComboList_;
    QString teamList_;
    std::vector<int32_t> keeperIds_;
    std::vector<FilterEntry> filterEntries_;
    int filterIndex_ = -1;
    QString keeperFilterText_ = QStringLiteral("No Filter");
    int editComboIndex_ = -1;
};

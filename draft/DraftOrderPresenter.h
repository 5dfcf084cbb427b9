#pragma once

#include "league/LeagueInfo.h"
#include "platform/grid/GridListener.h"
#include "platform/grid/GridModel.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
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
// order written to DraftOrder in one transaction. The order counts as changed while it differs
// from what the table holds, and an order rebuilt for other teams, picks or draft type comes back
// with its trades and keepers when those return to what they were.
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

    bool KeepersWillBeLostOnSave() const { return orderPending_ && HasSelectedKeepers(); }
    bool HasSelectedKeepers() const;
    // A keeper the table holds is on no pick of the grid.
    bool KeepersDropped() const;
    // The grid counts as what the table holds.
    void ResetDirty();
    // Every difference from the table resets the draft.
    bool Dirty() const { return DirtyRequiresReset(); }
    bool DirtyRequiresReset() const;
    bool OrderPending() const { return orderPending_; }
    void InitDraftOrderByCount(int32_t count);
    void InitDraftOrder();
    void UpdateTeamOrder(const TeamList& teams);
    void UpdateTeamNames(const TeamList& teams);
    bool MissingIds() const;
    void PopulateGrid(const TeamList& teams, int32_t positionCount, const QString& draftType, bool recomputeDraftOrder);
    void UpdateDraftOrder(const TeamList& teams, const QString& draftType);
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

    // The slot (from 1) of the team making pick i of n teams.
    static int32_t TeamSlot(int32_t pick, int32_t teams, const QString& draftType);

    void BeforeEdit(int row, int col, bool& cancel) override;
    void ValidateEdit(int row, int col, bool& cancel) override;
    void AfterEdit(int row, int col) override;

private:
    // A pick as the table stores it.
    struct StoredPick {
        int32_t team = 0;
        int32_t keeper = 0;
        double cost = 0;
        bool operator==(const StoredPick&) const = default;
    };
    // What decides who makes which pick: the teams in their slots, the number of picks, and
    // whether the rounds turn.
    struct Shape {
        std::vector<int32_t> teams;
        int32_t picks = 0;
        bool serpentine = false;
        bool operator==(const Shape&) const = default;
    };
    // The cells of a pick row that the user sets.
    struct RowCells {
        QString team;
        QString keeper;
        rt::Variant keeperId;
        QString cost;
        rt::Variant costValue;
    };
    // An order as it stood before the visit first changed its shape.
    struct KeptOrder {
        Shape shape;
        std::vector<RowCells> rows;
    };

    // Before a change: the grid is taken as what the table holds, unless a change since the
    // last load or save took it already.
    void keepStored();
    void markChanged();
    StoredPick pickAt(int row) const;
    std::vector<StoredPick> picks() const;
    static Shape shapeOf(const TeamList& teams, int32_t picks, const QString& draftType);
    // The order is about to take another shape: the one it has is kept, unless it is a rebuilt one.
    void keepBefore();
    RowCells rowAt(int row) const;
    void setRow(int row, const RowCells& cells);
    void LoadDraftOrder();
    void LoadKeeperList(const QString& query);
    void keeperListNeeded();
    void FormatOrderGrid();
    void placeFilter();
    void clearKeeper(int row);
    void numberRow(int row, int32_t pick, int32_t teams);
    QString teamComboList(const TeamList& teams) const;
    QString excludeTeamsClause() const;
    void refuse(const QString& message);

    DraftOrderHost& host_;
    grid::GridModel grid_;
    std::function<void()> focusFilter_;
    std::function<void()> placeFilter_;
    // The picks as the table holds them, taken before the first change since the last load or
    // save; none while the grid is as stored.
    std::optional<std::vector<StoredPick>> stored_;
    mutable std::optional<bool> differs_;
    Shape shape_;
    std::optional<KeptOrder> kept_;
    // The picks were assigned afresh since the kept order.
    bool rebuilt_ = false;
    bool orderPending_ = false;
    bool keeperListRead_ = false;
    QString keeperComboList_;
    std::vector<int32_t> keeperIds_;
    std::vector<FilterEntry> filterEntries_;
    int filterIndex_ = -1;
    QString keeperFilterText_ = QStringLiteral("No Filter");
    QString previousKeeperText_;
    int32_t previousKeeperId_ = 0;
    QString previousCostText_;
    int editComboIndex_ = -1;
};

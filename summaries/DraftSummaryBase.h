#pragma once

#include "platform/grid/GridModel.h"
#include "shell/AppEventListener.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

struct RosterListEntry;

namespace rt {
class Error;
}

// What both editions' draft summaries share: the totals grid above the rank points grid with one
// row per fantasy team, the player lists of the selected team (one shown at a time), the
// "More Categories" choice and the change notice to the view.
class DraftSummaryBase : public AppEventListener {
public:
    static constexpr int kNoCol = 1;
    static constexpr int kRotoCol = 2;
    static const QString Caption;

    explicit DraftSummaryBase(int lists);
    ~DraftSummaryBase() override;

    // Recomputes the totals, the rank points and the order of the teams.
    virtual void Update() = 0;
    // Sums each team's points into the "Roto" column.
    virtual void LeftSubtotals() = 0;
    // Click of player list button i.
    virtual void ClickList(int list) = 0;
    virtual void SetMoreCategories(bool checked) = 0;

    // Mouse pressed on a row of the totals grid.
    void MouseDownOnTop(int row);
    // The unload: stores the "More Categories" choice.
    void Unload();

    bool MoreCategories() const { return moreCategories_; }
    int CurrentList() const { return currentList_; }
    const QString& TeamLabel() const { return teamLabel_; }
    int Lists() const { return int(fgPlayers_.size()); }

    grid::GridModel& fgTop() { return fgTop_; }
    grid::GridModel& fgBottom() { return fgBottom_; }
    grid::GridModel& fgPlayers(int list) { return fgPlayers_[size_t(list)]; }

    // The view repaints its labels and buttons after every change of them.
    void SetChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }

protected:
    // The hidden column of team numbers that the ranking orders both grids by; removed again
    // however the recomputation ends.
    class TeamKeyColumn {
    public:
        explicit TeamKeyColumn(grid::GridModel& top);
        ~TeamKeyColumn();
        TeamKeyColumn(const TeamKeyColumn&) = delete;
        TeamKeyColumn& operator=(const TeamKeyColumn&) = delete;
        int col() const { return col_; }

    private:
        grid::GridModel& top_;
        int col_;
    };

    // The "More Categories" choice as stored at the last unload.
    static bool StoredMoreCategories();

    // The fantasy team names in both grids, numbered in the hidden "No" column.
    void writeTeamNames(const QStringList& names);
    // Team row r of both grids before its totals: its key, its name from the board's team name
    // cell, its number and no points.
    void startTeamRow(int r, const TeamKeyColumn& key, const grid::GridModel& board);
    // Orders both grids by the totals column, the best team first.
    void orderTeams(int orderCol, const TeamKeyColumn& key);
    // A recomputation that failed: one log record.
    static void logUpdateFailure(const rt::Error& error);

    // Decides a player list cell itself (answers true), or leaves it to the player's stat under
    // the column's heading.
    using PlayerCell = std::function<bool(int row, int col, const RosterListEntry& entry)>;
    // Appends a row per player of the team and type on the roster list that keep accepts, his name
    // in column 0; a stat his table lacks is shown once.
    static void appendPlayerRows(grid::GridModel& list, int32_t teamId, int16_t type,
                                 const std::function<bool(const RosterListEntry&)>& keep, const PlayerCell& cell);
    // A player list's heading row and name column in the summary's colours, sized to fit.
    static void paintPlayerList(grid::GridModel& list);

    void selectPlayerList(int list);
    void notify();

    grid::GridModel fgTop_;
    grid::GridModel fgBottom_;
    std::vector<grid::GridModel> fgPlayers_;
    bool updating_ = false;
    bool moreCategories_ = false;
    int currentList_ = 0;
    QString teamLabel_;

private:
    std::function<void()> changed_;
};

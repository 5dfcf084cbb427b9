#pragma once

#include "platform/grid/GridListener.h"
#include "platform/grid/GridModel.h"
#include "shell/AppEventListener.h"

#include <QString>

#include <cstdint>
#include <functional>

// The Top 100 pane's list: every player of every player table ranked by one column (VAM unless a
// heading was clicked), drafted players hidden and, in football, only the first 100 available
// players shown. Application events change single rows where they can and re-fill where they must.
class Top100Presenter : public AppEventListener, private grid::GridListener {
public:
    Top100Presenter();

    grid::GridModel& grid() { return fgRight_; }
    const QString& title() const { return title_; }
    int32_t rosteredCount() const { return rosteredCount_; }
    int32_t sortColumn() const { return sortColumn_; }
    // Told whenever the title changes.
    void SetTitleChanged(std::function<void(const QString&)> changed) { titleChanged_ = std::move(changed); }

    void Load();
    // The pane's first showing: count read again and the list re-filled with flag formatting.
    void Activate();
    void Update();
    void UpdateBB(int16_t playerType, int32_t projectionsRow);
    void UpdatePlayerColor(int32_t playerId);
    void ColumnSetup();
    void Redraw_FgRight();
    // Hides drafted players and, in football, every row after the display limit; playerId 0 for a
    // full pass, else the quick path touches only that player's row (every 21st call is full).
    void UpdateGridShowHide(int32_t playerId);
    void MarkPlayerDrafted(int32_t playerId, bool drafted);

    void RecalcCompletedEvent(AppEventClass& record) override;
    void SettingsChangedEvent() override;
    void LeagueChangedEvent(AppEventClass& record) override;
    void PlayerFrozenEvent(AppEventClass& record) override;
    void PlayerUnFrozenEvent(AppEventClass& record) override;
    void RosterClearedEvent() override;
    void PlayerDraftedEvent(AppEventClass& record) override;
    void PlayerUnDraftedEvent(AppEventClass& record) override;
    void ProjectionsEditedEvent(AppEventClass& record) override;
    void PlayerListUpdatedEvent(AppEventClass& record) override;
    void InSeasonChangedEvent(AppEventClass& record) override;
    void FilterChangedEvent() override;

private:
    // A click on a heading: a new sort column re-fills, then the grid sorts in the column's order.
    void BeforeSort(int col, int& order) override;
    void AfterSort(int col, int order) override;
    void setTitle(const QString& title);
    void readRosteredCount();
    void setupSortColumns();
    void sortFgRight();
    void renumberRanks();
    void applyColumnLayout();
    void setRowHiddenByPlayerId(int32_t playerId, bool hide);
    void colorRows();
    void pickEvent(int32_t playerId, bool drafted);

    grid::GridModel fgRight_;
    QString title_;
    std::function<void(const QString&)> titleChanged_;
    int32_t sortColumn_ = 0;
    bool sortAscending_ = false;
    int32_t rosteredCount_ = 0;
    int32_t maxListed_ = 100;
    grid::OleColor stripeColor_ = 0;
    bool columnsSized_ = false;
    bool activated_ = false;
    int32_t showHidePassCount_ = 0;
};

#pragma once

#include "panes/BestRemainingPresenter.h"
#include "panes/NumberTexts.h"
#include "panes/PanePlayerGrid.h"
#include "panes/PaneShowHide.h"
#include "panes/ScoringNeedsPresenter.h"
#include "platform/grid/GridListener.h"
#include "platform/grid/GridModel.h"
#include "players/ColumnIndexes.h"
#include "shell/DraftWindowTargets.h"
#include "shell/AppEventListener.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// The Top 100 pane: behind its tabs the Top 100 list, the baseball Scoring Needs view and the
// Best Remaining view. The list ranks every player of every player table by one column (VAM
// unless a heading was clicked), drafted players hidden and, in football, only the first 100
// available players shown. Application events change single rows where they can and re-fill
// where they must.
class PlayerArray;

class Top100Presenter : public AppEventListener, private grid::GridListener {
public:
    // The tabs in their order; football hides "Scoring Needs".
    enum Tab { tabVAM = 0, tabScoringNeeds = 1, tabBestRemaining = 2 };

    Top100Presenter();
    ~Top100Presenter() override;

    grid::GridModel& grid() { return fgRight_; }
    PanePlayerGrid& mouse() { return mouse_; }
    BestRemainingPresenter& best() { return best_; }
    ScoringNeedsPresenter& needs() { return needs_; }
    const QString& title() const { return title_; }
    int32_t rosteredCount() const { return state_.rosteredCount; }
    int32_t sortColumn() const { return sortColumn_; }
    int selectedTab() const { return state_.selectedTab; }
    // Told whenever the title changes.
    void SetTitleChanged(std::function<void(const QString&)> changed) { titleChanged_ = std::move(changed); }
    // Told whenever the views' button captions may have changed (a category's need, a position).
    void SetButtonsChanged(std::function<void()> changed) { buttonsChanged_ = std::move(changed); }

    void Load();
    // The pane's first showing: count read again and the list re-filled with flag formatting.
    void Activate();
    void Update();
    void UpdateBB(int16_t playerType, int32_t projectionsRow);
    void UpdatePlayerColor(int32_t playerId);
    void ColumnSetup();
    // The Top 100 list, then the view of the selected tab.
    void Redraw_Fg();
    void Redraw_FgRight();
    // The tab strip's change of selection; the first choice of a view sets it up.
    void ShowViewForTab(int tab);
    // A button released over the pane's own background: the right one opens the player menu for
    // the mouse row of the visible list (the needs grid while Scoring Needs shows, else the Top
    // 100 list), unless a long operation runs.
    void Form_MouseUp(int button);
    // Hides drafted players and, in football, every row after the display limit; playerId 0 or
    // fullPass for a full pass (which also updates that player's rows), else the quick path touches
    // only that player's row (every 21st call is full).
    void UpdateGridShowHide(int32_t playerId, bool fullPass = false);
    void MarkPlayerDrafted(grid::GridModel& grid, int32_t playerId, bool drafted);
    // A drag of the row under the pointer: the player into the main window's drag grid, so the
    // roster board's drop drafts him.
    bool LoadDragGrid();
    // The player of a data row into row 0 of a 14-column drag grid.
    void LoadDragRow(grid::GridModel& drag, int row);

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
    // One player table's cells as the list reads them.
    struct TableCells {
        const PlayerArray* cells;
        NumberTexts* texts;
        ColumnIndexes columns;
        int32_t byeCol;
    };
    // The record a list row shows and its place in its table's order.
    struct RowSource {
        int16_t type;
        int32_t record;
        int32_t order;
    };
    // The text a column of the list shows for the row's record, empty for a column left empty;
    // valid until the next call.
    const QString& cellText(int column, const TableCells& table, const RowSource& source);
    // The text of a count, as QString::number makes it, valid until the next call; the ranks and
    // places of every fill are made once.
    const QString& countText(int count);
    void fillRow(int row, const TableCells& table, const RowSource& source);
    void setTitle(const QString& title);
    void readRosteredCount();
    // The refill after a pick's new values: at once, or during a mock run at the pace the windows paint.
    void refillSoon();
    void setupSortColumns();
    void renumberRanks();
    void fitColumns();
    void applyColumnLayout();
    void setRowHiddenByPlayerId(int32_t playerId, bool hide);
    void colorRows();
    // Flags and colours of the players' names, for the rows shown that do not have them yet:
    // formatting the rows beyond the display limit would be work nobody sees.
    void formatShownRows();
    void pickEvent(int32_t playerId, bool drafted);
    void formatPlayerRows(int32_t playerId);
    void tellButtonsChanged();

    grid::GridModel fgRight_;
    Top100PaneState state_;
    PanePlayerGrid mouse_;
    DraftWindowTargets::PlayerColor colour_{mouse_, [this](int32_t playerId) { UpdatePlayerColor(playerId); }};
    BestRemainingPresenter best_;
    ScoringNeedsPresenter needs_;
    QString title_;
    std::function<void(const QString&)> titleChanged_;
    std::function<void()> buttonsChanged_;
    int32_t sortColumn_ = 0;
    bool sortAscending_ = false;
    bool columnsSized_ = false;
    bool activated_ = false;
    // A recalculation's refill since the last pick, which the pick's own refresh need not repeat.
    bool refilledAfterPick_ = false;
    // The players whose rows have been formatted since the last refill.
    QSet<int32_t> formatted_;
    // By player type, the texts of the numbers the list showed.
    std::vector<NumberTexts> numberTexts_;
    std::vector<QString> counts_;
    QString negativeCount_;
};

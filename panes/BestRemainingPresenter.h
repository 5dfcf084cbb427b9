#pragma once

#include "panes/PanePlayerGrid.h"
#include "panes/PaneShowHide.h"
#include "platform/grid/GridModel.h"

#include <QString>

#include <vector>

// The "Best Remaining" view of the Top 100 pane: for the position on the drop-down button the
// best players of his player type in value order, taken ones hidden, each with his drop in value
// from the best available player at or above him; under it the positions-needed grid.
class BestRemainingPresenter {
public:
    struct PositionItem {
        QString key;
        QString caption;
    };

    BestRemainingPresenter(Top100PaneState& state, const grid::GridModel& fgRight);

    grid::GridModel& fgBest() { return fgBest_; }
    grid::GridModel& fgCounts() { return fgCounts_; }
    PanePlayerGrid& mouse() { return mouse_; }
    const QString& position() const { return position_; }
    const std::vector<PositionItem>& positionItems() const { return items_; }
    bool loaded() const { return loaded_; }

    // The first selection of the tab: the button's menu and the grids' columns.
    void LoadBest();
    void BestColumnSetup();
    // Fills fgBest for the position on the button while the tab is selected.
    void Redraw_FgBest();
    // A position from the button's menu; ignored before the view was loaded.
    void ChoosePosition(const QString& caption);
    void UpdateGridShowHide(int32_t playerId);

private:
    void addIdpItem();

    Top100PaneState& state_;
    const grid::GridModel& fgRight_;
    grid::GridModel fgBest_;
    grid::GridModel fgCounts_;
    PanePlayerGrid mouse_;
    std::vector<PositionItem> items_;
    QString position_;
    bool loaded_ = false;
};

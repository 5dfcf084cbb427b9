#pragma once

#include "platform/grid/GridModel.h"

#include <QStringList>

#include <cstdint>

class ChooserProjections;

// The logic of "Select Columns to View": two one-column lists with the same rows, one per offered
// column of a player list (text colName, row data colKey), each column shown in exactly one of
// them. A move shows or hides the column in the projections window at once and stores it in the
// grid-column table's "visible".
class ChooseColumnsPresenter {
public:
    explicit ChooseColumnsPresenter(ChooserProjections& projections);

    // Offers the columns of the league's fantasy system, the player type and the current view.
    void Init(int32_t playerType, const grid::GridModel& projectionsGrid);
    void cmdAdd_Click();
    void cmdRemove_Click();
    // The other leagues' names for "Copy Columns From", and whether it is enabled.
    QStringList FillLeagueList(bool& enabled) const;

    grid::GridModel& fgAvail() { return fgAvail_; }
    grid::GridModel& fgVisible() { return fgVisible_; }
    int32_t playerType() const { return playerType_; }

private:
    void move(grid::GridModel& from, grid::GridModel& to, bool visible);

    ChooserProjections& projections_;
    int32_t playerType_ = 0;
    grid::GridModel fgAvail_;
    grid::GridModel fgVisible_;
};

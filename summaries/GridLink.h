#pragma once

#include "platform/grid/GridListener.h"

#include <functional>
#include <vector>

namespace grid {
class GridModel;
}

// Passes a user's header-click sort and sideways scroll of one grid on to the grids that show the
// same columns, and its current-row changes to a handler. Registered for its own lifetime.
class GridLink : public grid::GridListener {
public:
    using RowChanged = std::function<void(int oldRow, int newRow)>;

    GridLink(grid::GridModel& source, std::vector<grid::GridModel*> sortTargets,
             std::vector<grid::GridModel*> scrollTargets, RowChanged rowChanged = {});
    ~GridLink() override;
    GridLink(const GridLink&) = delete;
    GridLink& operator=(const GridLink&) = delete;

    void AfterSort(int col, int order) override;
    void AfterScroll(int oldTopRow, int oldLeftCol, int newTopRow, int newLeftCol) override;
    void AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol) override;

private:
    grid::GridModel& source_;
    std::vector<grid::GridModel*> sortTargets_;
    std::vector<grid::GridModel*> scrollTargets_;
    RowChanged rowChanged_;
};

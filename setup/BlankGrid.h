#pragma once

#include "platform/grid/GridListener.h"
#include "platform/grid/GridModel.h"

// One of the blank four-column grids of the Kicking and Team Defense tabs: the cells start empty
// and nothing fills or reads them. A commit takes only a number from -1000 to 1000; the first grid
// also refuses every cell below row 4 that is not in column 3.
class BlankGrid : public grid::GridListener {
public:
    static constexpr int RowCount = 8;
    static constexpr int ColCount = 4;

    explicit BlankGrid(bool firstGrid);
    ~BlankGrid() override;
    BlankGrid(const BlankGrid&) = delete;
    BlankGrid& operator=(const BlankGrid&) = delete;

    grid::GridModel& fg() { return grid_; }

    void BeforeEdit(int row, int col, bool& cancel) override;
    void ValidateEdit(int row, int col, bool& cancel) override;

private:
    bool firstGrid_;
    grid::GridModel grid_;
};

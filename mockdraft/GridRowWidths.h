#pragma once

#include "platform/grid/GridTypes.h"

#include <utility>
#include <vector>

namespace grid {
class GridModel;
}

// The widths GridModel::AutoSize gives some columns of a grid, kept per row: a grid that a run
// changes a few rows at a time is measured again only where it changed. The owner tells it of
// every row it writes and of its rows arranged anew; rows added at the end are measured as new.
class GridRowWidths {
public:
    explicit GridRowWidths(std::vector<int> columns) : columns_(std::move(columns)) {}

    // Every row is measured again by the next Fit.
    void Reset() { widths_.clear(); }
    // The row's texts or looks changed.
    void RowChanged(int row);
    // The grid arranged its rows after the first anew (grid::GridModel::ArrangeRows): the widths
    // go with their rows, and new rows are measured as new.
    void RowsArranged(const std::vector<int>& sources);
    // Sets each column's width to the widest display text of its rows, at least the grid's
    // minimum, as AutoSize does.
    void Fit(grid::GridModel& grid);

private:
    std::vector<int> columns_;
    std::vector<std::vector<grid::Twips>> widths_;  // by grid row, by column; empty: to measure
};

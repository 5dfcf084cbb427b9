#pragma once

#include "platform/grid/GridTypes.h"

#include <vector>

namespace grid {

class GridModel;

// The merged blocks of a whole grid, found in one pass over its rows and merging columns, for
// painting or printing every cell. It is a snapshot: build a new one after the grid changes.
class MergeMap {
public:
    explicit MergeMap(const GridModel& grid);

    // The merged block holding the cell (the cell alone when it is not merged), as
    // GridModel::MergedRange answers it.
    CellRange At(int row, int col) const;
    // Every block of more than one cell: the blocks across, row by row, then those down, column
    // by column.
    const std::vector<CellRange>& Ranges() const { return ranges_; }

private:
    int& blockAt(int row, int col) { return block_[size_t(row) * size_t(cols_) + size_t(col)]; }
    int blockAt(int row, int col) const { return block_[size_t(row) * size_t(cols_) + size_t(col)]; }
    void addBlock(const CellRange& range);

    int rows_, cols_;
    std::vector<CellRange> ranges_;
    std::vector<int> block_;  // per cell, its index in ranges_; -1 for a cell alone
};

}  // namespace grid

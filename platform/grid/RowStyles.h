#pragma once

#include "platform/grid/GridTypes.h"

#include <utility>
#include <vector>

namespace grid {

// The styles of one row's cells, kept only for the cells that have one: most rows style a few of
// their cells, and a long list is refilled often.
class RowStyles {
public:
    bool empty() const { return cells_.empty(); }
    // The cell's style, or nullptr when it has none.
    const CellStyle* find(int col) const;
    // The cell's style, the default one added when it has none.
    CellStyle& at(int col);
    // Room for the styles of the columns before cols, so that styling them does not move the
    // row's styles again and again.
    void reserveFor(int cols) { cells_.reserve(size_t(cols)); }
    // Drops the styles of the columns from cols on.
    void truncate(int cols);
    void clear() { cells_.clear(); }

private:
    // Whether the column's style sits at the column's own index, as in a row styled in every
    // column from the first on: found without a search.
    bool atOwnIndex(int col) const
    {
        return col >= 0 && size_t(col) < cells_.size() && cells_[size_t(col)].first == col;
    }

    std::vector<std::pair<int, CellStyle>> cells_;  // by column
};

}  // namespace grid

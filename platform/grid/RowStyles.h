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
    // Drops the styles of the columns from cols on.
    void truncate(int cols);
    void clear() { cells_.clear(); }

private:
    std::vector<std::pair<int, CellStyle>> cells_;  // by column
};

}  // namespace grid

/*
 * Keeps a row's styles in one vector, sorted by column and with no column twice. Lookups try the
 * column's own position first and then a binary search, which relies on that order. Adding a style
 * may move the others, so a pointer from find or a reference from at does not outlast the next
 * insertion.
 */
#include "platform/grid/RowStyles.h"

#include <algorithm>

namespace grid {

namespace {

bool beforeCol(const std::pair<int, CellStyle>& cell, int col) { return cell.first < col; }

}  // namespace

const CellStyle* RowStyles::find(int col) const
{
    if (atOwnIndex(col))
        return &cells_[size_t(col)].second;
    const auto at = std::lower_bound(cells_.begin(), cells_.end(), col, beforeCol);
    return at != cells_.end() && at->first == col ? &at->second : nullptr;
}

CellStyle& RowStyles::at(int col)
{
    if (atOwnIndex(col))
        return cells_[size_t(col)].second;
    // Rows are mostly styled from left to right.
    if (cells_.empty() || cells_.back().first < col)
        return cells_.emplace_back(col, CellStyle{}).second;
    // Inserting before the first larger column keeps the order: 3 added to 1, 4 gives 1, 3, 4.
    const auto found = std::lower_bound(cells_.begin(), cells_.end(), col, beforeCol);
    if (found != cells_.end() && found->first == col)
        return found->second;
    return cells_.emplace(found, col, CellStyle{})->second;
}

void RowStyles::truncate(int cols)
{
    cells_.erase(std::lower_bound(cells_.begin(), cells_.end(), cols, beforeCol), cells_.end());
}

}  // namespace grid

/*
 * Each cell is marked with the index of its block in ranges_, or -1 when it stands alone, and At
 * only looks that mark up. The constructor does the finding: first across the rows from top to
 * bottom, then down the columns. The second pass reads the marks of the first, so a cell claimed
 * across is not claimed again and blocks never overlap.
 */
#include "platform/grid/MergeMap.h"

#include "platform/grid/GridModel.h"
#include "platform/runtime/Error.h"

#include <QString>

namespace grid {

MergeMap::MergeMap(const GridModel& grid)
    : rows_(grid.Rows()), cols_(grid.Cols()), block_(size_t(rows_) * size_t(cols_), -1)
{
    if (grid.MergeCells() == MergeMode::Never)
        return;
    // Across: runs of equal, non-empty texts in each flagged row; restricted to the blocks of the
    // row above where that row merges across too.
    for (int r = 0; r < rows_; ++r) {
        if (!grid.MergeRow(r))
            continue;
        // The marks of the row above are final by now, because the rows are taken from top to
        // bottom.
        const bool restricted = grid.MergeCells() == MergeMode::RestrictRows && r > 0 && grid.MergeRow(r - 1);
        for (int c = 0; c < cols_;) {
            const QString text = grid.DisplayText(r, c);
            int end = c;
            const auto joins = [&](int next) {
                // A -1 above is refused by itself, or two lone cells above would compare as one
                // block. With blocks 0-1 and 2-3 above and four equal texts here, c = 0 joins 1
                // and stops at 2, so this row splits into 0-1 and 2-3 too.
                if (restricted && (blockAt(r - 1, c) < 0 || blockAt(r - 1, next) != blockAt(r - 1, c)))
                    return false;
                return grid.DisplayText(r, next) == text;
            };
            if (!text.isEmpty())
                while (end + 1 < cols_ && joins(end + 1))
                    ++end;
            if (end > c)
                addBlock({r, c, r, end});
            c = end + 1;
        }
    }
    // Down: runs of equal, non-empty texts in each flagged column among the cells not merged across.
    for (int c = 0; c < cols_; ++c) {
        if (!grid.MergeCol(c))
            continue;
        for (int r = 0; r < rows_;) {
            int end = r;
            // A cell merged across leaves end at r, so the walk just steps to the next row.
            if (blockAt(r, c) < 0) {
                const QString text = grid.DisplayText(r, c);
                if (!text.isEmpty())
                    while (end + 1 < rows_ && blockAt(end + 1, c) < 0 && grid.DisplayText(end + 1, c) == text)
                        ++end;
            }
            if (end > r)
                addBlock({r, c, end, c});
            r = end + 1;
        }
    }
}

CellRange MergeMap::At(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        rt::Raise(rt::errSubscript, QStringLiteral("Invalid cell %1, %2").arg(row).arg(col), QStringLiteral("MergeMap"));
    const int block = blockAt(row, col);
    return block < 0 ? CellRange{row, col, row, col} : ranges_[size_t(block)];
}

void MergeMap::addBlock(const CellRange& range)
{
    const int index = int(ranges_.size());
    ranges_.push_back(range);
    for (int r = range.r1; r <= range.r2; ++r)
        for (int c = range.c1; c <= range.c2; ++c)
            blockAt(r, c) = index;
}

}  // namespace grid

/*
 * Runs a table of small grids through both MergeMap and GridModel and holds them to the same
 * merged blocks. Each case is loaded into a fresh GridModel: sizes first, then mode and flags,
 * then texts. The full list of blocks is compared in order, and after it the block reported for
 * each cell, so that whole-grid and single-cell answers must agree.
 */
#include "platform/grid/MergeMap.h"

#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace grid {
namespace {

struct MergeCase {
    const char* name;
    MergeMode mode;
    // Each row needs as many texts as the first, which sets the column count.
    std::vector<QStringList> texts;  // row by row
    std::vector<int> mergeRows, mergeCols;
    // A range reads first row, first column, last row, last column, ends included: {3, 0, 4, 0} is
    // rows 3 and 4 of column 0. Cells that stay single are not listed.
    std::vector<CellRange> blocks;  // across row by row, then down column by column
};

// In the first restrict-rows case row 0 forms columns 0-1 and 2-3, so the equal texts of row 1
// split there too, and column 4 stays single.
const MergeCase mergeCases[] = {
    {"a column broken by an empty and by a different cell",
     MergeMode::Free,
     {{"A"}, {"A"}, {""}, {"A"}, {"A"}, {"B"}, {"A"}, {"A"}},
     {},
     {0},
     {{0, 0, 1, 0}, {3, 0, 4, 0}, {6, 0, 7, 0}}},
    {"a column broken by a row merged across",
     MergeMode::Free,
     {{"A", "x"}, {"A", "y"}, {"A", "A"}, {"A", "z"}, {"A", "w"}},
     {2},
     {0},
     {{2, 0, 2, 1}, {0, 0, 1, 0}, {3, 0, 4, 0}}},
    {"merged columns side by side stay apart down, join across only in flagged rows",
     MergeMode::Free,
     {{"A", "A", "B"}, {"A", "A", "B"}, {"A", "A", "C"}},
     {1},
     {0, 1, 2},
     {{1, 0, 1, 1}, {0, 2, 1, 2}}},
    {"restrict-rows keeps each row inside the blocks above, row after row",
     MergeMode::RestrictRows,
     {{"A", "A", "B", "B", ""}, {"x", "x", "x", "x", "x"}, {"y", "y", "y", "y", "y"}, {"z", "z", "z", "z", "z"}},
     {0, 1, 2},
     {},
     {{0, 0, 0, 1}, {0, 2, 0, 3}, {1, 0, 1, 1}, {1, 2, 1, 3}, {2, 0, 2, 1}, {2, 2, 2, 3}}},
    {"restrict-rows starts afresh under a row that does not merge",
     MergeMode::RestrictRows,
     {{"A", "B", "C"}, {"x", "x", "x"}},
     {1},
     {},
     {{1, 0, 1, 2}}},
    {"never merges whatever the flags",
     MergeMode::Never,
     {{"A", "A"}, {"A", "A"}},
     {0, 1},
     {0, 1},
     {}},
};

TEST(MergeMapTest, FindsTheBlocksOfTheWholeGridAsTheCellsDo)
{
    for (const MergeCase& test : mergeCases) {
        SCOPED_TRACE(test.name);
        GridModel g;
        g.SetRows(int(test.texts.size()));
        g.SetCols(int(test.texts[0].size()));
        g.SetFixedRows(0);
        g.SetFixedCols(0);
        g.SetMergeCells(test.mode);
        for (int r : test.mergeRows)
            g.SetMergeRow(r, true);
        for (int c : test.mergeCols)
            g.SetMergeCol(c, true);
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                g.SetTextMatrix(r, c, test.texts[size_t(r)][c]);

        const MergeMap map(g);
        const std::vector<CellRange>& expected = test.blocks;
        EXPECT_EQ(map.Ranges(), expected);
        EXPECT_EQ(g.MergedRanges(), expected);
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c) {
                // A cell in no listed block must answer with itself alone. The blocks of a case do
                // not overlap, so at most one replaces it.
                CellRange block{r, c, r, c};
                for (const CellRange& b : expected)
                    if (b.Contains(r, c))
                        block = b;
                EXPECT_EQ(map.At(r, c), block) << r << "," << c;
                EXPECT_EQ(g.MergedRange(r, c), block) << r << "," << c;
            }
    }
}

}  // namespace
}  // namespace grid

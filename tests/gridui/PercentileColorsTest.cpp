/*
 * Checks how a percentile becomes a tier and a back colour, and how grid rows are painted from it
 * or in stripes. ColorGridRows takes its mode from the global gColorProjections: when true, a
 * row's colour follows its cell in the column keyed Percentile; when false, visible rows are
 * striped. The row tests first fill a small grid with a marker colour, so a cell left alone can be
 * told from one painted white. Two short tests cover copying between grids and checking an option
 * number.
 */
#include "gridui/PercentileColors.h"

#include "gridui/EavOption.h"
#include "gridui/GridCopy.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "valuation/Calculations.h"

#include <gtest/gtest.h>

namespace {

using grid::colorWhite;
using rt::Variant;

constexpr grid::OleColor stripe = 0xEEDDCC;
constexpr grid::OleColor untouched = 0x123456;

TEST(PercentileColorsTest, BandsGiveTiersAndColours)
{
    // A lower bound belongs to its band: 0.9 is tier 1 and 0.8999 tier 2, 0.25 is tier 5 and
    // 0.2499 tier 6. Values outside 0 to 1 fall into the end tiers, and numeric text counts as a
    // number.
    struct Case {
        Variant value;
        int16_t tier;  // 0: not a number
        grid::OleColor color;
    } cases[] = {
        {Variant(0.9), 1, 26367},        {Variant(0.8999), 2, 39423}, {Variant(0.75), 2, 39423},
        {Variant(0.6), 3, 52479},        {Variant(0.45), 4, 65535},   {Variant(0.25), 5, 10092543},
        {Variant(0.2499), 6, colorWhite}, {Variant(1.5), 1, 26367},   {Variant(-0.1), 6, colorWhite},
        {Variant("n/a"), 0, colorWhite}, {Variant(""), 0, colorWhite}, {Variant("0.95"), 1, 26367},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GuiUtility::PercentileColor(c.value), c.color) << c.value.debugText().toStdString();
        // Tier 0 rows hold text with no number in it, so they are kept away from CDbl.
        if (c.tier) {
            EXPECT_EQ(Calculations::PercentileTier(rt::CDbl(c.value)), c.tier);
        }
    }
    EXPECT_EQ(GuiUtility::TierColor(1), 26367u);
    EXPECT_EQ(GuiUtility::TierColor(5), 10092543u);
    for (int16_t tier : {0, 6, -1})
        EXPECT_EQ(GuiUtility::TierColor(tier), colorWhite) << tier;
}

class ColorGridRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.SetRows(7);
        grid.SetCols(3);
        grid.SetFixedCols(1);
        grid.SetColKey(2, "Percentile");
        // One cell range covers all 7 rows and 3 columns, the fixed ones included.
        grid.SetCell(grid::CellSetting::BackColor, 0, 0, 6, 2, Variant(int32_t(untouched)));
        saved = gColorProjections;
    }
    void TearDown() override { gColorProjections = saved; }

    grid::OleColor back(int row, int col) const
    {
        return grid::OleColor(rt::CLng(grid.Cell(grid::CellSetting::BackColor, row, col)));
    }

    grid::GridModel grid;
    bool saved = true;
};

TEST_F(ColorGridRowsTest, StripesCountOnlyVisibleRows)
{
    gColorProjections = false;
    struct Case {
        int16_t groupSize;
        // With a group of 5, visible rows 1, 2 and 4 take the stripe and 5 and 6 turn white;
        // hidden row 3 is neither painted nor counted. Sizes 0 and 1 leave no white row.
        std::vector<grid::OleColor> rows;  // rows 1 to 6, row 3 hidden
    } cases[] = {
        {2, {stripe, colorWhite, untouched, stripe, colorWhite, stripe}},
        {1, {stripe, stripe, untouched, stripe, stripe, stripe}},
        {0, {stripe, stripe, untouched, stripe, stripe, stripe}},
        {5, {stripe, stripe, untouched, stripe, colorWhite, colorWhite}},
    };
    for (const Case& c : cases) {
        // Repaints the marker colour, so the stripes of the case before can't satisfy this one.
        SetUp();
        gColorProjections = false;
        grid.SetRowHidden(3, true);
        // A mode other than On shows that the call puts back the caller's mode.
        grid.SetRedraw(grid::RedrawMode::Buffered);
        GuiUtility::ColorGridRows(grid, c.groupSize, 1, 0, stripe);
        for (int row = 1; row <= 6; ++row) {
            EXPECT_EQ(back(row, 0), c.rows[size_t(row - 1)]) << "n " << c.groupSize << " row " << row;
            EXPECT_EQ(back(row, 2), c.rows[size_t(row - 1)]) << "n " << c.groupSize << " row " << row;
        }
        EXPECT_EQ(back(0, 0), untouched);
        EXPECT_EQ(grid.Redraw(), grid::RedrawMode::Buffered);
    }
}

TEST_F(ColorGridRowsTest, PercentileModeLeavesFixedColumns)
{
    gColorProjections = true;
    // 0.5 gives tier 4's 65535, while blank, unreadable and low values turn the row white rather
    // than keep the marker.
    const char* percentiles[] = {"0.95", "0.5", "", "n/a", "0.1", "0.76"};
    for (int row = 1; row <= 6; ++row)
        grid.SetTextMatrix(row, 2, percentiles[row - 1]);
    GuiUtility::ColorGridRows(grid, 2, 1, 0, stripe);
    const grid::OleColor expected[] = {26367, 65535, colorWhite, colorWhite, colorWhite, 39423};
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(back(row, 1), expected[row - 1]) << row;
        EXPECT_EQ(back(row, 0), untouched) << row;
    }
}

TEST_F(ColorGridRowsTest, WithoutAPercentileColumnRowsKeepTheirColours)
{
    gColorProjections = true;
    grid.SetColKey(2, "Other");
    GuiUtility::ColorGridRows(grid, 2, 1, 0, stripe);
    EXPECT_EQ(back(1, 1), untouched);
    EXPECT_EQ(grid.Redraw(), grid::RedrawMode::On);
}

TEST(GridCopyTest, CopiesSizeAndTextsButNotFormats)
{
    grid::GridModel source, target;
    source.SetRows(3);
    source.SetCols(2);
    source.SetTextMatrix(2, 1, "1.5");
    source.SetTextMatrix(0, 0, "Yards");
    // The target starts larger, so the copy has to shrink it to 3 by 2 as well as replace "old".
    target.SetRows(5);
    target.SetCols(4);
    target.SetTextMatrix(2, 1, "old");
    target.SetCell(grid::CellSetting::BackColor, 1, 1, Variant(int32_t(untouched)));
    GuiUtility::CopyGridCells(source, target);
    EXPECT_EQ(target.Rows(), 3);
    EXPECT_EQ(target.Cols(), 2);
    EXPECT_EQ(target.TextMatrix(2, 1), "1.5");
    EXPECT_EQ(target.TextMatrix(0, 0), "Yards");
    EXPECT_EQ(rt::CLng(target.Cell(grid::CellSetting::BackColor, 1, 1)), int(untouched));
}

TEST(EavOptionTest, OnlyOneToThreeAreValid)
{
    const std::pair<int16_t, int16_t> cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 0}, {0, 0}, {-1, 0}};
    for (const auto& [option, expected] : cases)
        EXPECT_EQ(GuiUtility::ValidEavOption(option), expected) << option;
}

}  // namespace

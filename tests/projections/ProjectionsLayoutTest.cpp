#include "projections/ProjectionsLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace ProjectionsLayout;

TEST(ProjectionsLayoutTest, DetailAreaShowsAtItsDesignedHeight)
{
    Controls c;
    ShowDetails(c, false);
    EXPECT_EQ(c.frameTop.height, 0);
    Resize(c, 15000, 9000, false);
    EXPECT_EQ(c.btnFrame.top, -50);
    ShowDetails(c, true);
    EXPECT_EQ(c.frameTop.height, 3885);
    Resize(c, 15000, 9000, false);
    EXPECT_EQ(c.btnFrame.top, 3835);
    EXPECT_EQ(c.frameGrid.top, 3835 + 420 - 50);
    EXPECT_EQ(c.frameGrid.height, 9000 - 420 - 3885);
    EXPECT_EQ(c.playerGrid.width, c.frameGrid.width - 120);
}

TEST(ProjectionsLayoutTest, DetailWidthIsAtLeast2100)
{
    struct Case {
        grid::Twips width;
        bool baseball;
        grid::Twips detail;
    };
    const Case cases[] = {
        {12000, false, 12000 - (90 + 2865)},
        {12000, true, 12000 - (30 + 1335 + 2865) - 200},
        {4000, false, 2100},
        {4000, true, 2100},
    };
    for (const Case& k : cases) {
        Controls c;
        Resize(c, k.width, 8000, k.baseball);
        EXPECT_EQ(DetailWidth(c, k.baseball), k.detail) << k.width;
        EXPECT_EQ(c.topProjCtl.width, k.detail);
        EXPECT_EQ(c.fgAdvanced, c.topProjCtl);
        EXPECT_EQ(c.frameNotes.width, k.detail);
    }
}

// With the side panes open the window is narrow: "Hide Details" stays right of the shown list
// buttons, which stay clickable; a wide window keeps it at the right edge.
TEST(ProjectionsLayoutTest, HideDetailsNeverCoversTheListButtons)
{
    for (const grid::Twips width : {4000, 6000, 9000, 14000}) {
        Controls c;
        for (int i = 0; i < 10; ++i) {
            c.listButtons.push_back({120 + i * 700, 75, 690, 300});
            c.listButtonHidden.push_back(i >= 8);
        }
        Resize(c, width, 8000, false);
        const Rect& last = c.listButtons[7];
        EXPECT_GE(c.btnHideTop.left, last.left + last.width + c.btnFrame.left + hideTopGap) << width;
        if (width == 14000) {
            EXPECT_EQ(c.btnHideTop.left, c.btnFrame.width - c.btnHideTop.width - c.btnFrame.left - 50);
        }
    }
}

TEST(ProjectionsLayoutTest, SortBarMovesOnlyAboveItsThreshold)
{
    // room = frameSort width - Choose Columns width (1455) - first sort button's left (120)
    Controls narrow;
    const Controls designed;
    Resize(narrow, 8350 + 1455 + 120, 8000, false);
    EXPECT_EQ(narrow.cmdChooseColumns.left, designed.cmdChooseColumns.left);
    EXPECT_EQ(narrow.chkHideDrafted.left, designed.chkHideDrafted.left);

    Controls wide;
    Resize(wide, 8351 + 1455 + 120, 8000, false);
    EXPECT_EQ(wide.cmdChooseColumns.left, 8351);
    EXPECT_EQ(wide.chkMLBRostered.left, 8351 + 1455 + 120 - 1455 - 1600 - 240);
    EXPECT_EQ(wide.chkHideDrafted.left, wide.chkMLBRostered.left - 1600 - 240);
}

}  // namespace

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

// In a narrow window (a 1024 by 700 screen with the side panes open) the chart gives up width
// before the detail control goes below its least width, the designed one or what its tab row
// needs, so that the chart, the detail control and the games frame stand side by side; a wide
// window keeps the chart's designed width.
TEST(ProjectionsLayoutTest, ChartDetailControlAndGamesNeverCoverOneAnother)
{
    for (const bool baseball : {false, true}) {
        for (const grid::Twips least : {minimumDetailWidth, grid::Twips(5400)}) {
            Controls designed;
            designed.detailLeastWidth = least;
            for (grid::Twips width = MinimumWidth(designed, baseball); width <= 16000; width += 250) {
                SCOPED_TRACE(testing::Message() << (baseball ? "baseball " : "football ") << width << ", least "
                                                << least);
                Controls c = designed;
                Resize(c, width, 8000, baseball);
                EXPECT_GE(c.topProjCtl.width, least);
                EXPECT_GE(c.chart.width, minimumChartWidth);
                EXPECT_LE(c.chart.width, chartWidth);
                EXPECT_LE(c.topProjCtl.left, c.chart.right());
                EXPECT_GE(c.topProjCtl.left, c.chart.right() - 15);
                EXPECT_EQ(c.lblPlayerName.left, c.chart.width);
                EXPECT_LE(c.topProjCtl.right(), baseball ? c.frameGames.left : width);
                EXPECT_LE(c.frameGames.right(), width);
                if (c.topProjCtl.width > least) {
                    EXPECT_EQ(c.chart.width, chartWidth);
                }
            }
        }
    }
    Controls designed;
    Resize(designed, 12000, 8000, true);
    EXPECT_EQ(designed.chart.width, 2865);
    EXPECT_EQ(designed.topProjCtl.left, 2880);
}

// With the side panes open the window is narrow: the list buttons that do not fit beside "Hide
// Details" flow into further rows, none covered and none past the row's end, and the lists start
// below the last row; a window with room keeps the designed places and "Hide Details" at the right edge.
TEST(ProjectionsLayoutTest, HideDetailsNeverCoversTheListButtons)
{
    auto overlap = [](const Rect& a, const Rect& b) {
        return a.left < b.right() && b.left < a.right() && a.top < b.top + b.height && b.top < a.top + a.height;
    };
    struct Case {
        grid::Twips width;
        int rows;
    };
    for (const Case k : {Case{2500, 4}, Case{4000, 2}, Case{6000, 2}, Case{9000, 1}, Case{14000, 1}}) {
        Controls c;
        for (int i = 0; i < 10; ++i) {
            c.listButtonPlaces.push_back({120 + i * 700, 75, 690, 300});
            c.listButtonHidden.push_back(i >= 8);
        }
        Resize(c, k.width, 8000, false);
        const grid::Twips rowEnd = c.btnFrame.width - c.btnFrame.left - 50;
        EXPECT_EQ(c.btnHideTop.right(), rowEnd) << k.width;
        grid::Twips lastTop = 0;
        for (int i = 0; i < 8; ++i) {
            const Rect& b = c.listButtons[size_t(i)];
            EXPECT_FALSE(overlap(b, c.btnHideTop)) << k.width << " button " << i;
            EXPECT_LE(b.right(), rowEnd) << k.width << " button " << i;
            if (i > 0) {
                EXPECT_FALSE(overlap(b, c.listButtons[size_t(i) - 1])) << k.width << " button " << i;
            }
            lastTop = std::max(lastTop, b.top);
        }
        EXPECT_EQ(lastTop, 75 + (k.rows - 1) * (300 + buttonRowGap)) << k.width;
        EXPECT_EQ(c.btnFrame.height, buttonFrameHeight + (k.rows - 1) * (300 + buttonRowGap)) << k.width;
        EXPECT_EQ(c.frameGrid.top, c.btnFrame.top + c.btnFrame.height - 50) << k.width;
        EXPECT_EQ(c.frameGrid.height, 8000 - c.btnFrame.height - c.frameTop.height) << k.width;
        if (k.rows == 1) {
            EXPECT_EQ(c.listButtons, c.listButtonPlaces);
        }
        // A wider window afterwards brings the designed places back.
        Resize(c, 14000, 8000, false);
        EXPECT_EQ(c.listButtons, c.listButtonPlaces) << k.width;
        EXPECT_EQ(c.btnFrame.height, buttonFrameHeight) << k.width;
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

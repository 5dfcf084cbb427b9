/*
 * Works out where the window's bars, buttons, lists and detail area stand by changing the
 * rectangles of a Controls value. Resize goes from top to bottom: the detail area's height places
 * the button frame, the buttons may wrap and make that frame taller, the lists take the height
 * that is left, and ArrangeDetailArea then shares out the detail area's width. ShowDetails sets
 * just the height that the next Resize starts from.
 */
#include "projections/ProjectionsLayout.h"

#include <algorithm>

namespace ProjectionsLayout {

void ShowDetails(Controls& c, bool visible)
{
    c.frameTop.height = visible ? detailHeight : 0;
}

namespace {

// The shown buttons flow from the first one's place with the designed gap, the first row ending
// before "Hide Details" at the row's right end, the others at that end; the frame grows by the rows.
std::vector<size_t> shownListButtons(const Controls& c)
{
    std::vector<size_t> shown;
    for (size_t i = 0; i < c.listButtons.size(); ++i)
        if (i >= c.listButtonHidden.size() || !c.listButtonHidden[i])
            shown.push_back(i);
    return shown;
}

void wrapListButtons(Controls& c, const std::vector<size_t>& shown)
{
    // The frame's left is -60 by default, so subtracting it adds to the row: a width of 12000
    // gives 12000 + 60 - 50 = 12010.
    const grid::Twips rowEnd = c.btnFrame.width - c.btnFrame.left - 50;
    if (shown.empty() || c.btnHideTop.left + c.btnHideTop.width <= rowEnd)
        return;
    c.btnHideTop.left = rowEnd - c.btnHideTop.width;
    const Rect first = c.listButtons[shown.front()];
    const grid::Twips gap = shown.size() > 1 ? std::max<grid::Twips>(c.listButtons[shown[1]].left - first.right(), 0)
                                             : 0;
    const grid::Twips step = first.height + buttonRowGap;
    grid::Twips x = first.left, y = first.top, end = c.btnHideTop.left - hideTopGap;
    for (size_t i : shown) {
        Rect& b = c.listButtons[i];
        // A row's first button stays where it is even when it is wider than the row, so no row is
        // left empty.
        if (x > first.left && x + b.width > end) {
            x = first.left;
            y += step;
            end = rowEnd;
        }
        b.left = x;
        b.top = y;
        x += b.width + gap;
    }
    // Resize places the lists from this height, so the wrap has to come before that.
    c.btnFrame.height += y - first.top;
}

}  // namespace

void Resize(Controls& c, grid::Twips scaleWidth, grid::Twips scaleHeight, bool baseball)
{
    c.btnFrame.top = c.frameTop.top + c.frameTop.height - 50;
    c.btnFrame.width = scaleWidth;
    // The height and the button places start again from the designed ones, because wrapListButtons
    // adds to the one and overwrites the other; repeated resizes would otherwise pile up.
    c.btnFrame.height = buttonFrameHeight;
    c.frameTop.width = scaleWidth;
    c.frameSort.width = scaleWidth - c.frameTop.left;
    if (!c.listButtonPlaces.empty())
        c.listButtons = c.listButtonPlaces;

    const grid::Twips room = c.frameSort.width - c.cmdChooseColumns.width - c.cmdSort0.left;
    // At a width of 12000 the room is 11940 - 1455 - 120 = 10365, which becomes the column
    // button's left; at 8350 or less the sort bar's controls keep the places they have.
    if (room > sortBarThreshold) {
        c.cmdChooseColumns.left = room;
        c.chkMLBRostered.left = c.frameSort.width - c.cmdChooseColumns.width - c.chkMLBRostered.width -
                                2 * c.cmdSort0.left;
        c.chkHideDrafted.left = c.chkMLBRostered.left - c.chkHideDrafted.width - 2 * c.cmdSort0.left;
        c.btnHideTop.left = c.frameSort.left + c.cmdChooseColumns.left + c.btnFrame.left;
    }

    if (!c.listButtons.empty()) {
        // The edge tested below is that of the first hidden slot, or of the last button when none
        // is hidden.
        size_t first = c.listButtons.size() - 1;
        for (size_t i = 0; i < c.listButtons.size(); ++i)
            if (i < c.listButtonHidden.size() && c.listButtonHidden[i]) {
                first = i;
                break;
            }
        const Rect& b = c.listButtons[first];
        if (c.btnHideTop.left > b.left + b.width + c.btnFrame.left + 300)
            c.btnHideTop.left = c.btnFrame.width - c.btnHideTop.width - c.btnFrame.left - 50;
        // A narrow window never puts the button over the list buttons: it goes after the last shown.
        const std::vector<size_t> shown = shownListButtons(c);
        grid::Twips shownRight = 0;
        for (size_t i : shown)
            shownRight = std::max(shownRight, c.listButtons[i].right());
        c.btnHideTop.left = std::max(c.btnHideTop.left, shownRight + c.btnFrame.left + hideTopGap);
        wrapListButtons(c, shown);
    }
    c.frameGrid.top = c.btnFrame.top + c.btnFrame.height - 50;
    c.frameGrid.width = scaleWidth - c.frameGrid.left;
    c.frameGrid.height = scaleHeight - c.btnFrame.height - c.frameTop.height - c.frameTop.top;
    const grid::Twips inset = c.playerGrid.left;
    c.playerGrid.width = c.frameGrid.width - 2 * inset;
    c.playerGrid.height = c.frameGrid.height - c.playerGrid.top - inset;
    ArrangeDetailArea(c, baseball);
}

namespace {

// What the detail area's row holds beside the chart and the detail control: the margins and, in
// baseball, the games frame.
grid::Twips besideChartAndDetail(const Controls& c, bool baseball)
{
    // With the default places this is 30 + 1335 + 200 = 1565 in baseball and 3 * 30 = 90 in
    // football.
    return baseball ? c.chart.left + c.frameGames.width + 200 : 3 * c.chart.left;
}

// The detail control's designed place starts just inside the chart's right edge.
constexpr grid::Twips detailOverChart = 15;

}  // namespace

grid::Twips MinimumWidth(const Controls& c, bool baseball)
{
    // By default 1565 + 1800 + 2100 = 5465 in baseball and 90 + 1800 + 2100 = 3990 in football.
    return besideChartAndDetail(c, baseball) + minimumChartWidth + c.detailLeastWidth;
}

grid::Twips DetailWidth(const Controls& c, bool baseball)
{
    // Reads the chart's current width, so ArrangeDetailArea sizes the chart before it asks for
    // this.
    return std::max(c.frameTop.width - besideChartAndDetail(c, baseball) - c.chart.width, c.detailLeastWidth);
}

void ArrangeDetailArea(Controls& c, bool baseball)
{
    // Baseball at 6000 wide: 6000 - 1565 - 2100 = 2335 for the chart and 2100 for the detail
    // control. At 12000 the 8335 is cut to 2865, and the detail control gets 7570.
    c.chart.width = std::clamp(c.frameTop.width - besideChartAndDetail(c, baseball) - c.detailLeastWidth,
                               minimumChartWidth, chartWidth);
    c.topProjCtl.left = c.chart.left + c.chart.width - detailOverChart;
    const grid::Twips w = DetailWidth(c, baseball);
    c.lblPlayerName.left = c.chart.width;
    c.lblPlayerName.width = c.frameTop.width - c.chart.width;
    c.topProjCtl.width = w;
    // Copied once the left and width are set, so the advanced grid covers the detail control
    // exactly.
    c.fgAdvanced = c.topProjCtl;
    c.frameNotes.left = c.fgAdvanced.left;
    c.frameNotes.top = c.fgAdvanced.top + c.fgAdvanced.height - 50;
    c.frameNotes.width = w;
    c.frameGames.left = c.frameTop.width - c.frameGames.width - 3 * c.chart.left;
}

}  // namespace ProjectionsLayout

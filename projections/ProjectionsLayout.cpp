#include "projections/ProjectionsLayout.h"

#include <algorithm>
#include <cmath>

namespace ProjectionsLayout {

void ShowDetails(Controls& c, bool visible)
{
    c.frameTop.height = visible ? detailHeight : 0;
}

void Resize(Controls& c, grid::Twips scaleWidth, grid::Twips scaleHeight, bool baseball)
{
    c.btnFrame.top = c.frameTop.top + c.frameTop.height - 50;
    c.btnFrame.width = scaleWidth;
    c.frameTop.width = scaleWidth;
    c.frameSort.width = scaleWidth - c.frameTop.left;
    c.frameGrid.top = c.btnFrame.top + c.btnFrame.height - 50;
    c.frameGrid.width = scaleWidth - c.frameGrid.left;
    c.frameGrid.height = scaleHeight - c.btnFrame.height - c.frameTop.height - c.frameTop.top;
    const grid::Twips inset = c.playerGrid.left;
    c.playerGrid.width = c.frameGrid.width - 2 * inset;
    c.playerGrid.height = c.frameGrid.height - c.playerGrid.top - inset;

    const grid::Twips room = c.frameSort.width - c.cmdChooseColumns.width - c.cmdSort0.left;
    if (room > sortBarThreshold) {
        c.cmdChooseColumns.left = room;
        c.chkMLBRostered.left = c.frameSort.width - c.cmdChooseColumns.width - c.chkMLBRostered.width -
                                2 * c.cmdSort0.left;
        c.chkHideDrafted.left = c.chkMLBRostered.left - c.chkHideDrafted.width - 2 * c.cmdSort0.left;
        c.btnHideTop.left = c.frameSort.left + c.cmdChooseColumns.left + c.btnFrame.left;
    }

    if (!c.listButtons.empty()) {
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
        grid::Twips shownRight = 0;
        for (size_t i = 0; i < c.listButtons.size(); ++i)
            if (i >= c.listButtonHidden.size() || !c.listButtonHidden[i])
                shownRight = std::max(shownRight, c.listButtons[i].left + c.listButtons[i].width);
        c.btnHideTop.left = std::max(c.btnHideTop.left, shownRight + c.btnFrame.left + hideTopGap);
    }
    ArrangeDetailArea(c, baseball);
}

grid::Twips DetailWidth(const Controls& c, bool baseball)
{
    const double width = baseball
                             ? c.frameTop.width - (c.chart.left + c.frameGames.width + c.chart.width) - 200
                             : c.frameTop.width - (3 * c.chart.left + c.chart.width);
    return std::max(grid::Twips(std::lround(width)), minimumDetailWidth);
}

void ArrangeDetailArea(Controls& c, bool baseball)
{
    const grid::Twips w = DetailWidth(c, baseball);
    c.lblPlayerName.left = c.chart.width;
    c.lblPlayerName.width = c.frameTop.width - c.chart.width;
    c.topProjCtl.width = w;
    c.fgAdvanced = c.topProjCtl;
    c.frameNotes.left = c.fgAdvanced.left;
    c.frameNotes.top = c.fgAdvanced.top + c.fgAdvanced.height - 50;
    c.frameNotes.width = w;
    c.frameGames.left = c.frameTop.width - c.frameGames.width - 3 * c.chart.left;
}

}  // namespace ProjectionsLayout

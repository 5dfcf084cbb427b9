#pragma once

#include "platform/grid/GridTypes.h"

#include <vector>

// The window's layout arithmetic in twips of its inner area: the bars, the list grids and the
// detail area as the window's size and the detail area's visibility change.
namespace ProjectionsLayout {

struct Rect {
    grid::Twips left = 0, top = 0, width = 0, height = 0;
    grid::Twips right() const { return left + width; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The detail area's height when shown.
constexpr grid::Twips detailHeight = 3885;
// The narrowest the detail control and the advanced grid become, unless their tab row needs more.
constexpr grid::Twips minimumDetailWidth = 2100;
// The history chart's designed width, and the narrowest it becomes in a narrow window.
constexpr grid::Twips chartWidth = 2865;
constexpr grid::Twips minimumChartWidth = 1800;
// The sort bar's controls move right only when it has more room than this.
constexpr grid::Twips sortBarThreshold = 8350;
// The least room between the last shown list button and "Hide Details".
constexpr grid::Twips hideTopGap = 120;
// The list buttons' frame holds one row of them; each further row adds a button's height and a gap.
constexpr grid::Twips buttonFrameHeight = 420;
constexpr grid::Twips buttonRowGap = 45;

// Every control the layout places; the designed places are the defaults.
struct Controls {
    Rect frameTop{0, 0, 12000, detailHeight};
    Rect chart{30, 0, chartWidth, 3255};
    Rect frameGames{10620, 240, 1335, 2955};
    Rect frameSort{60, 3240, 11895, 615};
    Rect btnFrame{-60, 3915, 12045, 420};
    Rect frameGrid{120, 4320, 12000, 4000};
    Rect playerGrid{60, 240, 11800, 3500};  // every list grid, at PlayerGrid(0)'s place
    Rect cmdChooseColumns{10440, 180, 1455, 330};
    Rect cmdSort0{120, 240, 240, 240};
    Rect chkHideDrafted{7500, 240, 1600, 255};
    Rect chkMLBRostered{8900, 240, 1600, 255};
    Rect btnHideTop{10440, 80, 1455, 300};
    Rect lblPlayerName{2880, 0, 7770, 300};
    Rect topProjCtl{2880, 310, 7770, 2950};
    Rect fgAdvanced{2880, 310, 7770, 2950};
    Rect frameNotes{2880, 3210, 7770, 400};
    // The list buttons' designed places, their places after the resize and which of them are hidden.
    std::vector<Rect> listButtonPlaces;
    std::vector<Rect> listButtons;
    std::vector<bool> listButtonHidden;
    // The narrowest the detail control becomes: its designed least, or more when its tab row needs
    // more to show every caption whole beside the pictures at the row's right end.
    grid::Twips detailLeastWidth = minimumDetailWidth;
};

// Shows (height 3885) or hides (height 0) the detail area.
void ShowDetails(Controls& c, bool visible);
// The resize layout for the window's inner size, ending with ArrangeDetailArea. When the list
// buttons and "Hide Details" do not fit the row at their designed places, the buttons flow into
// further rows and the lists start below them.
void Resize(Controls& c, grid::Twips scaleWidth, grid::Twips scaleHeight, bool baseball);
// The detail width: what the chart (and in baseball the games frame) leave of the detail area,
// at least the detail control's least width.
grid::Twips DetailWidth(const Controls& c, bool baseball);
// Places the chart, the detail control, the advanced grid over it, the notes frame and the games
// frame. A window too narrow for all of them side by side narrows the chart, down to its least width,
// before the detail control goes below its designed share; none of them covers another.
void ArrangeDetailArea(Controls& c, bool baseball);
// The narrowest window whose detail area holds the chart, the detail control and (baseball) the
// games frame at their least widths side by side; a narrower window scrolls in the workspace.
grid::Twips MinimumWidth(const Controls& c, bool baseball);
}  // namespace ProjectionsLayout

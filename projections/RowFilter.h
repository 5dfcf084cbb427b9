#pragma once

#include "platform/grid/GridTypes.h"

#include <QString>

#include <cstdint>
#include <functional>

class PlayerS;

namespace grid {
class GridModel;
}

// The pass that decides which rows of a list grid show for the position button on show, strikes
// drafted rows through and paints the row backgrounds. Only the grid changes, never a cell value.
namespace RowFilter {

// What the pass reads besides the grid: the user's filters and the colour choices.
struct Options {
    int32_t minPassing = 0, minRushing = 0, minReceiving = 0;  // football
    int32_t minAB = 0, minIPP = 0, minIPRP = 0;                // baseball
    bool hideDrafted = true;
    bool mlbRosteredOnly = false;  // baseball: only players on a major-league roster
    bool colorProjections = true;  // percentile colours, else stripes
    grid::OleColor stripeColor = 0xE0E0E0;
    // Baseball: games at a position last season that make a player eligible there.
    int32_t positionEligibility = 0;
    std::function<grid::OleColor(double percentile)> percentileColor;
};

// Whether a row of that position shows under the caption. Football compares the position's label
// ("Team" and "D" read "Team Def"); a caption holding "All" shows every row; the baseball
// positions and groups also take players whose games there last season reach the eligibility.
// games(position) reads the row's "lastYear<position>" games.
bool PositionShows(const QString& caption, const QString& position, const std::function<int32_t(const char*)>& games,
                   int32_t eligibility);

// The back colour of the n-th visible row (from 1) in stripes: blocks of four striped rows and four
// white ones.
grid::OleColor StripeColor(int visibleRow, grid::OleColor stripe);

// What one pass found that the user should hear of: baseball rows whose at-bats or innings are not
// a number (the rows are hidden).
struct Problems {
    int rowsWithoutStatistic = 0;
};

// The pass over rows 1 to the last of the list's grid (bound to table). The column-index cache is
// set for the table and the current stat period. With updateColors every row's flags and colours
// are set again through recolor(playerId, row). A failure inside the pass ends it: the rows after
// the failing one keep their state, and the grid's drawing and current cell are restored.
Problems Apply(grid::GridModel& grid, PlayerS& table, int16_t list, const QString& caption, bool updateColors,
               const Options& options, const std::function<void(int32_t playerId, int row)>& recolor);

}  // namespace RowFilter

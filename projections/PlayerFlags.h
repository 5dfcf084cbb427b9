#pragma once

#include "platform/grid/GridTypes.h"

#include <QString>

#include <cstdint>

class PlayerS;

namespace grid {
class GridModel;
}

// A player row's flag picture and name colour, chosen by the first of his flags that holds, and the
// bold statistics of a row that carries the user's own projections.
namespace PlayerFlags {

// The picture keys the rows name; the window registers a picture under each.
extern const char* const pictureKeys[8];
// Their size in screen pixels (they are square), and the room one takes in front of a name: the
// picture and the gap the grid leaves before the text, in twips at 96 dpi.
constexpr int picturePixels = 14;
constexpr grid::Twips pictureRoom = (picturePixels + 3) * 15;

struct Flag {
    QString picture;
    grid::OleColor nameColor = grid::colorBlack;
    bool blank = false;  // no flag holds
};

// keeper first, then injury risk, rookie, avoid, higher and lower than consensus, wish list.
Flag ChooseFlag(bool keeper, const PlayerS& table, int32_t record);

// Sets grid row `row` (bound to table) for the player: picture and colour on both name columns,
// the "List" cell emptied under no flag, bold statistics (the columns after "TM") exactly when the
// row's "UserOverrides" cell is not "0", and the selection mark cleared. The first call for a list
// also makes the identifying columns ("RK" to "TM") bold on every row and sets keyColsBold. A
// player the table does not hold raises error 9.
void UpdatePlayerColor(grid::GridModel& grid, PlayerS& table, int32_t playerId, int row, bool& keyColsBold);

}  // namespace PlayerFlags

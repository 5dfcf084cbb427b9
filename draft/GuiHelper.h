#pragma once

#include <QString>

#include <cstdint>

// The look-ups of players and picks that the windows share with the draft engine.
namespace grid {
class GridModel;
}

namespace GuiHelper {

// The first grid row from 1 whose "playerId" cell is the id; -1 when none.
int32_t FindPlayerRow(const grid::GridModel& grid, int32_t playerId);

// The most recent pick of the rosters table that is not a keeper, with the player's "PLAYER" and
// "TM" cells; playerId -1 and empty texts when there is none.
void GetLastPick(int32_t& playerId, QString& name, QString& proTeam);

}  // namespace GuiHelper

#pragma once

#include <QString>

#include <cstdint>

// The look-ups of players and picks that the windows share with the draft engine.
namespace GuiHelper {

// The most recent pick of the rosters table that is not a keeper, with the player's "PLAYER" and
// "TM" cells; playerId -1 and empty texts when there is none.
void GetLastPick(int32_t& playerId, QString& name, QString& proTeam);

}  // namespace GuiHelper

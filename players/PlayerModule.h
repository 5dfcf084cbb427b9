#pragma once

#include "collections/FastDicPtr.h"

#include <array>
#include <cstdint>
#include <memory>

class PlayerS;

// The player tables by player-type index; slots 0 to gPlayerTypeCount - 1 are in use.
extern std::array<std::unique_ptr<PlayerS>, 10> gPlayerTables;
// 7 in football, 2 in baseball; set by start-up before the tables are created.
extern int16_t gPlayerTypeCount;
// Player id to the player type of the table that read him last.
extern kv::FastDicPtr gPlayerTypeMap;

// Player look-ups across the player tables.
namespace PlayerModule {

// Whether the id is in the edition's band of user-added players: football 50000 to 59999,
// baseball 30000 to 39999.
bool IsDummyPlayerId(int32_t playerId);

void CreatePlayerTypeMap();
// Records the type for the id, replacing an earlier one.
void SetPlayerTypeIndex(int32_t playerId, int32_t playerType);
// The recorded type, or -1 for an id no table has read.
int32_t GetPlayerTypeIndex(int32_t playerId);

}  // namespace PlayerModule

#pragma once

#include <cstdint>

// Player look-ups across the player tables.
namespace PlayerModule {

// Whether the id is in the edition's band of user-added players: football 50000 to 59999,
// baseball 30000 to 39999.
bool IsDummyPlayerId(int32_t playerId);

}  // namespace PlayerModule

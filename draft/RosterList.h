#pragma once

// The roster cache (gRosterList, gRosterListCount of league/DraftRoster.h) read from the rosters
// table.
namespace DraftModule {

// Reads the cache when its count is 1 or less. A pick stored under a reserve or flex slot
// (baseball: "RZ") takes the player type of the player's own position. A read that fails midway
// leaves the count at -1, so the next call reads again, and the error reaches the caller.
void GetRosterList();

}  // namespace DraftModule

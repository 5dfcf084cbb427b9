#pragma once

// The roster cache (gRosterList, gRosterListCount of league/DraftRoster.h) read from the rosters
// table.
namespace DraftModule {

// Reads the cache when its count is 1 or less. Each pick takes the player type of the player's
// own position (the slot it is stored under may be another position's, a flex or a reserve);
// only a player no table holds takes the type of the slot. A read that fails midway
// leaves the count at -1, so the next call reads again, and the error reaches the caller.
void GetRosterList();

}  // namespace DraftModule

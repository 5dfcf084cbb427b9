#pragma once

class PlayerS;

// The drafted marks of a player table: the team number of each rostered player's fantasy team in
// his "Drafted" cell (the current cells only; the as-read copy keeps the empty text).
namespace PlayerRosters {

// Marks the table's players found in the sport's rosters; rows of other tables' players and of
// teams that do not exist change nothing.
void ReadRosters(PlayerS& table);
// Clears the marks of the players who are not frozen and restores their effective values from
// the computed ones; "AAV$" becomes 0 for every player.
void ResetDrafted(PlayerS& table);

}  // namespace PlayerRosters

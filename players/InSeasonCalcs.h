#pragma once

class PlayerS;

// The computed values of the player tables stored in "InSeasonCalcs" of the league database, one
// row per player, so that the next load shows them before any recalculation. The as-read copy of
// a computed column follows what was stored.
namespace InSeasonCalcs {

// Whether a computed value moved far enough from the stored one to be written again.
bool ShouldSave(double current, double saved);
// Adds the missing rows for the sport's players, then writes for each record the computed values
// that moved (the period values too in season), in one transaction.
void SaveCalcChanges(PlayerS& table);

}  // namespace InSeasonCalcs

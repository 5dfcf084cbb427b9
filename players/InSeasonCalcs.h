#pragma once

#include <QString>

class PlayerS;

namespace db {
class Database;
}

// The computed values of the player tables stored in "InSeasonCalcs" of the league database, one
// row per player, so that the next load shows them before any recalculation. The as-read copy of
// a computed column follows what was stored.
namespace InSeasonCalcs {

// Whether a computed value moved far enough from the stored one to be written again.
bool ShouldSave(double current, double saved);
// Empties, in a baseball league, the stored values that only another scoring system computes (a
// points league's FP, a rotisserie league's Simple): the player tables would read them back as
// this system's, and no recalculation of this system writes over them.
void ClearOtherSystemsValues(db::Database& league, const QString& fantasySystem);
// Adds the missing rows for the sport's players, then writes for each record the computed values
// that moved (the period values too in season), in one transaction.
void SaveCalcChanges(PlayerS& table);

}  // namespace InSeasonCalcs

#pragma once

#include "collections/FastDicPtr.h"

#include <QString>

#include <cstdint>

// The fantasy teams' money after each pick, and the count of rostered players per position.
namespace DraftModule {

// Spent, remaining, the highest bid that still leaves the minimum bid for every open slot
// (reserves too with gIncludeReserves), slot counts and EAV$ of the starters, into the team's
// TeamClass; nothing while there is no board or it has no block for the team.
void UpdateTeamBudget(int32_t teamNumber);
void UpdateAllTeamBudgets();
// The highest price the team can pay for the player in a row of its block of the board, at the
// price the row holds: in a slot that counts in the budget its money left with that price back,
// less the minimum bid for every other open slot (reserves too with gIncludeReserves), after the
// team's money is recomputed; infinity in a reserve slot outside the budget (or without a board).
double MostTeamCanPay(int32_t teamNumber, int32_t row);
// The draft inflation from the board's money sums. A board without a block for every team would
// give failed sums of 0: the inflation then keeps its value.
void CalcDraftInflation();
// Counts of the POS fields by "code.team" ("QB.1"); the keys are the edition's counted positions.
kv::FastDicPtr GetPositionCounts();
// A key the dictionary lacks is shown, once per key and call of GetPositionCounts, and not stored.
void SetDictIntValue(const kv::FastDicPtr& dictionary, const QString& code, int16_t n, int16_t value);
int16_t GetDictIntValue(const kv::FastDicPtr& dictionary, const QString& code, int16_t n);

}  // namespace DraftModule

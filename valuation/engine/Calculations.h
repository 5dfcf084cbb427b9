#pragma once

#include "players/PlayerS.h"

#include <array>
#include <cstdint>

// The valuation steps that both editions share; the error log and the edition constants of the
// same module live in common/Calculations.h.
namespace Calculations {

constexpr int bucketCount = 7;
constexpr int playerTypeSlots = 10;
template <class T>
using TierTable = std::array<std::array<T, playerTypeSlots>, bucketCount>;

// The percentile bucket tables, by bucket (tier - 1) and player type.
extern TierTable<int16_t> gTierCount;
extern TierTable<int16_t> gTierAvailable;
extern TierTable<double> gTierSumFP;
extern TierTable<double> gTierSumVAM;
extern TierTable<double> gTierSumEAV;

// The tier of a percentile: 1 at 0.9 or more, 2, 3, 4, 5 at 0.75, 0.6, 0.45 and 0.25, else 6.
int16_t PercentileTier(double percentile);

void ResetPercentileTables();
// Writes the Percentile cell (gColumnIndexes) of every record of sortedRows, best first: 1 falling
// in steps of 1/n to the n-th row, 0 from there on. A row within 0.01 of the one above it at the
// same position takes that row's percentile; relief pitchers never rank above 0.75. n is cut to
// the number of rows.
void CalcPercentiles(const IndexVector& sortedRows, PlayerS& table, int32_t valueColumn, int32_t n);
// Adds every record of sortedRows to the bucket tables of the player type. The column-index cache
// is set for the table.
void CountPercentileBuckets(const IndexVector& sortedRows, const PlayerS& table, int16_t playerType);

// Writes RK of every row in the order of the league's rankDisplayOption: football over the whole
// table, baseball within each position.
void CalcRanks(PlayerS& table, int32_t period);

}  // namespace Calculations

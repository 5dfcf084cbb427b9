#pragma once

#include "players/PlayerS.h"

#include <QString>

class MedianClass;

namespace grid {
class GridModel;
}

#include <array>
#include <cstdint>
#include <span>

// The valuation steps that both editions share; the error log and the edition's site constants of
// the same module live in common/ErrorLog.h and common/EditionSite.h.
namespace Calculations {

constexpr int bucketCount = 7;
constexpr int playerTypeSlots = 10;
template <class T>
using TierTable = std::array<std::array<T, playerTypeSlots>, bucketCount>;

// The percentile bucket tables, by bucket (tier - 1) and player type.
extern TierTable<int16_t> gTierCount;
extern TierTable<int16_t> gTierAvailable;
extern TierTable<double> gTierSumFP;
// Over the players of the bucket whose VAM group has a baseline: their number and VAM sum.
extern TierTable<int16_t> gTierCountVAM;
extern TierTable<double> gTierSumVAM;
extern TierTable<double> gTierSumEAV;

// The tier of a percentile: 1 at 0.9 or more, 2, 3, 4, 5 at 0.75, 0.6, 0.45 and 0.25, else 6.
int16_t PercentileTier(double percentile);

void ResetPercentileTables();
// The row's age in whole years on the recalculation's day, written to the age column, when its
// birthday cell holds a date.
void WriteAge(grid::GridModel& grid, int row, int birthdayColumn, int ageColumn);
// Writes the Percentile cell (gColumnIndexes) of every record of sortedRows, best first: 1 falling
// in steps of 1/n to the n-th row, 0 from there on. A row within 0.01 of the one above it at the
// same position takes that row's percentile; relief pitchers never rank above 0.75. n is cut to
// the number of rows.
void CalcPercentiles(const IndexVector& sortedRows, PlayerS& table, int32_t valueColumn, int32_t n);
// Adds every record of sortedRows to the bucket tables of the player type. The column-index cache
// is set for the table.
void CountPercentileBuckets(const IndexVector& sortedRows, const PlayerS& table, int16_t playerType);

// The dollars the league spends on the table's player type: "DollarsAllowed" times the type's
// ratio (football) or the batter or pitcher factor (baseball).
double CalcDollarsAllowedTimesFactor(const PlayerS& table);
// Places one record on the dollar scale of the range and writes its dollar and effective-dollar
// cells; drafted and frozen players get no effective dollars, frozen ones no dollars. A
// dollarsAllowed of 0 is computed and handed back.
void CalcDollars(PlayerS& table, int32_t record, int32_t effDollarColumn, int32_t dollarColumn, int32_t valueColumn,
                 double& dollarsAllowed, const MedianClass& range);
// Writes VAM and effVAM of every record: the value above the mean of the best of the player's VAM
// group, NoBaselineVam where the group has no baseline. The column-index cache is set for the table.
void CalcVam(PlayerS& table, int32_t baselineColumn, int32_t valueColumn);

// Dollars per unit of raw expected value of each player type, from the last budget allocation.
extern std::array<double, playerTypeSlots> gBudgetFactor;

// Writes Mult and rawEav of every record from its percentile and dollars.
void CalcEavForTable(PlayerS& table, int16_t eavOption, int32_t period);
// Gives each of the tables' player types its share of the league budget, spread over its pool by
// raw expected value, writes EAV$ and INF$ and fills the percentile buckets. tables holds the
// player tables by type.
void AllocateBudgetByPosition(std::span<PlayerS* const> tables, int32_t period);
// EAV$ from the type's budget factor, capped when cap is not 0 in a football auction, and INF$
// with the current overall inflation.
void CalcInflatedValues(PlayerS& table, double cap);
// INF$ of every record from its EAV$ and the current overall inflation. The column-index cache is
// set for the table.
void InflateValues(PlayerS& table);
// Baseball: the VAM of the type's table measured again against the players left in the pool (the
// drafted and frozen players' effective dollars are 0), in dollars as the full recalculation
// measures it. Football: nothing.
void RecalcTableVam(int16_t playerType);

// The summary text of replacement counts a valuation leaves; every full recalculation empties it
// first.
extern QString gTopCountText;
void ClearTopCountText();

// Fills "adpInput" of every player table with the overall rank (1, 2, ...) of the players in the
// league's ADP source; a player the source does not rank (none, or 0) keeps the input he holds.
void LoadAdpInput();

// Writes RK of every row in the order of the league's rankDisplayOption: football over the whole
// table, baseball within each position.
void CalcRanks(PlayerS& table, int32_t period);

}  // namespace Calculations

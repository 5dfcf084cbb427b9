#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace grid {
class GridModel;
}

// What a fantasy team has drafted, summed over its block of the roster board. A stat column a
// table lacks, or a cell that is no number, adds 0 and is noted once per call in the error log.
namespace DraftModule {

// One slot's contribution to the team's total of the category: ratio categories weighted by "AB"
// (hitters) or "IP", the weight added to weightSum; nothing for a reserve slot without
// includeReserves or a slot of another player type. noted is set once a cell could not be read.
double GetPlayerCategoryValue(const grid::GridModel& board, int32_t boardRow, const QString& category,
                              bool includeReserves, int32_t playerRow, int32_t slotType, int16_t categoryType,
                              double& weightSum, bool& noted);
// The category total, blended with a base value of baseWeight ((baseWeight x baseValue + total) /
// (baseWeight + weights)); "FP" outside a points league is 0. The extra player is not counted.
double GetTeamCategoryTotal(const grid::GridModel& board, int32_t teamNumber, const QString& category,
                            int16_t playerType, double baseValue, int16_t baseWeight, bool includeReserves,
                            int16_t extraPlayerId = -1, int16_t extraPlayerType = -1);
// One column of the player tables over the team's players of the type (-1: all), by their own
// position.
double SumTeamPlayerStat(const grid::GridModel& board, int32_t teamNumber, const QString& columnName,
                         int16_t playerType, bool includeReserves);
// The same for several columns at once, in their order: the team's players are found once.
std::vector<double> SumTeamPlayerStats(const grid::GridModel& board, int32_t teamNumber,
                                       const std::vector<QString>& columnNames, int16_t playerType, bool includeReserves);
// The team's total on the kept board as a percentage of the league's goal; 0 without a goal.
double GetTeamGoalPercent(int32_t teamNumber, int16_t playerType, const QString& category);

}  // namespace DraftModule

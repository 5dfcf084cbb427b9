#pragma once

#include "players/PlayerS.h"

#include <QString>

#include <cstdint>

// The value range of one player table's dollar scale, from the samples that the sport's
// weightings table names for the league's pool size, and the mean of a group's best players.
class MedianClass {
public:
    double Min = 0;
    double max = 0;
    double Net = 0;

    // Min, max and Net over the column's values under the scoring system.
    void CalcUsingSampleWeights(PlayerS& table, int32_t column, const QString& system);
    // The "min" or "max" sample of an index sorted from lowest to highest, lowest first. No
    // weightings row, or an empty sample, raises.
    IndexVector getStatisticalSample(const QString& system, const QString& valueType, int16_t playerType,
                                     const IndexVector& ascending) const;
    // The mean of the last topCount entries of an ascending index, 0 for none; topCount is lowered
    // to the index's length.
    static double CalcMean(const PlayerS& table, const IndexVector& ascending, int32_t column, int32_t& topCount);
};

// The range of the table valued last; each table valuation replaces it.
extern MedianClass gMedianClass;

#pragma once

#include <QString>

namespace BBCalculations {

// The standings points that the value earns in the category (the roto lookup table of the player
// type, "1" pitchers, any other number hitters) times the league's weight of the category. An
// unscored category (weight 0) answers 0 without a lookup.
double RotoCategoryPoints(const QString& playerType, const QString& category, double value, bool lowerIsBetter);

}  // namespace BBCalculations

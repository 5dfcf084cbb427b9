#pragma once

#include <QString>

#include <span>

namespace BBCalculations {

// The standings points that the value earns in the category (the roto lookup table of the player
// type, "1" pitchers, any other number hitters) times the league's weight of the category. An
// unscored category (weight 0) answers 0 without a lookup.
double RotoCategoryPoints(const QString& playerType, const QString& category, double value, bool lowerIsBetter);
// The same for a category named by a literal, its weight and columns cached by its address.
double RotoCategoryPoints(const QString& playerType, const char* category, double value, bool lowerIsBetter);

// One category of a routine's list; one whose rate cannot be formed does not count.
struct RotoCategory {
    const char* name;
    double value;
    bool lowerIsBetter;
    bool counts;
};
// The category points of the counting categories, added in list order.
double RotoCategoriesPoints(const QString& playerType, std::span<const RotoCategory> categories);

}  // namespace BBCalculations

/*
 * Turns a player's category values into weighted standings points. Both single-category overloads
 * run the same template, which takes the league's weight from RecalcScope first and reads the
 * pitcher or batter table only when that weight is not 0. The list function sums its entries
 * through the literal-name overload.
 */
#include "valuation/RotoCategoryPoints.h"

#include "common/GridLookupTable.h"
#include "platform/runtime/Convert.h"
#include "valuation/RecalcScope.h"

namespace BBCalculations {

namespace {

const GridLookupTable& tableOf(const QString& playerType)
{
    return rt::CDbl(rt::Variant(playerType)) == 1 ? PitcherRotoLookup() : BatterRotoLookup();
}

// Name stays a template parameter so that a literal reaches the score and table lookups as a
// pointer, without first becoming a QString here.
template <class Name>
double categoryPoints(const QString& playerType, const Name& category, double value, bool lowerIsBetter)
{
    const double weight = RecalcScope::Score(category, playerType);
    if (weight == 0)
        return 0;
    const GridLookupTable& table = tableOf(playerType);
    const double p = lowerIsBetter ? table.GetReverseValue(category, "POINTS", value)
                                   : table.GetValue(category, "POINTS", value);
    // A value worth 7.5 points in a category of weight 2 answers 15.
    return p * weight;
}

}  // namespace

double RotoCategoryPoints(const QString& playerType, const QString& category, double value, bool lowerIsBetter)
{
    return categoryPoints(playerType, category, value, lowerIsBetter);
}

double RotoCategoryPoints(const QString& playerType, const char* category, double value, bool lowerIsBetter)
{
    return categoryPoints(playerType, category, value, lowerIsBetter);
}

double RotoCategoriesPoints(const QString& playerType, std::span<const RotoCategory> categories)
{
    double points = 0;
    for (const RotoCategory& c : categories) {
        if (c.counts)
            points += RotoCategoryPoints(playerType, c.name, c.value, c.lowerIsBetter);
    }
    return points;
}

}  // namespace BBCalculations

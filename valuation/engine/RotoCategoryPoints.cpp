/*
 * Values roto categories by multiplying the table's standings points by the league's weight, with
 * the weight looked up first so that unscored categories stop early. The list function adds up the
 * single results.
 */
#include "valuation/engine/RotoCategoryPoints.h"

#include "common/GridLookupTable.h"
#include "platform/runtime/Convert.h"
#include "valuation/engine/RecalcScope.h"

namespace BBCalculations {

double RotoCategoryPoints(const QString& playerType, const QString& category, double value, bool lowerIsBetter)
{
    const double weight = RecalcScope::Score(category, playerType);
    if (weight == 0)
        return 0;
    // The type is compared as a number, so its text must convert to one.
    const GridLookupTable& table = rt::CDbl(rt::Variant(playerType)) == 1 ? PitcherRotoLookup() : BatterRotoLookup();
    const QString points = QStringLiteral("POINTS");
    const double p = lowerIsBetter ? table.GetReverseValue(category, points, value) : table.GetValue(category, points, value);
    return p * weight;
}

double RotoCategoriesPoints(const QString& playerType, std::span<const RotoCategory> categories)
{
    double points = 0;
    for (const RotoCategory& c : categories) {
        // An entry that does not count is skipped before its value is used, so that value need not
        // be meaningful.
        if (c.counts)
            points += RotoCategoryPoints(playerType, QString::fromUtf8(c.name), c.value, c.lowerIsBetter);
    }
    return points;
}

}  // namespace BBCalculations

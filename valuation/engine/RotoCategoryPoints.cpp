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
    const GridLookupTable& table = rt::CDbl(rt::Variant(playerType)) == 1 ? PitcherRotoLookup() : BatterRotoLookup();
    const QString points = QStringLiteral("POINTS");
    const double p = lowerIsBetter ? table.GetReverseValue(category, points, value) : table.GetValue(category, points, value);
    return p * weight;
}

}  // namespace BBCalculations

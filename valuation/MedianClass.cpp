/*
 * Finds the low and high ends of a column's values for a dollar scale, and averages a group's best
 * players. CalcUsingSampleWeights sorts the table once and cuts two samples from that index; where
 * each is cut comes from a weightings table looked up by scoring system, sample type, player type
 * and pool size. CalcMean does not touch the stored range and works on an index the caller has
 * already sorted.
 */
#include "valuation/MedianClass.h"

#include "common/Edition.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "valuation/TableLookUpModule.h"

#include <algorithm>

MedianClass gMedianClass;

namespace {

// Raising when nothing is found keeps a missing weighting from passing as a sample of size 0 or a
// start of 0.
int16_t weighting(const QString& system, const QString& valueType, int16_t playerType, double pool,
                  const char* resultColumn)
{
    std::vector<TagValue> tags(3);
    tags[0].setTag(QStringLiteral("system"));
    tags[0].setValue(system);
    tags[1].setTag(QStringLiteral("valueType"));
    tags[1].setValue(valueType);
    tags[2].setTag(QStringLiteral("positionCategoryId"));
    tags[2].setValue(QString::number(playerType));
    const auto found = TableLookUpModule::LookUp(Edition::SportCode() + QStringLiteral("Weightings"), tags,
                                                 QStringLiteral("N"), pool, QLatin1String(resultColumn));
    if (!found || found->empty())
        rt::Raise(rt::errInvalidCall,
                  QStringLiteral("No weighting for system %1, %2, player type %3 and %4 starters")
                      .arg(system, valueType)
                      .arg(playerType)
                      .arg(pool),
                  QStringLiteral("MedianClass"));
    return rt::CInt(found->front());
}

}  // namespace

void MedianClass::CalcUsingSampleWeights(PlayerS& table, int32_t column, const QString& system)
{
    const IndexVector ascending = table.SortByField(column, true);
    const int16_t type = table.GetPlayerTypeInt();
    const IndexVector low = getStatisticalSample(system, QStringLiteral("min"), type, ascending);
    // Only the outer edge of each sample counts: the lowest row of the low one here, the highest
    // of the high one below. front and back are valid because an empty sample raises.
    Min = table.NumberRawRow(low.front(), column);
    const IndexVector high = getStatisticalSample(system, QStringLiteral("max"), type, ascending);
    max = table.NumberRawRow(high.back(), column);
    Net = max - Min;
}

IndexVector MedianClass::getStatisticalSample(const QString& system, const QString& valueType, int16_t playerType,
                                              const IndexVector& ascending) const
{
    const double pool = League().Weighting(QString::number(playerType));
    const int32_t size = weighting(system, valueType, playerType, pool, "sampleSize");
    const int32_t start = weighting(system, valueType, playerType, pool, "sampleStart");
    const int32_t length = int32_t(ascending.size());
    // sampleStart counts down from the best entry. With 500 entries, start 20 and size 10, indexes
    // 470 to 479 are taken; with 25 entries the size is cut to 5 and indexes 0 to 4 remain.
    const int32_t count = std::min(size, length - start);
    if (count <= 0)
        rt::Raise(rt::errSubscript,
                  QStringLiteral("Empty %1 sample for player type %2").arg(valueType).arg(playerType),
                  QStringLiteral("MedianClass"));
    return IndexVector(ascending.begin() + (length - start - count), ascending.begin() + (length - start));
}

double MedianClass::CalcMean(const PlayerS& table, const IndexVector& ascending, int32_t column, int32_t& topCount)
{
    const int32_t length = int32_t(ascending.size());
    // The divisor is the lowered count, so asking for 12 of 9 entries averages 9.
    topCount = std::min(topCount, length);
    if (topCount <= 0)
        return 0;
    double sum = 0;
    for (int32_t i = length - 1; i >= length - topCount; --i)
        sum += table.NumberRawRow(ascending[size_t(i)], column);
    return sum / topCount;
}

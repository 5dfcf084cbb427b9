/*
 * Turns the text in the strategy boxes into numbers and, from those, the factor caption and the
 * picks made, decides which factor the user drafts by now. GetMyStrategyAndSkip runs Validate
 * first, so the boxes come back corrected even when the caption needs none of them. The pick count
 * is read afresh for each decision that depends on it.
 */
#include "mockdraft/MockStrategy.h"

#include "common/Edition.h"
#include "draft/RosterList.h"
#include "league/DraftRoster.h"
#include "platform/runtime/Convert.h"

#include <algorithm>

namespace MockStrategy {

bool WholeNumber(const QString& text, int32_t& value)
{
    if (text.trimmed().isEmpty() || !rt::IsNumeric(rt::Variant(text)))
        return false;
    value = int32_t(rt::RoundHalfEven(rt::Val(text)));
    return true;
}

StrategyValues Validate(StrategyBoxes& boxes)
{
    StrategyValues values;
    if (!WholeNumber(boxes.picks, values.picks)) {
        values.picks = 100;
        boxes.picks = QStringLiteral("100");
    }
    if (!WholeNumber(boxes.midTierPicks, values.midTierPicks) || values.midTierPicks < 0)
        values.midTierPicks = 100;
    boxes.midTierPicks = QString::number(values.midTierPicks);
    if (!WholeNumber(boxes.midTier, values.midTierRank) || values.midTierRank <= 0)
        values.midTierRank = 35;
    boxes.midTier = QString::number(values.midTierRank);
    return values;
}

int32_t PicksMade()
{
    // Brings gRosterListCount up to date, so it has to come before the read.
    DraftModule::GetRosterList();
    return std::max(gRosterListCount, 0);
}

void GetMyStrategyAndSkip(const QString& caption, bool vamSwitch, StrategyBoxes& boxes, QString& strategy,
                          int32_t& skip)
{
    strategy = caption;
    skip = 0;
    const StrategyValues values = Validate(boxes);
    if (Edition::IsBaseball() && caption == QLatin1String("VAM") && vamSwitch && PicksMade() >= values.picks)
        strategy = QStringLiteral("EAV");
    if (caption == QLatin1String("VAM Budget")) {
        strategy = QStringLiteral("VAM");
        // With rank 35 and 100 mid-tier picks, 99 picks made give skip 34, and 100 made leave it
        // at 0.
        if (PicksMade() < values.midTierPicks)
            skip = values.midTierRank - 1;
    }
}

}  // namespace MockStrategy

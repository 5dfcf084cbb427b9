/*
 * Remembers each position's cap and each missing count key for the life of the object, so a loop
 * over many players asks the league model, or raises a message, once per position or key.
 */
#include "mockdraft/PositionCaps.h"

#include "common/ErrorLog.h"
#include "common/MessageService.h"
#include "common/Shared.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"

int32_t PositionCaps::Cap(const QString& position)
{
    auto held = caps_.constFind(position);
    if (held != caps_.constEnd())
        return *held;
    // The league model shows its own message for an unknown position; asking once keeps it to one.
    const int32_t cap = League().maxAllowedCap(position);
    caps_.insert(position, cap);
    return cap;
}

int32_t PositionCaps::Count(const kv::FastDicPtr& counts, const QString& position, int32_t teamNumber)
{
    const QString key = position + u'.' + QString::number(teamNumber);
    // Position QB and team 3 look up "QB.3"; reportedKeys_ silences only repeats of that same key,
    // so a missing "QB.4" still gets its own message.
    if (!counts.Exists(key)) {
        if (!reportedKeys_.contains(key)) {
            reportedKeys_.insert(key);
            const QString text = QStringLiteral("Unknown key: ") + key + QStringLiteral(" in GetDictIntValue");
            Messages().SystemMessage(text, Shared::ProgramTitle);
            Calculations::WriteErrorLog(text);
        }
        return 0;
    }
    return int32_t(rt::CLng(counts.Item(key)));
}

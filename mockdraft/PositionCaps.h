#pragma once

#include "collections/FastDicPtr.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <cstdint>

// The position caps and the run's position counts as one run or one refresh reads them: an
// unknown position or count key is reported once (message and error log) and counts as 0.
class PositionCaps {
public:
    // The most players of the position a team may roster (LeagueInfo::maxAllowedCap).
    int32_t Cap(const QString& position);
    // The team's count at the position in counts (keys "QB.3").
    int32_t Count(const kv::FastDicPtr& counts, const QString& position, int32_t teamNumber);

private:
    QHash<QString, int32_t> caps_;
    QSet<QString> reportedKeys_;
};

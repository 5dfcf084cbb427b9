#pragma once

#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

// The players the pick benchmarks draft, best EAV$ first, from the loaded player tables.
struct PickCandidate {
    int32_t playerId;
    int16_t type;
    QString position;
    double eav;
};

inline std::vector<PickCandidate> PickCandidates()
{
    std::vector<PickCandidate> all;
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        PlayerS& table = PlayerModule::PlayerTable(t);
        InSeasonModule::SetColumnIndexes(table, 0);
        const int32_t posCol = table.ColIndex(QStringLiteral("POS"));
        for (int32_t record = 0; record < table.rows(); ++record)
            all.push_back({table.GetPlayerId(record), t, table.TextMatrixRawRow(record, posCol),
                           table.NumberRawRow(record, gColumnIndexes.EAVDollar)});
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const PickCandidate& a, const PickCandidate& b) { return a.eav > b.eav; });
    return all;
}

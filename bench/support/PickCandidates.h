#pragma once

#include "draft/CurrentPick.h"
#include "draft/SlotFinder.h"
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

// Where a candidate would go on the team on the clock: that team, his roster row and slot. The row
// is -1 when no slot is open for him, or when no team is on the clock (team below 1).
struct OpenSlot {
    int16_t team = 0;
    int16_t row = -1;
    QString slot;
};

inline OpenSlot FindOpenSlot(const PickCandidate& candidate)
{
    OpenSlot open;
    open.team = DraftModule::GetCurrentTeamNumber();
    if (open.team < 1)
        return open;
    int32_t lastOpen = 0;
    bool usedFlex = false;
    open.row = DraftModule::FindOpenRosterRow(candidate.playerId, open.team, candidate.position, open.slot, false,
                                              lastOpen, usedFlex);
    return open;
}

// Hands the best candidates that find an open slot on the team on the clock, one after another,
// to pick(candidate, slot) for as long as more() asks for them and a team is on the clock.
template <class More, class Pick>
void ForOpenSlots(const std::vector<PickCandidate>& pool, More more, Pick pick)
{
    for (size_t next = 0; more() && next < pool.size(); ++next) {
        const PickCandidate& candidate = pool[next];
        OpenSlot open = FindOpenSlot(candidate);
        if (open.team < 1)
            break;
        if (open.row >= 0)
            pick(candidate, open);
    }
}

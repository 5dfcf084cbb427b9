#include "mockdraft/DraftIntell.h"

#include "common/Edition.h"
#include "draft/engine/SlotFinder.h"
#include "league/Converters.h"
#include "league/LeagueInfo.h"
#include "mockdraft/MockCandidates.h"
#include "mockdraft/PositionCaps.h"
#include "players/PlayerS.h"

#include <algorithm>

namespace DraftIntell {

int32_t GetFactorCol(const QString& factor, const PlayerS& table, bool& ascending)
{
    ascending = factor == QLatin1String("ADP");
    if (factor == QLatin1String("EAV"))
        return table.GetEAVCol();
    if (factor == QLatin1String("ADP"))
        return table.GetADPCol();
    if (factor == QLatin1String("VAM"))
        return table.GetEffVAMCol();
    if (factor == QLatin1String("FP"))
        return table.GetFPCol();
    return table.GetPlayerIdCol();
}

std::pair<int32_t, int32_t> PlacesToExamine(int32_t candidates, int32_t skip)
{
    const int32_t n = candidates;
    return {std::max(skip, 0), n - skip < skip ? n - 1 : n - skip};
}

void BuildIntelList(int32_t teamNumber, const QString& factor, int32_t skip, bool favourStarters,
                    std::unique_ptr<PlayerS>& candidates, std::unique_ptr<PlayerS>& list)
{
    auto result = MockCandidates::NewCompactTable();
    // A fresh working table: its sort starts from the candidates' own order, not an earlier list's.
    candidates = MockCandidates::NewCompactTable();
    PositionCaps caps;
    const LeagueInfo& league = League();
    MockCandidates::Collect(*candidates, false, [&](const QString& position) {
        return caps.Cap(position) > league.MyRealDraftedAtPosCounts(position);
    });
    bool ascending = false;
    const int32_t column = GetFactorCol(factor, *candidates, ascending);
    const int32_t n = candidates->rows();
    if (n > 0) {
        const IndexVector order = candidates->SortByField(column, ascending, QStringLiteral("-draftintel"));
        const auto [first, limit] = PlacesToExamine(n, skip);
        const PlayerArray& cells = candidates->getPlayerArray();
        const PlayerS& c = *candidates;
        PositionMemo<int16_t> types;
        // In football the open-slot answer depends on the position alone (baseball asks each
        // batter's eligibility): asked once per position.
        const bool perPosition = !Edition::IsBaseball();
        PositionMemo<bool> placeable;
        for (int32_t i = first; i < limit; ++i) {
            const int32_t k = order[size_t(i)];
            const int32_t playerId = int32_t(cells.Number(k, c.GetPlayerIdCol()));
            const QString position = cells.Text(k, c.GetPositionCol());
            auto fits = [&] {
                QString slot;
                int32_t lastOpenRow = -1;
                bool usedFlex = false;
                return DraftModule::FindOpenRosterRow(playerId, teamNumber, position, slot, favourStarters, lastOpenRow,
                                                      usedFlex) >= 0;
            };
            if (!(perPosition ? placeable.Get(position, fits) : fits()))
                continue;
            const int16_t type = types.Get(position, [&] { return Converters::PlayerTypeFromPosition(position); });
            result->AddPlayerByValue(playerId, type,
                                     cells.Text(k, c.GetPlayerNameCol()), position, cells.Number(k, c.GetVAMCol()),
                                     cells.Number(k, c.GetEffVAMCol()), cells.Number(k, c.GetFPCol()),
                                     cells.Number(k, c.GetEAVCol()), cells.Number(k, c.GetADPCol()),
                                     cells.Number(k, c.GetPercentileCol()), cells.Text(k, c.GetDraftedCol()), i);
        }
    }
    list = std::move(result);
}

}  // namespace DraftIntell

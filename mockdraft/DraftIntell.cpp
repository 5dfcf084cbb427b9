/*
 * Ranks the undrafted players by a draft factor and keeps those the team can still place on its
 * roster. BuildIntelList collects the candidates, sorts them by the column GetFactorCol picks,
 * cuts the order to the range from PlacesToExamine and puts the players left to the open-slot
 * search. The returned list refers to the caller's candidates by number, so it holds only until
 * they are filled anew.
 */
#include "mockdraft/DraftIntell.h"

#include "common/Edition.h"
#include "draft/SlotFinder.h"
#include "league/Converters.h"
#include "league/LeagueInfo.h"
#include "mockdraft/MockCandidates.h"
#include "mockdraft/PositionCaps.h"
#include "players/PlayerS.h"

#include <algorithm>

namespace DraftIntell {

int32_t GetFactorCol(const QString& factor, const PlayerS& table, bool& ascending)
{
    // Set before the first return, so the fallback to the player id sorts descending too.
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
    // With 10 candidates a skip of 3 gives 3 and 7, so places 3 to 6 are examined; a skip of 6
    // gives 6 and 9, so places 6 to 8.
    return {std::max(skip, 0), n - skip < skip ? n - 1 : n - skip};
}

std::vector<IntelPlace> BuildIntelList(int32_t teamNumber, const QString& factor, int32_t skip, bool favourStarters,
                                       MockCandidates& candidates)
{
    std::vector<IntelPlace> list;
    candidates.clear();
    PositionCaps caps;
    const LeagueInfo& league = League();
    candidates.Collect(false, [&](const QString& position) {
        // Strictly greater: with a cap of 2 and 2 already drafted at the position, its players are
        // left out.
        return caps.Cap(position) > league.MyRealDraftedAtPosCounts(position);
    });
    const PlayerS& c = MockCandidates::Layout();
    bool ascending = false;
    const int32_t column = GetFactorCol(factor, c, ascending);
    const int32_t n = candidates.rows();
    if (n == 0)
        return list;
    const IndexVector order = candidates.SortByField(column, ascending);
    const auto [first, limit] = PlacesToExamine(n, skip);
    // The open-slot answer depends on the position alone in football and for baseball's pitchers:
    // asked once per position. A batter may also fit where his games qualify him: unless a slot
    // of his own position is open, it is asked once per position and qualifying positions.
    const bool baseball = Edition::IsBaseball();
    // The memos live for one call, because the next pick may fill a slot.
    PositionMemo<bool> placeable;
    PositionMemo<bool> ownSlotOpen;
    PositionMemo<bool> qualifiedPlaceable;
    for (int32_t i = first; i < limit; ++i) {
        const int32_t k = order[size_t(i)];
        const QString position = candidates.Text(k, c.GetPositionCol());
        const auto playerId = int32_t(candidates.Number(k, c.GetPlayerIdCol()));
        auto fits = [&] {
            QString slot;
            int32_t lastOpenRow = -1;
            bool usedFlex = false;
            return DraftModule::FindOpenRosterRow(playerId, teamNumber, position, slot, favourStarters, lastOpenRow,
                                                  usedFlex) >= 0;
        };
        const bool batter = baseball && Converters::PlayerTypeFromPosition(position) == 0;
        const auto ownSlot = [&] { return DraftModule::HasOpenSlot(teamNumber, position); };
        const auto qualifiedFits = [&] {
            return qualifiedPlaceable.Get(position + u' ' + DraftModule::QualifyingPositions(playerId), fits);
        };
        // The qualifying positions are looked up only when the batter's own position has no open
        // slot.
        const bool fit = batter ? ownSlotOpen.Get(position, ownSlot) || qualifiedFits() : placeable.Get(position, fits);
        if (fit)
            list.push_back({k, i});
    }
    return list;
}

}  // namespace DraftIntell

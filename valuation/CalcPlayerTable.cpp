/*
 * Values a whole player table in steps that build on each other: column indexes, the dollars
 * allowed, extra slots for scarce positions, medians, dollars per player, VAM, percentiles and
 * EAV. The scarcity step ranks the players left over once each position's starters are gone and
 * gives the combined slots to the best of them. Each pick raises the extra slots of his position
 * in the league, and the percentile step later reads them to size its pool. The steps share the
 * league, gMedianClass and gColumnIndexes.
 */
#include "valuation/CalcPlayerTable.h"

#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/PlayerS.h"
#include "valuation/Calculations.h"
#include "valuation/MedianClass.h"

#include <algorithm>
#include <initializer_list>

namespace Calculations {

namespace {

constexpr int16_t hitterType = 0;
constexpr int16_t pitcherType = 1;

// The positions whose starters make up a table's percentile pool.
const std::initializer_list<const char*> hitterPositions = {"C", "1B", "2B", "3B", "SS", "OF", "DH"};
const std::initializer_list<const char*> pitcherPositions = {"P", "RP"};

// Any system other than "fantasy" takes the roto branch wherever this is asked.
bool pointsLeague()
{
    return rt::CStr(League().val(QStringLiteral("fantasySystem"))) == QLatin1String("fantasy");
}

int16_t numberOfTeams()
{
    return rt::CInt(League().GetNumberFantasyTeams());
}

// The slots of a combined group in all teams; a group the league lacks raises.
int32_t groupSlots(const char* group, int16_t teams)
{
    // One corner slot per team in a league of 12 gives 12 slots.
    return rt::CLng(rt::CDbl(League().vamGroup().Item(QLatin1String(group))) * teams);
}

// The leading entries joined with the players beyond the starters of each position, in the order
// given, and sorted by the effective column, best first.
IndexVector surplus(PlayerS& table, int16_t teams, int32_t effColumn, std::initializer_list<const char*> positions,
                    IndexVector joined = {})
{
    // Repeated for each position, so the joined list is ordered only within its parts until the
    // sort below.
    for (const char* position : positions) {
        const IndexVector rest = table.getRemainingPlayers(QLatin1String(position), teams, effColumn, gColumnIndexes.POS);
        joined.insert(joined.end(), rest.begin(), rest.end());
    }
    table.SortByFieldUsingVector(effColumn, joined, false);
    return joined;
}

// Moves the first count entries of the list (all when it is shorter) to the picks.
void take(IndexVector& list, int32_t count, IndexVector& picks)
{
    // A negative count takes nothing. Erasing what was taken keeps a player from being picked
    // again when the rest of the list competes for another slot.
    const auto n = std::ptrdiff_t(std::min(size_t(std::max(count, 0)), list.size()));
    picks.insert(picks.end(), list.begin(), list.begin() + n);
    list.erase(list.begin(), list.begin() + n);
}

// The picks are raw record numbers, not places in a sorted view. Three picks listed at 1B raise
// the extra slots of 1B by three.
void raiseExtraSlots(const PlayerS& table, const IndexVector& picks)
{
    LeagueInfo& league = League();
    for (int32_t record : picks) {
        const QString position = table.TextMatrixRawRow(record, gColumnIndexes.POS);
        league.setAdditionalPosAllowed(position, league.AdditionalPosAllowed(position) + 1);
    }
}

}  // namespace

void CalcPlayerTable(PlayerS& table, int32_t period)
{
    LeagueInfo& league = League();
    // Starts from an empty object, so nothing computed for another table carries over.
    gMedianClass = MedianClass();
    // Must come first: the column choices below and the helpers read the cache that it fills.
    InSeasonModule::SetColumnIndexes(table, period);
    const ColumnIndexes& cols = gColumnIndexes;
    const QString system = rt::CStr(league.val(QStringLiteral("fantasySystem")));
    const bool points = pointsLeague();
    // Points leagues are valued by fantasy points, others by the simple value; the effective
    // column is the matching one.
    const int32_t valueColumn = points ? cols.FP : cols.Simple;
    const int32_t effColumn = points ? cols.effFP : cols.effSimple;

    double allowed = CalcDollarsAllowedTimesFactor(table);
    CalcScarcity(table, effColumn);
    gMedianClass.CalcUsingSampleWeights(table, effColumn, system);
    // Needs the finished medians and the allowed dollars, so it cannot move above them.
    for (int32_t record = 0; record < table.rows(); ++record)
        CalcDollars(table, record, cols.effDollar, cols.Dollar, valueColumn, allowed, gMedianClass);
    // Baseball VAM is measured in dollars.
    CalcVam(table, cols.effDollar, cols.Dollar);
    // Ranks by the dollar column in a roto league, so it has to follow the loop that writes it,
    // and it counts the extra slots raised by the scarcity step.
    CalcTablePercentiles(table);
    CalcEavForTable(table, rt::CInt(league.val(QStringLiteral("eavOption"))), period);
}

void CalcScarcity(PlayerS& table, int32_t effColumn)
{
    if (table.GetPlayerTypeInt() == hitterType)
        CalcHitterScarcity(table, effColumn);
    else
        CalcPitcherScarcity(table, effColumn);
}

// Fills the narrow groups before the utility slots. With 12 corner slots the best 12 of the
// surplus 1B and 3B are taken; the thirteenth goes back into the pool for utility.
void CalcHitterScarcity(PlayerS& table, int32_t effColumn)
{
    const int16_t teams = numberOfTeams();
    IndexVector picks;
    IndexVector corner = surplus(table, teams, effColumn, {"1B", "3B"});
    take(corner, groupSlots("CN", teams), picks);
    IndexVector middle = surplus(table, teams, effColumn, {"2B", "SS"});
    take(middle, groupSlots("MI", teams), picks);
    const int32_t utility = groupSlots("U", teams);
    if (utility > 0) {
        // Those left from both groups compete again with the surplus DH, OF and C, and surplus
        // sorts the joined list anew.
        middle.insert(middle.end(), corner.begin(), corner.end());
        IndexVector leftovers = surplus(table, teams, effColumn, {"DH", "OF", "C"}, std::move(middle));
        take(leftovers, utility, picks);
    }
    // Applied once at the end, so the extra slots do not change while the surplus lists are still
    // being built.
    raiseExtraSlots(table, picks);
}

void CalcPitcherScarcity(PlayerS& table, int32_t effColumn)
{
    const int16_t teams = numberOfTeams();
    const int32_t utility = groupSlots("UP", teams);
    // Without utility slots no pitcher is picked and the extra slots stay as they are.
    if (utility <= 0)
        return;
    IndexVector candidates = surplus(table, teams, effColumn, {"P", "RP"});
    IndexVector picks;
    take(candidates, utility, picks);
    raiseExtraSlots(table, picks);
}

void CalcTablePercentiles(PlayerS& table)
{
    LeagueInfo& league = League();
    const double teams = league.GetNumberFantasyTeams();
    int32_t count = 0;
    for (const char* p : table.GetPlayerTypeInt() == pitcherType ? pitcherPositions : hitterPositions) {
        const QString position = QLatin1String(p);
        // Adds the starters of all teams and the extra slots per position. For 12 teams with 6 P
        // and 3 RP, and 5 and 7 extra slots, the count goes from 77 to 120.
        count = rt::CLng(count + teams * rt::CDbl(league.val(position)) + league.AdditionalPosAllowed(position));
    }
    count = std::min(count, table.rows() + 1);
    // Roto leagues rank by dollars here, not by the simple value used for scarcity.
    const int32_t valueColumn = pointsLeague() ? gColumnIndexes.FP : gColumnIndexes.Dollar;
    // The count is passed on less one, so the pool of 120 above arrives as 119.
    CalcPercentiles(table.SortByField(valueColumn, false), table, valueColumn, count - 1);
}

}  // namespace Calculations

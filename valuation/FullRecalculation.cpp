/*
 * Revalues the players in two passes: every row's points first, then the table valuation that
 * ranks and prices those points. Recalc hands Calc to RecalcWith, which clears the shared results,
 * runs CalcAllRows, then the given valuation, and lastly stamps the period and raises the event.
 * CalcVamRoster either goes through that whole path or refreshes one player type. The methods
 * share the global stat period and column-index cache, so the cache has to be switched to a table
 * before work on its rows.
 */
#include "valuation/FullRecalculation.h"

#include "common/AppDefaultsClass.h"
#include "common/AppEventRaiser.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "common/GridLookupTable.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "valuation/BBCalculations.h"
#include "valuation/CalcPlayerTable.h"
#include "valuation/Calculations.h"
#include "valuation/FBCalculations.h"
#include "valuation/InflationModule.h"
#include "valuation/MedianClass.h"
#include "valuation/RecalcScope.h"

#include <iterator>
#include <vector>

namespace {

struct RotoLookupFile {
    GridLookupTable& (*table)();
    const char* name;
};
constexpr RotoLookupFile rotoLookupFiles[] = {{BatterRotoLookup, "batters"}, {PitcherRotoLookup, "pitchers"}};

// The grids that hold the roto lookup tables for the rest of the run, as the tables keep them.
grid::GridModel& rotoLookupGrid(size_t index)
{
    // Static storage keeps the grids alive after any FullRecalculation is gone; a later instance
    // loads into the same two grids.
    static std::array<grid::GridModel, std::size(rotoLookupFiles)> grids;
    return grids[index];
}

void loadRotoLookups(const QString& folder)
{
    for (size_t i = 0; i < std::size(rotoLookupFiles); ++i) {
        const QString name = QLatin1String(rotoLookupFiles[i].name);
        GridLookupTable& table = rotoLookupFiles[i].table();
        // The catch sits inside the loop, so a failed batters table does not keep the pitchers
        // table from loading.
        try {
            if (folder.isEmpty())
                table.load(rotoLookupGrid(i), name);
            else
                table.load(rotoLookupGrid(i), name, folder);
        } catch (const rt::Error& e) {
            RecalcScope::Report(QStringLiteral("Unable to load the roto lookup table ") + name +
                                QStringLiteral(".fg: ") + e.description());
        }
    }
}

// The baseball tables valued one at a time, then the budget allocation, the draft inflation and
// the ranks. The ranks come last, not at the end of each table's valuation: a rank by EAV$ then
// follows the EAV$ of this run's allocation, not of the run before.
void calcBaseballTables(const InflationModule::DraftedAmounts& drafted)
{
    // Allocation takes the tables as one set, so the first loop must have valued each of them
    // before it runs.
    std::vector<PlayerS*> tables;
    for (int16_t t = 0; t < gPlayerTypeCount; ++t)
        tables.push_back(&PlayerModule::PlayerTable(t));
    for (PlayerS* table : tables)
        Calculations::CalcPlayerTable(*table, gStatPeriod);
    Calculations::AllocateBudgetByPosition(tables, gStatPeriod);
    InflationModule::CalcInflation(drafted);
    for (PlayerS* table : tables)
        Calculations::CalcRanks(*table, gStatPeriod);
}

}  // namespace

// The event raiser is held by reference and must outlive this object.
FullRecalculation::FullRecalculation(AppEventRaiser& events, const QString& lookupFolder) : events_(events)
{
    if (Edition::IsBaseball())
        loadRotoLookups(lookupFolder);
}

// Prefers the grid the table already has. Otherwise it builds one in the type's slot of grids_,
// replacing and destroying any grid held there, so an earlier reference to that one ends. The type
// indexes seven slots and must be 0 to 6.
grid::GridModel& FullRecalculation::gridOf(int16_t playerType)
{
    PlayerS& table = PlayerModule::PlayerTable(playerType);
    if (grid::GridModel* shown = table.getFG())
        return *shown;
    auto& own = grids_[size_t(playerType)];
    own = std::make_unique<grid::GridModel>();
    own->SetFlexDataSource(&table.FlexDataSource());
    table.FormatGrid(*own);
    return *own;
}

void FullRecalculation::Recalc(const InflationModule::DraftedAmounts& drafted)
{
    RecalcWith([&] { Calc(drafted); });
}

void FullRecalculation::RecalcWith(const std::function<void()>& calc)
{
    RecalcScope scope;
    Calculations::ClearTopCountText();
    Calculations::ResetPercentileTables();
    CalcAllRows();
    calc();
    // Reached only when both passes returned normally: an exception from either leaves the old
    // stamp and raises no event. The update changes an existing row and inserts none for a new
    // period.
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("update UpdateStatus set lastProcessedTime=? where action = ?"),
                          {rt::GeneralDate(rt::Now()), InSeasonModule::GetPeriodName(gStatPeriod)});
    events_.RaiseEvent(QStringLiteral("RecalcCompleted"));
}

void FullRecalculation::CalcAllRows()
{
    RecalcScope scope;
    const bool baseball = Edition::IsBaseball();
    if (baseball)
        BBCalculations::NewRecalculation();
    Calculations::LoadAdpInput();
    // Both editions' CalcRow must keep the same signature, as one pointer type holds either.
    const auto calcRow = baseball ? BBCalculations::CalcRow : FBCalculations::CalcRow;
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        grid::GridModel& grid = gridOf(t);
        // Indexes left from the previous table would make CalcRow read and write the wrong
        // columns.
        InSeasonModule::SetColumnIndexes(PlayerModule::PlayerTable(t), gStatPeriod);
        const int rows = grid.Rows();
        // Row 0 is skipped: with Rows() at 4, rows 1, 2 and 3 are calculated, and a grid of one
        // row or none does nothing.
        for (int row = 1; row < rows; ++row)
            calcRow(grid, t, int16_t(row));
    }
}

void FullRecalculation::Calc(const InflationModule::DraftedAmounts& drafted)
{
    RecalcScope scope;
    // Has to precede the valuation: football's flex allocation raises the extra-slot counts, and
    // without the reset a second run would add to those of the first.
    League().ResetAdditionalPosAllowed(-1);
    if (Edition::IsBaseball())
        calcBaseballTables(drafted);
    else
        FBCalculations::CalcAllTables(drafted);
}

void FullRecalculation::CalcVamRoster(int16_t playerType, bool recalcMock, const InflationModule::DraftedAmounts& drafted)
{
    CalcVamRoster(playerType, recalcMock, drafted, [&] { Recalc(drafted); });
}

void FullRecalculation::CalcVamRoster(int16_t playerType, bool recalcMock, const InflationModule::DraftedAmounts& drafted,
                                      const std::function<void()>& fullRecalc)
{
    PlayerS& table = PlayerModule::PlayerTable(playerType);
    InSeasonModule::SetColumnIndexes(table, gStatPeriod);
    // Replaced before the branch, so neither path starts from the previous medians.
    gMedianClass = MedianClass();
    if (recalcMock) {
        fullRecalc();
        return;
    }
    InflationModule::CalcInflation(drafted);
    // Set again so that the calls below work on this table's columns, whatever the inflation pass
    // left in the shared cache.
    InSeasonModule::SetColumnIndexes(table, gStatPeriod);
    Calculations::CalcInflatedValues(table, 0);
    Calculations::RecalcTableVam(playerType);
}

/*
 * Runs the valuation over all player tables. Recalc first computes each row on its own, then runs
 * the step that works across the tables, and finally stamps the period's status row and raises the
 * completion event. CalcVamRoster either hands over to Recalc or refreshes just the inflation and
 * the values that depend on it.
 */
#include "valuation/engine/FullRecalculation.h"

#include "common/AppDefaultsClass.h"
#include "common/GenericDb.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/DateTime.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "valuation/engine/AppEventRaiser.h"
#include "valuation/engine/Calculations.h"
#include "valuation/engine/FBCalculations.h"
#include "valuation/engine/InflationModule.h"
#include "valuation/engine/MedianClass.h"
#include "valuation/engine/RecalcScope.h"

FullRecalculation::FullRecalculation(AppEventRaiser& events) : events_(events)
{
}

// Prefers the grid already attached to the table. Otherwise it builds a private one over the
// table's data source, replacing the previous one, so a reference from an earlier call for that
// type must not be kept.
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
    // Lives until the function returns; when it is the outermost scope, collected problems appear
    // after RecalcCompleted is raised.
    RecalcScope scope;
    Calculations::ResetPercentileTables();
    Calculations::LoadAdpInput();
    for (int16_t t = 0; t < int16_t(grids_.size()); ++t) {
        grid::GridModel& grid = gridOf(t);
        // The column-index cache is shared by the tables, so it must be set again before the rows
        // of each one are computed.
        InSeasonModule::SetColumnIndexes(PlayerModule::PlayerTable(t), gStatPeriod);
        const int rows = grid.Rows();
        for (int row = 1; row < rows; ++row)
            FBCalculations::CalcRow(grid, t, int16_t(row));
    }
    League().ResetAdditionalPosAllowed(-1);
    FBCalculations::CalcAllTables(drafted);
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("update UpdateStatus set lastProcessedTime=? where action = ?"),
                          {rt::GeneralDate(rt::Now()), InSeasonModule::GetPeriodName(gStatPeriod)});
    events_.RaiseEvent(QStringLiteral("RecalcCompleted"));
}

void FullRecalculation::CalcVamRoster(int16_t playerType, bool recalcMock, const InflationModule::DraftedAmounts& drafted)
{
    PlayerModule::PlayerTable(playerType);
    gMedianClass = MedianClass();
    if (recalcMock) {
        Recalc(drafted);
        return;
    }
    // The percentages come first so that the loop inflates each table with the new figures.
    InflationModule::CalcInflation(drafted);
    for (int16_t t = 0; t < int16_t(grids_.size()); ++t) {
        PlayerS& table = PlayerModule::PlayerTable(t);
        InSeasonModule::SetColumnIndexes(table, gStatPeriod);
        Calculations::CalcInflatedValues(table, 0);
    }
}

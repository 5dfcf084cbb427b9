#pragma once

#include <QString>

#include <cstdint>

class PlayerS;

namespace grid {
class GridModel;
}

namespace InflationModule {
struct DraftedAmounts;
}

// The football edition's valuation: the points of one player row and the pipeline over the seven
// player tables (0 QB, 1 RB, 2 WR, 3 TE, 4 K, 5 team defence, 6 defensive players).
namespace FBCalculations {

// Age, fantasy points and effective points of one grid row (from 1). The caller has set the
// column-index cache for the row's table and the stat period.
void CalcRow(grid::GridModel& grid, int32_t playerType, int16_t row);

double CalcQuarterbackPoints(const grid::GridModel& grid, int16_t row);
// position "RB", "WR" or "TE"; letter "U" for running backs, "R" for the others.
double CalcRunnerReceiverPoints(const grid::GridModel& grid, int16_t row, const QString& position,
                                const QString& letter);
// Also writes the field goals made into the row's FG cell.
double CalcKickerPoints(grid::GridModel& grid, int16_t row);
double CalcTeamDefensePoints(const grid::GridModel& grid, int16_t row);
// position is the row's position text, the scoring category of the I- parameters.
double CalcIdpPoints(const grid::GridModel& grid, int16_t row, const QString& position);

// Gives the league's flex slots to the best players beyond their position's starters, raising
// the extra-slot counts of their positions.
void AllocateFlexSlots();
// The percentiles of the table's players of the position by points; the defensive players' table
// (position empty) ranks all its players over the LB, DB and DL slots together.
void CalcPositionPercentiles(PlayerS& table, const QString& position);
// Values the seven player tables (gPlayerTables) for the stat period (gStatPeriod) once every row
// has its points: effective points and ADP text, flex slots, sample and dollars, VAM, percentiles,
// EAV, budget allocation, inflation from the drafted amounts, ranks.
void CalcAllTables(const InflationModule::DraftedAmounts& drafted);

// Whether the league plays individual defensive players.
bool LeagueUsesIdp();
// The average draft position as "round.pick" ("2.01") for an overall ADP rank and T teams; "99.99"
// when the rank is not a positive number.
QString AdpText(const QString& adpInput, int16_t teams);

}  // namespace FBCalculations

#pragma once

#include <QString>

#include <cstdint>

namespace grid {
class GridModel;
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

// Whether the league plays individual defensive players.
bool LeagueUsesIdp();
// The average draft position as "round.pick" ("2.01") for an overall ADP rank and T teams; "99.99"
// when the rank is not a positive number.
QString AdpText(const QString& adpInput, int16_t teams);

}  // namespace FBCalculations

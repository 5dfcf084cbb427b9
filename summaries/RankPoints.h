#pragma once

#include <QString>

#include <vector>

namespace grid {
class GridModel;
}

// Rotisserie rank points of one category, shared by both editions' summaries. The totals grid
// carries a row-key column holding each row's team number, which is also the team's row in the
// points grid.
namespace RankPoints {

// Sorts the totals grid by the category, worst total first, starting from team order so that of
// equal totals the lower team number gets the lower point. A team without statistics
// (hasStats[teamNumber] false) gets 0 and takes no place; a category whose column sum is 0 gives
// 0 to every team; the others get 1, 2, 3 ... in that order.
void Assign(grid::GridModel& totals, int col, int keyCol, bool lowerIsBetter, double columnSum,
            const std::vector<bool>& hasStats, grid::GridModel& points);

// Orders the teams by the column, highest first and equal values in team order, and moves the
// points grid's rows to the same order by the team numbers both grids hold in numberCol.
void OrderTeams(grid::GridModel& totals, int col, int keyCol, int numberCol, grid::GridModel& points);
// Writes a team's total of points into totalCol of its points grid row and of the first totals
// grid row with the same team name.
void WriteTotal(grid::GridModel& totals, grid::GridModel& points, int pointsRow, int totalCol, const QString& total);

// The numbers of a row's cells from col1 to col2, added up; text that is no number adds 0.
double RowSum(const grid::GridModel& grid, int row, int col1, int col2);
// The numbers of a column over rows 1 to the last, added up.
double ColumnSum(const grid::GridModel& grid, int col);

}  // namespace RankPoints

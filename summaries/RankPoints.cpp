/*
 * Turns category totals into rank points, reading numbers from cell text and taking each rank from
 * the row order after sorting. Assign() and OrderTeams() leave the totals grid re-sorted. Assign()
 * uses the team number as the points row, so it has to come before OrderTeams() moves those rows.
 */
#include "summaries/RankPoints.h"

#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"

#include <algorithm>

namespace RankPoints {

namespace {

double number(const grid::GridModel& grid, int row, int col)
{
    return rt::ParseNumber(grid.TextMatrix(row, col)).value_or(0);
}

}  // namespace

void Assign(grid::GridModel& totals, int col, int keyCol, bool lowerIsBetter, double columnSum,
            const std::vector<bool>& hasStats, grid::GridModel& points)
{
    totals.Sort(grid::SortKind::NumericAscending, keyCol);
    // Worst first means highest first where lower is better: 3.10, 4.50 and 3.80 sort to 4.50,
    // 3.80, 3.10 and get 1, 2, 3.
    totals.Sort(lowerIsBetter ? grid::SortKind::NumericDescending : grid::SortKind::NumericAscending, col);
    int next = 1;
    for (int row = 1; row < totals.Rows(); ++row) {
        const int team = int(number(totals, row, keyCol));
        // A key cell without a number reads as 0 and is skipped here.
        if (team < 1 || team >= points.Rows())
            continue;
        // A team past the end of hasStats counts as one without statistics.
        const bool stats = team < int(hasStats.size()) && hasStats[team];
        if (stats && columnSum != 0)
            points.SetTextMatrix(team, col, QString::number(next++));
        else
            points.SetTextMatrix(team, col, QStringLiteral("0"));
    }
}

void OrderTeams(grid::GridModel& totals, int col, int keyCol, int numberCol, grid::GridModel& points)
{
    totals.Sort(grid::SortKind::NumericAscending, keyCol);
    totals.Sort(grid::SortKind::NumericDescending, col);
    const int teams = std::min(totals.Rows(), points.Rows()) - 1;
    for (int row = 1; row <= teams; ++row) {
        const QString team = totals.TextMatrix(row, numberCol);
        // Rows above this one are already in place. With totals order 3, 1, 2 and points order 1,
        // 2, 3, the first pass moves points row 3 to row 1.
        for (int from = row; from <= teams; ++from)
            if (points.TextMatrix(from, numberCol) == team) {
                if (from != row)
                    points.MoveRow(from, row);
                break;
            }
    }
}

void WriteTotal(grid::GridModel& totals, grid::GridModel& points, int pointsRow, int totalCol, const QString& total)
{
    points.SetTextMatrix(pointsRow, totalCol, total);
    const QString name = points.TextMatrix(pointsRow, 0);
    // The two grids may be in different orders, so the name finds the row, not pointsRow.
    for (int row = 1; row < totals.Rows(); ++row)
        if (totals.TextMatrix(row, 0) == name) {
            totals.SetTextMatrix(row, totalCol, total);
            return;
        }
}

double RowSum(const grid::GridModel& grid, int row, int col1, int col2)
{
    double sum = 0;
    for (int col = col1; col <= col2; ++col)
        sum += number(grid, row, col);
    return sum;
}

double ColumnSum(const grid::GridModel& grid, int col)
{
    double sum = 0;
    for (int row = 1; row < grid.Rows(); ++row)
        sum += number(grid, row, col);
    return sum;
}

}  // namespace RankPoints

/*
 * Builds grids that list every player: hidden heading columns first, then rows added table by
 * table, with the caller's callback writing the cells. Rows go after those already there and
 * nothing is cleared, so filling twice lists everyone twice.
 */
#include "panes/PlayerListGrid.h"

#include "platform/grid/GridModel.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

namespace PlayerListGrid {

void SetupHeadings(grid::GridModel& grid, std::span<const char* const> headings)
{
    grid.SetCols(int(headings.size()));
    grid.SetFixedCols(1);
    if (grid.Rows() < 1)
        grid.SetRows(1);
    grid.SetFixedRows(1);
    grid.SetColWidth(0, 40);
    for (int col = 0; col < int(headings.size()); ++col) {
        grid.SetTextMatrix(0, col, QLatin1String(headings[size_t(col)]));
        grid.SetColHidden(col, true);
    }
}

void AppendEveryPlayer(grid::GridModel& grid, const FillRow& fill)
{
    for (int16_t type = 0; type < gPlayerTypeCount; ++type) {
        PlayerS& table = PlayerModule::PlayerTable(type);
        InSeasonModule::SetColumnIndexes(table, gStatPeriod);
        // A copy, taken once the global describes this table, so a callback that changes the
        // global cannot shift the columns of later rows.
        const ColumnIndexes columns = gColumnIndexes;
        for (int32_t display = 1; display <= table.rows(); ++display) {
            // The old row count is the new row's index: with only the heading, 1.
            const int row = grid.Rows();
            grid.SetRows(row + 1);
            fill(row, table, columns, display);
        }
    }
}

}  // namespace PlayerListGrid

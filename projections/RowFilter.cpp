/*
 * Walks once over a list grid's rows and decides for each whether it shows, from the caption, a
 * minimum statistic, the drafted mark and the roster flag. Apply drives the pass: minimumFor names
 * the column and limit to test, and PositionShows judges the position, reading games through a
 * callback. Grid row r is the table's row r - 1, which GetRealRow turns into the record that holds
 * the cells. Strike-through, back colour and the hidden flag are then set on the grid row.
 */
#include "projections/RowFilter.h"

#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "league/Converters.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/PlayerS.h"

namespace RowFilter {

namespace {

// Keeps the grid's current cell across the pass, also when the pass fails.
class CurrentCellScope {
public:
    explicit CurrentCellScope(grid::GridModel& grid) : grid_(grid)
    {
        if (grid.Row() > 0) {
            row_ = grid.Row();
            col_ = grid.Col();
        }
    }
    ~CurrentCellScope()
    {
        // Selects only when the cell has moved and still lies inside the grid, even if its row is
        // now hidden. Without a current row below the heading, the target stays 0, 0.
        if (row_ < grid_.Rows() && col_ < grid_.Cols() && (grid_.Row() != row_ || grid_.Col() != col_))
            grid_.Select(row_, col_);
    }
    CurrentCellScope(const CurrentCellScope&) = delete;
    CurrentCellScope& operator=(const CurrentCellScope&) = delete;

private:
    grid::GridModel& grid_;
    int row_ = 0, col_ = 0;
};

// The minimum a row of the list must reach and the column it is read from; none (-1) for lists
// without one.
struct MinimumTest {
    int32_t column = -1;
    int32_t minimum = 0;
};

// In baseball the first list is tested on at-bats whatever the position; elsewhere P and RP have
// separate limits on the same innings column. The cached indexes must be those of this table.
MinimumTest minimumFor(const PlayerS& table, int16_t list, const QString& position, const Options& o)
{
    const ColumnIndexes& c = gColumnIndexes;
    if (Edition::IsBaseball()) {
        if (list == 0)
            return {c.AB, o.minAB};
        if (position == QLatin1String("P"))
            return {c.IP, o.minIPP};
        if (position == QLatin1String("RP"))
            return {c.IP, o.minIPRP};
        return {};
    }
    switch (list) {
    case 0: return {table.ColIndex(QStringLiteral("Pass YD")), o.minPassing};
    case 1: return {table.ColIndex(QStringLiteral("Rush")), o.minRushing};
    case 2: return {table.ColIndex(QStringLiteral("Rec")), o.minReceiving};
    default: return {};
    }
}

}  // namespace

bool PositionShows(const QString& caption, const QString& position, const std::function<int32_t(const char*)>& games,
                   int32_t eligibility)
{
    if (Converters::PositionLabel(position) == caption)
        return true;
    if (caption.contains(QLatin1String("All")))
        return true;
    if (!Edition::IsBaseball())
        return false;
    // Apply's games gives 0 when there is no column for the position, so an eligibility of 0 is
    // reached by every row there. With 20, a 3B with 25 games at 2B also shows under 2B and MI.
    auto reaches = [&](const char* at) { return games(at) >= eligibility; };
    if (rt::IsOneOf(caption, {"C", "1B", "2B", "3B", "SS", "DH", "OF"}))
        return position == caption || reaches(caption.toLatin1().constData());
    if (rt::IsOneOf(caption, {"LF", "CF", "RF"}))
        return reaches(caption.toLatin1().constData());
    if (caption == QLatin1String("MI"))
        return rt::IsOneOf(position, {"2B", "SS"}) || reaches("SS") || reaches("2B");
    if (caption == QLatin1String("CN"))
        return rt::IsOneOf(position, {"1B", "3B"}) || reaches("1B") || reaches("3B");
    return false;
}

grid::OleColor StripeColor(int visibleRow, grid::OleColor stripe)
{
    // Row 1 gives 0 and row 4 gives 3, both striped; row 5 gives 4 and is white; row 9 starts
    // again at 0.
    return (visibleRow - 1) % 8 < 4 ? stripe : grid::colorWhite;
}

Problems Apply(grid::GridModel& grid, PlayerS& table, int16_t list, const QString& caption, bool updateColors,
               const Options& options, const std::function<void(int32_t playerId, int row)>& recolor)
{
    Problems problems;
    // Declared before the drawing scope and so destroyed after it: the cell is selected again once
    // that scope has ended.
    CurrentCellScope keepCell(grid);
    grid::RedrawScope noDrawing(grid);
    try {
        // Must come before the reads through c, which refers to the shared cache and could still
        // hold another table's columns.
        InSeasonModule::SetColumnIndexes(table, gStatPeriod);
        const ColumnIndexes& c = gColumnIndexes;
        const int32_t posCol = table.ColIndex(QStringLiteral("POS"));
        const int32_t idCol = table.ColIndex(QStringLiteral("playerId"));
        const int32_t draftedCol = table.ColIndex(QStringLiteral("Drafted"));
        const int32_t rosteredCol = c.rostered;
        const int32_t percentileCol = c.Percentile;
        const bool baseball = Edition::IsBaseball();
        const PlayerArray& cells = table.getPlayerArray();
        const int lastCol = grid.Cols() - 1;
        const int rows = grid.Rows();
        int32_t record = 0;
        // Captures record by reference, so the loop has to set it before PositionShows calls this.
        auto games = [&](const char* position) -> int32_t {
            const ColumnIndexes::Entry* entry = ColumnIndexes::Find(QStringLiteral("lastYear") + QLatin1String(position));
            const int32_t column = entry ? c.*(entry->index) : -1;
            return column < 0 ? 0 : int32_t(cells.Number(record, column));
        };
        int visible = 0;
        for (int r = 1; r < rows; ++r) {
            record = table.GetRealRow(r - 1);
            const QString position = cells.Text(record, posCol);
            bool hidden = !PositionShows(caption, position, games, options.positionEligibility);

            const MinimumTest minimum = minimumFor(table, list, position, options);
            if (minimum.column >= 0) {
                // A missing number is counted even when the caption has already hidden the row. A
                // value equal to the minimum stays: with 100, 99 hides and 100 shows.
                if (baseball && !cells.IsNumber(record, minimum.column)) {
                    ++problems.rowsWithoutStatistic;
                    hidden = true;
                } else if (cells.Number(record, minimum.column) < minimum.minimum) {
                    hidden = true;
                }
            }

            const bool drafted = draftedCol >= 0 && !cells.Text(record, draftedCol).isEmpty();
            if (drafted && options.hideDrafted)
                hidden = true;
            // Written for each row, also with false, so that a strike left by an earlier pass goes
            // away.
            grid.SetCell(grid::CellSetting::FontStrikethru, r, 0, r, lastCol, drafted && !options.hideDrafted);

            if (baseball && options.mlbRosteredOnly && rosteredCol >= 0 && cells.Number(record, rosteredCol) == 0)
                hidden = true;

            if (options.colorProjections) {
                const grid::OleColor back = percentileCol >= 0 && cells.IsNumber(record, percentileCol) &&
                                                    options.percentileColor
                                                ? options.percentileColor(cells.Number(record, percentileCol))
                                                : grid::colorWhite;
                grid.SetCell(grid::CellSetting::BackColor, r, 0, r, lastCol, int32_t(back));
            } else if (!hidden) {
                // Only visible rows count, so the blocks of four stay whole on screen; hidden rows
                // keep their former back colour.
                if (++visible == 1)
                    grid.ShowCell(r, 0);
                grid.SetCell(grid::CellSetting::BackColor, r, 0, r, lastCol,
                             int32_t(StripeColor(visible, options.stripeColor)));
            }
            grid.SetRowHidden(r, hidden);
            // Runs after the back colour is set, so that the pass does not paint over what recolor
            // puts on the row.
            if (updateColors && recolor)
                recolor(int32_t(cells.Number(record, idCol)), r);
        }
    } catch (const rt::Error& e) {
        // The rows after the failing one keep their former state; drawing and the current cell
        // are restored by the scopes.
        Calculations::WriteErrorLog(QStringLiteral("ApplyRowFilter"), e);
    }
    return problems;
}

}  // namespace RowFilter

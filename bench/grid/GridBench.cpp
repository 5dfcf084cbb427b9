/*
 * Times the grid model without a window: reading the display text of a bound player table, sorting
 * an unbound grid with styled rows, and redoing the subtotals of a roster board before reading it
 * whole. The grids are filled before the timed loops, so only the reading, sorting and subtotals
 * are measured. Text lengths are summed and handed to DoNotOptimize, which keeps the reads from
 * being optimised away.
 */
#include "platform/grid/DataSource.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/RedrawScope.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <vector>

namespace {

constexpr int players = 800;
constexpr int fields = 60;
constexpr int teams = 12;
constexpr int boardSlots = 24;

// A player table of the size the projections lists bind: texts in a display order.
class PlayerTable : public grid::DataSource {
public:
    PlayerTable()
    {
        cells_.resize(players);
        for (int p = 0; p < players; ++p) {
            // Field 1 holds the name; the others hold scattered but repeatable numbers from 0 to
            // 999.99. Player 1, field 2 gives 7919 + 209458 = 217377, then 17377 after the
            // remainder, so 173.77.
            for (int f = 0; f < fields; ++f)
                cells_[p] << (f == 1 ? QStringLiteral("Player %1").arg(p) : QString::number((p * 7919 + f * 104729) % 100000 / 100.0));
        }
        order_.resize(players);
        for (int p = 0; p < players; ++p)
            order_[p] = p;
    }
    int GetFieldCount() const override { return fields; }
    int GetRecordCount() const override { return players; }
    QString GetFieldName(int field) const override { return QStringLiteral("F%1").arg(field); }
    // The record number goes through order_ to find the stored row, here and in SetData, so both
    // must use the same mapping. The constructor fills it with the identity order.
    QString GetData(int field, int record) const override { return cells_[order_[record]][field]; }
    void SetData(int field, int record, const QString& text) override { cells_[order_[record]][field] = text; }

private:
    std::vector<QStringList> cells_;
    std::vector<int> order_;
};

void boundGrid(grid::GridModel& g, PlayerTable& table)
{
    g.SetCols(fields);
    for (int f = 2; f < fields; ++f)
        g.SetColFormat(f, f % 2 ? QStringLiteral("#.##") : QStringLiteral("0.0"));
    // The grid gets a pointer to a table it does not own, so callers declare the table before the
    // grid and it is destroyed after it.
    g.SetFlexDataSource(&table);
}

void BM_BoundGridDisplayTextPass(benchmark::State& state)
{
    PlayerTable table;
    grid::GridModel g;
    boundGrid(g, table);
    for (auto _ : state) {
        qsizetype length = 0;
        for (int r = 0; r < g.Rows(); ++r) {
            for (int c = 0; c < g.Cols(); ++c)
                length += g.DisplayText(r, c).size();
        }
        benchmark::DoNotOptimize(length);
    }
    // The extra row is the heading row above the 800 records.
    state.SetItemsProcessed(state.iterations() * int64_t(players + 1) * fields);
}
BENCHMARK(BM_BoundGridDisplayTextPass)->Unit(benchmark::kMillisecond);

// The unbound lists (search, Top 100) sort rows that carry their styles.
void BM_SortUnboundPlayerGrid(benchmark::State& state)
{
    PlayerTable table;
    grid::GridModel source;
    boundGrid(source, table);
    grid::GridModel g;
    g.SetCols(fields);
    g.SetRows(players + 1);
    for (int r = 1; r <= players; ++r) {
        for (int c = 0; c < fields; ++c)
            g.SetTextMatrix(r, c, source.TextMatrix(r, c));
        g.SetCell(grid::CellSetting::BackColor, r, 0, r, fields - 1, r * 3);
    }
    bool descending = false;
    for (auto _ : state) {
        // The kind of sort alternates on column 5, so a pass does not start from rows its own sort
        // has just put in order.
        g.Sort(descending ? grid::SortKind::NumericDescending : grid::SortKind::GenericAscending, 5);
        descending = !descending;
    }
}
BENCHMARK(BM_SortUnboundPlayerGrid)->Unit(benchmark::kMillisecond);

// What a view reads for every cell of the roster board after a pick: text, style and merges.
void BM_WholeBoardRedrawPass(benchmark::State& state)
{
    grid::GridModel g;
    g.SetRows(boardSlots + 3);
    g.SetCols(14 * teams + 1);
    g.SetFixedRows(2);
    g.SetMergeCells(grid::MergeMode::Free);
    g.SetMergeRow(0, true);
    g.SetMergeRow(1, true);
    g.SetMergeCol(0, true);
    for (int t = 1; t <= teams; ++t) {
        for (int f = 0; f < 14; ++f) {
            // Each team has a block of 14 columns after the position column: team 1 takes columns
            // 1 to 14, team 12 takes 155 to 168.
            const int c = 14 * t - 13 + f;
            g.SetTextMatrix(0, c, QStringLiteral("Team %1").arg(t));
            g.SetTextMatrix(1, c, QStringLiteral("F%1").arg(f));
            g.SetColFormat(c, f == 6 ? QStringLiteral("#.##") : QStringLiteral("#"));
            for (int r = 3; r < boardSlots + 3; ++r)
                g.SetTextMatrix(r, c, f == 1 ? QStringLiteral("Player %1").arg(r * t) : QString::number(r * 1.5 + f));
        }
    }
    // Rows 4 and 5 are both RB and row 6 is QB, so column 0 has equal neighbours for the merging
    // to join.
    for (int r = 3; r < boardSlots + 3; ++r)
        g.SetTextMatrix(r, 0, r % 3 ? QStringLiteral("RB") : QStringLiteral("QB"));
    g.SetSubtotalPos(grid::SubtotalPosition::Above);
    for (auto _ : state) {
        {
            grid::RedrawScope off(g);
            // Clears the subtotals of the previous iteration first, so that they do not pile up
            // from pass to pass.
            g.Subtotal(grid::SubtotalFn::Clear, -1, 0);
            for (int t = 1; t <= teams; ++t) {
                // For team 1 these are columns 13, 7, 6 and 5, that is, fields 12, 6, 5 and 4 of
                // its block.
                for (int c : {14 * t - 1, 14 * t - 7, 14 * t - 8, 14 * t - 9})
                    g.Subtotal(grid::SubtotalFn::Sum, -1, c, {}, grid::colorButtonFace, {}, false, {}, true);
            }
        }
        qsizetype length = 0;
        for (int r = 0; r < g.Rows(); ++r) {
            for (int c = 0; c < g.Cols(); ++c)
                length += g.DisplayText(r, c).size() + (g.Style(r, c).bold ? 1 : 0);
        }
        length += qsizetype(g.MergedRanges().size());
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_WholeBoardRedrawPass)->Unit(benchmark::kMicrosecond);

}  // namespace

// Row colouring and the rosters workbook, each beside the plain grid work it must stay close to:
// colouring an 800-row projections grid against reading its Percentile cells, and a full 12-team
// board written as .xlsx against saving the same board as a grid file.
#include "gridui/ExcelExport.h"
#include "gridui/PercentileColors.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "platform/xlsx/Workbook.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int projectionRows = 800;
constexpr int projectionCols = 40;
constexpr int teams = 12;
constexpr int slotRows = 20;

void fillProjections(grid::GridModel& grid)
{
    grid.SetRows(projectionRows + 1);
    grid.SetCols(projectionCols);
    grid.SetFixedCols(2);
    grid.SetColKey(30, "Percentile");
    for (int r = 1; r <= projectionRows; ++r) {
        grid.SetTextMatrix(r, 1, QStringLiteral("Player %1").arg(r));
        // Falls evenly from the top row to the bottom: row 400 gets 0.5000 and row 800 gets
        // 0.0000.
        grid.SetTextMatrix(r, 30, QString::number(1.0 - double(r) / projectionRows, 'f', 4));
    }
}

// The baseline for BM_ColorGridRows: finds the column by its key, passes over hidden rows and
// converts each text to a number, with no colouring.
void BM_ReadPercentileCells(benchmark::State& state)
{
    grid::GridModel grid;
    fillProjections(grid);
    for (auto _ : state) {
        double sum = 0;
        const int col = grid.ColIndex("Percentile");
        for (int r = 1; r < grid.Rows(); ++r)
            if (!grid.RowHidden(r))
                sum += rt::CDbl(rt::Variant(grid.TextMatrix(r, col)));
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadPercentileCells);

void BM_ColorGridRows(benchmark::State& state)
{
    grid::GridModel grid;
    fillProjections(grid);
    gColorProjections = true;
    // The grid is filled once, so from the second iteration on the same rows are coloured again.
    for (auto _ : state)
        GuiUtility::ColorGridRows(grid, 2, 1, 0, 0xEEEEEE);
}
BENCHMARK(BM_ColorGridRows);

// Lays out the board that both save benchmarks write: 23 rows by 169 columns, with two heading
// rows, row 2 left empty and the slots from row 3 on.
void fillBoard(grid::GridModel& board)
{
    board.SetRows(3 + slotRows);
    board.SetCols(1 + teams * 14);
    for (int c = 1; c < board.Cols(); ++c) {
        // Whole-number division gives the team: column 14 is still team 1 and column 15 starts
        // team 2.
        board.SetTextMatrix(0, c, QStringLiteral("Team %1").arg((c - 1) / 14 + 1));
        board.SetTextMatrix(1, c, QStringLiteral("F%1").arg((c - 1) % 14));
    }
    for (int r = 3; r < board.Rows(); ++r) {
        // Rows 3 to 7 are RB, 8 to 13 WR and 14 to 22 Reserve.
        board.SetTextMatrix(r, 0, r < 8 ? "RB" : r < 14 ? "WR" : "Reserve");
        for (int c = 1; c < board.Cols(); ++c)
            board.SetTextMatrix(r, c, (c - 1) % 14 == 1 ? QStringLiteral("Player %1").arg(r * c) : QString::number(r * 1.25 + c));
    }
}

// The baseline for BM_BoardToXlsx. Each iteration saves to the same name in the temporary folder,
// so no files gather.
void BM_SaveBoardGrid(benchmark::State& state)
{
    grid::GridModel board;
    fillBoard(board);
    QTemporaryDir dir;
    for (auto _ : state)
        board.SaveGrid(dir.filePath("board.grd"));
}
BENCHMARK(BM_SaveBoardGrid);

void BM_BoardToXlsx(benchmark::State& state)
{
    grid::GridModel board;
    fillBoard(board);
    QTemporaryDir dir;
    for (auto _ : state) {
        // A new workbook for each iteration, so the time covers filling the sheet as well as
        // writing it out.
        xlsx::Workbook book;
        GuiUtility::FillRosterSheet(board, book, "Demo");
        book.SaveAs(dir.filePath("board.xlsx"));
    }
}
BENCHMARK(BM_BoardToXlsx);

}  // namespace

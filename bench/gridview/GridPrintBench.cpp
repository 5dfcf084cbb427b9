// A grid shaped like the cheat sheets (every column merging down, long runs of equal texts) printed
// to PDF, beside finding its merged blocks alone: cell by cell and in one pass.
#include "platform/grid/GridModel.h"
#include "platform/grid/MergeMap.h"
#include "platform/gridview/GridPrinter.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int sheetRows = 400;
constexpr int sheetCols = 31;

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "grid-print-bench";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);  // lives as long as the process
    }
}

// Texts repeat down each column in runs whose length grows with the column, and every tenth row
// is a heading merged across.
void fillSheet(grid::GridModel& grid)
{
    grid.SetRows(sheetRows);
    grid.SetCols(sheetCols);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetMergeCells(grid::MergeMode::Free);
    for (int c = 0; c < sheetCols; ++c) {
        grid.SetMergeCol(c, true);
        grid.SetTextMatrix(0, c, QStringLiteral("Col %1").arg(c));
    }
    for (int r = 1; r < sheetRows; ++r) {
        if (r % 10 == 0) {
            grid.SetMergeRow(r, true);
            for (int c = 0; c < sheetCols; ++c)
                grid.SetTextMatrix(r, c, QStringLiteral("Tier %1").arg(r / 10));
            continue;
        }
        for (int c = 0; c < sheetCols; ++c)
            grid.SetTextMatrix(r, c, QString::number(r / (c + 2)));
    }
}

void BM_MergedRangeEveryCell(benchmark::State& state)
{
    grid::GridModel grid;
    fillSheet(grid);
    for (auto _ : state) {
        int blocks = 0;
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c)
                blocks += grid.MergedRange(r, c).IsSingle() ? 0 : 1;
        benchmark::DoNotOptimize(blocks);
    }
}
BENCHMARK(BM_MergedRangeEveryCell)->Unit(benchmark::kMillisecond);

void BM_MergeMapWholeGrid(benchmark::State& state)
{
    grid::GridModel grid;
    fillSheet(grid);
    for (auto _ : state) {
        const grid::MergeMap map(grid);
        benchmark::DoNotOptimize(map.Ranges().size());
    }
}
BENCHMARK(BM_MergeMapWholeGrid)->Unit(benchmark::kMillisecond);

void BM_PrintSheetToPdf(benchmark::State& state)
{
    ensureApplication();
    grid::GridModel grid;
    fillSheet(grid);
    QTemporaryDir dir;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setOutputFileName(dir.filePath(QStringLiteral("sheet.pdf")));
        grid::GridPrinter::PrintGrid(grid, printer, QStringLiteral("sheet"), false, 1, 50, 300);
    }
}
BENCHMARK(BM_PrintSheetToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

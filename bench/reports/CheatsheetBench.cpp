/*
 * Times the steps behind the cheat sheet, which are the full recalculation, the building of the
 * grid, its printing to PDF and the loading of the weekly points, and relates the others to the
 * recalculation. The player tables are read first and one recalculation runs untimed, so the timed
 * work starts from valued players. An rt::Error ends the program with exit code 1 before any
 * figure is printed.
 */
#include "bench/support/BenchLeague.h"
#include "bench/support/BenchMeasures.h"
#include "common/AppEventRaiser.h"
#include "platform/grid/GridModel.h"
#include "platform/gridview/GridPrinter.h"
#include "platform/runtime/Error.h"
#include "reports/FBCheatsheetBuilder.h"
#include "reports/PlayerWeeklyPointsPresenter.h"
#include "valuation/FullRecalculation.h"
#include "valuation/InflationModule.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>

#include <cstdio>

namespace {

void printToPdf(grid::GridModel& fg, const QString& path)
{
    // A new printer is made for each call, so its setup and the writing of the file both belong to
    // the measured time.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setOutputFileName(path);
    grid::GridPrinter::PrintGrid(fg, printer, QStringLiteral("cheatsheet"), false, 1, 50, 300);
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the default has to be in
    // place before that. A value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchArguments args = BenchArguments::Parse(app.arguments(), 10);
    const int runs = args.runs;
    try {
        BenchLeague league(args);
        BenchLeague::ReadPlayerTables();

        FullRecalculation recalculation(AppEvents(), QStringLiteral(TOLVERN_BIN_DIR));
        recalculation.Recalc({});
        const double recalcMs = MedianMs(runs, [&] { recalculation.Recalc({}); });
        const double buildMs = MedianMs(runs, [] {
            grid::GridModel fg;
            FBCheatsheetBuilder::Build(fg, false);
        });
        // One sheet is built outside the timing and reused by each PDF run, so pdfMs holds no
        // build time.
        grid::GridModel sheet;
        FBCheatsheetBuilder::Build(sheet, false);
        const QString pdf = league.FilePath(QStringLiteral("sheet.pdf"));
        const double pdfMs = MedianMs(runs, [&] { printToPdf(sheet, pdf); });
        const double weeklyMs = MedianMs(runs, [] {
            PlayerWeeklyPointsPresenter weekly;
            weekly.Load();
        });

        PrintMeasure("full_recalculation", recalcMs, "ms");
        PrintMeasure("expanded_sheet_build", buildMs, "ms");
        PrintMeasure("expanded_sheet_pdf", pdfMs, "ms");
        // The runs all write to the same path, so this is the size of the file the last one left.
        PrintMeasure("expanded_sheet_pdf_size", double(QFileInfo(pdf).size()) / 1024.0, "KiB");
        PrintMeasure("weekly_points_nine_tabs", weeklyMs, "ms");
        PrintMeasure("build_to_recalculation", buildMs / recalcMs, "x");
        PrintMeasure("build_and_pdf_to_recalculation", (buildMs + pdfMs) / recalcMs, "x");
        PrintMeasure("weekly_points_to_recalculation", weeklyMs / recalcMs, "x");
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}

/*
 * Times the projections window on a football league: reading the player tables, initialising the
 * window, producing all display texts of one list and re-sorting that list by a heading. The main
 * function opens the league and the shared database, reads the tables and loads the window before
 * it measures. Opening is reported relative to reading the tables, and sorting relative to one
 * full display pass.
 */
#include "bench/support/BenchLeague.h"
#include "bench/support/BenchMeasures.h"
#include "platform/database/Database.h"
#include "platform/runtime/Error.h"
#include "projections/ProjectionsPresenter.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Every cell's display text of the grid's rows first to last - 1, summed in length so that the
// work is not optimised away.
qsizetype displayTexts(const grid::GridModel& grid, int first, int last)
{
    qsizetype length = 0;
    const int cols = grid.Cols();
    for (int r = first; r < last; ++r)
        for (int c = 0; c < cols; ++c)
            length += grid.DisplayText(r, c).size();
    return length;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const BenchArguments args = BenchArguments::Parse(app.arguments(), 10);
    try {
        BenchLeague league(args);
        gSharedDb = db::Database::Open(league.CopyShipped("shareddb.mdb"));
        BenchLeague::ReadPlayerTables();
        // The tables were read once just above, so this times repeated reads and not the first.
        const double readMs = MedianMs(args.runs, BenchLeague::ReadPlayerTables);

        ProjectionsPresenter window;
        window.Form_Load();
        const double openMs = MedianMs(args.runs, [&window] { window.FormInitialize(true); });

        window.ShowList(2);
        grid::GridModel& receivers = window.PlayerGrid(2);
        qsizetype sink = 0;
        // Starts at row 1 to leave out the heading row.
        const double displayMs = MedianMs(args.runs, [&] { sink += displayTexts(receivers, 1, receivers.Rows()); });

        // One screen of the list after the click.
        constexpr int screenRows = 40;
        // Looked up by name in the player table; the index is then used for the grid, which relies
        // on both having the same column order.
        const int fp = PlayerModule::PlayerTable(2).ColIndex(QStringLiteral("FP"));
        const double sortMs = MedianMs(args.runs, [&] {
            // Each run clicks the same heading again and then reads at most 40 rows; a grid of 25
            // rows in all, heading included, stops after row 24.
            receivers.UserHeaderClick(fp);
            sink += displayTexts(receivers, 1, std::min(receivers.Rows(), 1 + screenRows));
        });

        PrintMeasure("wr_rows", receivers.Rows() - 1, "rows");
        PrintMeasure("read_tables", readMs, "ms");
        PrintMeasure("open_projections", openMs, "ms");
        PrintMeasure("open_projections_ratio", openMs / readMs, "x");
        PrintMeasure("list_display_pass", displayMs, "ms");
        PrintMeasure("heading_sort", sortMs, "ms");
        PrintMeasure("heading_sort_ratio", sortMs / displayMs, "x");
        // A sum of lengths is not negative, so nothing is printed; the test merely uses the sum,
        // which keeps the display work from being dropped.
        if (sink < 0)
            std::printf("\n");
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    // The database is held by a global, so it is closed here, while the application object still
    // exists.
    gSharedDb.reset();
    return 0;
}

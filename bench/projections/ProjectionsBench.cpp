#include "BenchLeague.h"

#include "platform/runtime/Error.h"
#include "projections/ProjectionsPresenter.h"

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
    try {
        BenchLeague league(app.arguments(), 10);
        if (!league.opened())
            return 1;
        const double readMs = league.MillisecondsPerRun(BenchLeague::ReadTables);

        ProjectionsPresenter window;
        window.Form_Load();
        const double openMs = league.MillisecondsPerRun([&window] { window.FormInitialize(true); });

        window.ShowList(2);
        grid::GridModel& receivers = window.PlayerGrid(2);
        qsizetype sink = 0;
        const double displayMs = league.MillisecondsPerRun([&] { sink += displayTexts(receivers, 1, receivers.Rows()); });

        // One screen of the list after the click.
        constexpr int screenRows = 40;
        const int fp = PlayerModule::PlayerTable(2).ColIndex(QStringLiteral("FP"));
        const double sortMs = league.MillisecondsPerRun([&] {
            receivers.UserHeaderClick(fp);
            sink += displayTexts(receivers, 1, std::min(receivers.Rows(), 1 + screenRows));
        });

        BenchLeague::Print("wr_rows", receivers.Rows() - 1, "rows");
        BenchLeague::Print("read_tables", readMs, "ms");
        BenchLeague::Print("open_projections", openMs, "ms");
        BenchLeague::Print("open_projections_ratio", openMs / readMs, "x");
        BenchLeague::Print("list_display_pass", displayMs, "ms");
        BenchLeague::Print("heading_sort", sortMs, "ms");
        BenchLeague::Print("heading_sort_ratio", sortMs / displayMs, "x");
        if (sink < 0)
            std::printf("\n");
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    return 0;
}

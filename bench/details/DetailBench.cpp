/*
 * Measures what selecting a player in the detail control costs beside a full recalculation. It
 * opens a copy of the shipped shared database, reads the player tables, recalculates once untimed,
 * and then takes the median time of each kind of work over the requested runs.
 */
#include "bench/support/BenchLeague.h"
#include "bench/support/BenchMeasures.h"
#include "common/AppEventRaiser.h"
#include "details/topProjCtl.h"
#include "valuation/FullRecalculation.h"
#include "valuation/InflationModule.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int selections = 100;

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const BenchArguments args = BenchArguments::Parse(app.arguments(), 10);
    const int runs = args.runs;
    try {
        BenchLeague league(args);
        gSharedDb = db::Database::Open(league.CopyShipped("shareddb.mdb"));
        BenchLeague::ReadPlayerTables();

        FullRecalculation recalculation(AppEvents(), QStringLiteral(TOLVERN_BIN_DIR));
        recalculation.Recalc({});
        const double recalcMs = MedianMs(runs, [&] { recalculation.Recalc({}); });

        topProjCtl host;
        host.Setup(0);
        const int32_t quarterbacks = PlayerModule::PlayerTable(0).rows();
        int32_t row = 0;
        const double selectMs = MedianMs(runs, [&] {
            for (int i = 0; i < selections; ++i) {
                // Steps through rows 1 to quarterbacks and wraps: with 30 rows, 0 gives 1 and 30
                // gives 1 again. The row carries over from one run to the next.
                row = row % quarterbacks + 1;
                host.ChangePlayer(0, row);
            }
        });

        PrintMeasure("quarterbacks", quarterbacks, "rows");
        PrintMeasure("full_recalc", recalcMs, "ms");
        PrintMeasure("selections_100", selectMs, "ms");
        // The ratio sets 100 selections together, not a single one, against one recalculation.
        PrintMeasure("selections_ratio", selectMs / recalcMs, "x");
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    gSharedDb.reset();
    return 0;
}

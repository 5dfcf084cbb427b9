/*
 * Times the league setup window in its baseball or football form: loading, two editing gestures,
 * and a save that resets the draft. League reloads and full recalculations are timed in the same
 * run as the yardsticks. Both presenters get the same SetupServices, whose callbacks read the
 * player tables and recalculate, and a message service that answers Yes keeps questions from
 * stopping the run. After the last timed save the player tables are compared with a fresh read and
 * valuation, which shows whether the save left the same cells behind.
 */
#include "bench/support/BenchLeague.h"
#include "bench/support/BenchMeasures.h"
#include "common/AppDefaultsClass.h"
#include "common/AppEventRaiser.h"
#include "common/MessageService.h"
#include "common/Shared.h"
#include "setup/BBSetupPresenter.h"
#include "setup/SetupPresenter.h"
#include "setup/SetupSaveRunner.h"
#include "valuation/FullRecalculation.h"
#include "valuation/InflationModule.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Every question answered Yes, nothing shown.
class YesToEverything : public MessageService {
public:
    int16_t ShowMessage(const QString&, int32_t, const QString&, int32_t) override { return Shared::vbYes; }
    void SystemMessage(const QString&, const QString&) override {}
};

// Every cell of every player table, as shown and as stored, after the players' ids in record order.
struct PlayerCells {
    QStringList texts;
    std::vector<double> numbers;
};

PlayerCells playerCells()
{
    PlayerCells cells;
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        const PlayerS& table = PlayerModule::PlayerTable(t);
        for (int32_t r = 0; r < table.rows(); ++r) {
            // A row adds its id once, then two texts and two numbers per column, one pair from
            // each array. A table of 2 rows and 3 columns thus gives 12 texts and 14 numbers. Both
            // snapshots must be filled in this order, because they are compared index by index.
            cells.numbers.push_back(table.GetPlayerId(r));
            for (int32_t c = 0; c < table.cols(); ++c) {
                const auto add = [&](const auto& array) {
                    cells.texts << array.Text(r, c);
                    cells.numbers.push_back(array.Number(r, c));
                };
                add(table.getPlayerArray());
                add(table.getOrigPlayerArray());
            }
        }
    }
    return cells;
}

// The cells of the saves' player tables that differ from those of the tables read again and
// valued as a save did before it valued the players in memory; tables of other sizes count as
// differing everywhere.
int32_t cellsDifferingFromAReadAgain(const SetupServices& services, const void* owner)
{
    // The snapshot has to be taken before ResetAndRecalc, which replaces the state that the saves
    // left in the tables.
    const PlayerCells saved = playerCells();
    SetupSaveRunner::ResetAndRecalc(true, true, owner, services);
    const PlayerCells read = playerCells();
    if (saved.texts.size() != read.texts.size() || saved.numbers.size() != read.numbers.size())
        return int32_t(std::max(saved.texts.size(), read.texts.size()));
    // Texts and numbers are counted separately and compared exactly, so a cell whose text and
    // number both changed counts twice, and a changed player id counts as well.
    int32_t differing = 0;
    for (qsizetype k = 0; k < saved.texts.size(); ++k)
        differing += saved.texts[k] != read.texts[k] ? 1 : 0;
    for (size_t k = 0; k < saved.numbers.size(); ++k)
        differing += saved.numbers[k] != read.numbers[k] ? 1 : 0;
    return differing;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const BenchArguments args = BenchArguments::Parse(app.arguments(), 10);
    const int runs = args.runs;
    const bool baseball = args.baseball;
    YesToEverything messages;
    // The service is a local object of main, so the global pointer to it is cleared again before
    // the normal return.
    SetMessageService(&messages);
    try {
        BenchLeague league(args);
        AppDefaults().setLeagueName(QStringLiteral("Quorvantel"));
        gSharedDb = db::Database::Open(league.CopyShipped("shareddb.mdb"));
        BenchLeague::ReadPlayerTables();

        FullRecalculation recalculation(AppEvents(), QStringLiteral(TOLVERN_BIN_DIR));
        // The first recalculation stays outside the timing, so its one-time work does not enter
        // the median.
        recalculation.Recalc({});
        const double recalcMs = MedianMs(runs, [&] { recalculation.Recalc({}); });
        // Figures under a millisecond take ten times the runs: single runs of them vary most.
        const int quickRuns = 10 * runs;
        const double reloadMs = MedianMs(quickRuns, [] { League().reload(); });

        SetupServices services;
        services.programFolder = QStringLiteral(TOLVERN_BIN_DIR);
        services.loadPlayers = BenchLeague::ReadPlayerTables;
        // The callback refers to the local recalculation object, which is declared earlier and so
        // outlives the services and the presenters that use them.
        services.recalculate = [&] { recalculation.Recalc({}); };
        // A starter count that flips between two values: every save resets the draft.
        int flip = 0;
        // Throwing leaves the measurement at once for the handler at the end of main. A save that
        // was refused, and so did less work, therefore never enters the median.
        auto refused = [] { throw rt::Error(0, QStringLiteral("the save was refused"), QStringLiteral("setup-bench")); };
        double loadMs = 0;
        double saveMs = 0;
        double startLeftMs = 0;
        double dollarsKeystrokeMs = 0;
        // The gestures the user makes most: a Start typed and left (the draft order follows), a
        // keystroke in Dollars Allowed (the budgets follow).
        const auto measureGestures = [&](auto& setup) {
            startLeftMs = MedianMs(quickRuns, [&] {
                // The counter runs on across all the lambdas, and each use flips its parity. Here
                // it types 1, 2, 1, 2, and for the dollars below 250 or 251, so each run brings a
                // value other than the one before.
                setup.txtPosition_Change(0, QString::number(1 + (flip++ % 2)));
                setup.txtPosition_Validate(0);
            });
            dollarsKeystrokeMs = MedianMs(quickRuns, [&] { setup.txtDollarsAllowed_Change(QString::number(250 + (flip++ % 2))); });
        };
        int32_t differing = 0;
        if (baseball) {
            BBSetupPresenter setup(services);
            // This load comes before the timed ones, so setup_load measures a repeated load of an
            // existing presenter, not its first filling.
            setup.Load();
            loadMs = MedianMs(quickRuns, [&] { setup.Load(); });
            setup.Activate();
            measureGestures(setup);
            saveMs = MedianMs(runs, [&] {
                setup.txtPosition_Change(0, QString::number(1 + (flip++ % 2)));
                // A save counts only if it reports success and also leaves nothing unsaved.
                if (!setup.Save() || setup.Dirty())
                    refused();
            });
            // The presenter is passed as the owner, so the comparison has to run inside this
            // block, while it still exists.
            differing = cellsDifferingFromAReadAgain(services, &setup);
        } else {
            SetupPresenter setup(services);
            setup.Load();
            loadMs = MedianMs(quickRuns, [&] { setup.Load(); });
            setup.Activate();
            measureGestures(setup);
            saveMs = MedianMs(runs, [&] {
                setup.txtPosition_Change(0, QString::number(1 + (flip++ % 2)));
                int16_t cancel = 0;
                // The football form reports a refusal through the cancel argument, where the
                // baseball form returns false. It starts at zero on each run so that an earlier
                // answer cannot linger.
                setup.SaveWithChecks(cancel);
                if (cancel != 0 || setup.Dirty())
                    refused();
            });
            differing = cellsDifferingFromAReadAgain(services, &setup);
        }

        PrintMeasure("league_reload", reloadMs, "ms");
        PrintMeasure("setup_load", loadMs, "ms");
        PrintMeasure("full_recalculation", recalcMs, "ms");
        PrintMeasure("resetting_save", saveMs, "ms");
        PrintMeasure("start_typed_and_left", startLeftMs, "ms");
        PrintMeasure("dollars_allowed_keystroke", dollarsKeystrokeMs, "ms");
        PrintMeasure("setup_load_to_league_reload", loadMs / reloadMs, "x (goal 2)");
        // Both ratios divide by figures from this same run, which makes them less dependent on the
        // speed of the machine than the milliseconds are.
        PrintMeasure("resetting_save_to_recalculation", saveMs / recalcMs, "x (goal 2)");
        PrintMeasure("player_cells_differing_from_a_read_again", differing, "cells");
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    SetMessageService(nullptr);
    gSharedDb.reset();
    return 0;
}

/*
 * Measures a full recalculation, a refill of the top 100, a pick with its undo and a search
 * keystroke while four panes are loaded, first on the league itself and then on a copy with many
 * more players. The function measure opens a league, sets up a headless board and loads the panes;
 * picks made through DraftModule reach them by way of TimedBroadcast. The pick figure is the time
 * summed there, not the time of the drafting calls themselves. The main function sets the figures
 * against the recalculation and the scaled pick against the league's own.
 */
#include "bench/support/BenchLeague.h"
#include "bench/support/BenchMeasures.h"
#include "bench/support/PickCandidates.h"
#include "bench/support/ScaledLeague.h"
#include "common/AppDefaultsClass.h"
#include "draft/DraftPicks.h"
#include "draft/HeadlessRosterBoard.h"
#include "draft/RosterBoardWindow.h"
#include "league/DraftRoster.h"
#include "panes/ListsPresenter.h"
#include "panes/SearchPresenter.h"
#include "panes/TiersPresenter.h"
#include "panes/Top100Presenter.h"
#include "support/DispatchedAppEvents.h"
#include "valuation/FullRecalculation.h"
#include "valuation/InflationModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

// The main window's broadcast of the pick events to every registered pane, its handlers timed.
class TimedBroadcast : public DispatchedAppEvents {
public:
    void BroadcastAppEvent(const void* sender, const QString& name, AppEventClass& record) override
    {
        QElapsedTimer clock;
        clock.start();
        DispatchedAppEvents::BroadcastAppEvent(sender, name, record);
        // Adds up instead of overwriting, so several events of one pick and its undo count
        // together; the caller sets it to zero before each pick.
        handlerNs += clock.nsecsElapsed();
    }
    qint64 handlerNs = 0;
};

struct PaneFigures {
    int32_t players = 0;
    double recalcMs = 0;
    double fillMs = 0;
    double pickAndUndoMs = 0;
    double keystrokeMs = 0;
};

PaneFigures measure(const BenchArguments& args)
{
    const int runs = args.runs;
    PaneFigures figures;
    BenchLeague league(args);
    AppDefaults().setLeagueName(DraftModule::LeagueNameFromDbName(league.FileName()));
    BenchLeague::ReadPlayerTables();
    for (int16_t t = 0; t < gPlayerTypeCount; ++t)
        figures.players += PlayerModule::PlayerTable(t).rows();

    TimedBroadcast broadcast;
    // Must come before CreateHidden, which would otherwise not build the headless board.
    RosterBoard::SetFactory([] { return std::make_unique<HeadlessRosterBoard>(); });
    RosterBoardWindow& board = RosterBoard::CreateHidden();
    FullRecalculation recalculation(broadcast, QStringLiteral(TOLVERN_BIN_DIR));
    recalculation.Recalc(InflationModule::SumDraftedAmounts(&board.fg()));
    // No pane exists yet, so the recalculation is timed without any pane's handlers.
    figures.recalcMs =
        MedianMs(runs, [&] { recalculation.Recalc(InflationModule::SumDraftedAmounts(&board.fg())); });

    {
        // The panes live in a block of their own so that they are gone before the board is
        // unloaded.
        Top100Presenter top100;
        top100.Load();
        top100.Activate();
        top100.ShowViewForTab(Top100Presenter::tabBestRemaining);
        SearchPresenter search;
        search.Load();
        ListsPresenter lists;
        lists.Load();
        TiersPresenter tiers;
        tiers.Load();
        figures.fillMs = MedianMs(runs, [&] { top100.Redraw_FgRight(); });

        // A figure of a millisecond: the median of many picks, after a few that warm the caches.
        const std::vector<PickCandidate> pool = PickCandidates();
        // With 20 runs this makes 85 picks, of which the first 5 are dropped and 80 go into the
        // median.
        const size_t warmUp = 5, picks = warmUp + 4 * size_t(runs);
        std::vector<double> pickMs;
        // Two counters: next walks the candidates, done counts those really drafted. A candidate
        // without an open slot uses up only the first, and a short pool ends the loop early.
        for (size_t next = 0, done = 0; done < picks && next < pool.size(); ++next) {
            const PickCandidate& c = pool[next];
            OpenSlot open = FindOpenSlot(c);
            if (open.row < 0)
                continue;
            broadcast.handlerNs = 0;
            DraftModule::DraftPlayer(nullptr, open.row, open.team, open.slot, c.playerId, -1, -1, false, QString());
            // Puts the board back, so the slots do not fill up and each pick meets the same state.
            DraftModule::UndraftPlayer(nullptr, c.playerId);
            // Counted before the comparison, so picks 1 to 5 are warm-up and the sixth is the
            // first one kept.
            if (++done > warmUp)
                pickMs.push_back(double(broadcast.handlerNs) / 1e6);
        }
        // The list is empty when no more than five candidates found a slot; Median is then not
        // called and the figure is 0.
        figures.pickAndUndoMs = pickMs.empty() ? 0 : Median(pickMs);

        int key = 0;
        // Alternates between the two texts, starting with "q", so each call brings a changed
        // search text and not a repeat of the last one.
        figures.keystrokeMs =
            MedianMs(runs, [&] { search.SetSearchText(++key % 2 ? QStringLiteral("q") : QStringLiteral("qb")); });
    }
    // Unloaded while the league is still open. Board and factory are global, so clearing both lets
    // the next call of measure start afresh.
    RosterBoard::Unload();
    RosterBoard::SetFactory({});
    return figures;
}

}  // namespace

// The league's own figures, then a pick and its undo on a copy of the league with 16 times its
// players (as many as fit a player table), which should cost what the pick changes.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const BenchArguments args = BenchArguments::Parse(app.arguments(), 20);
    try {
        const PaneFigures own = measure(args);
        PrintMeasure("players", own.players, "rows");
        PrintMeasure("full_recalculation", own.recalcMs, "ms");
        PrintMeasure("top100_fill", own.fillMs, "ms");
        PrintMeasure("pick_and_undo_all_panes", own.pickAndUndoMs, "ms");
        PrintMeasure("search_keystroke", own.keystrokeMs, "ms");
        PrintMeasure("fill_to_recalculation", own.fillMs / own.recalcMs, "x");
        PrintMeasure("pick_to_recalculation", own.pickAndUndoMs / own.recalcMs, "x");
        PrintMeasure("keystroke_to_recalculation", own.keystrokeMs / own.recalcMs, "x");
        // Shows the league's own figures before the longer work on the scaled copy begins.
        std::fflush(stdout);

        QTemporaryDir scaledDir;
        const QString source = args.league.isEmpty()
                                   ? QStringLiteral(TOLVERN_BIN_DIR "/") + (args.baseball ? QStringLiteral("custombdb.mdb")
                                                                                          : QStringLiteral("customfdb.mdb"))
                                   : args.league;
        // Keeps the number of runs and the sport, so the two measurements differ only in the
        // league file.
        BenchArguments scaledArgs = args;
        scaledArgs.league = scaledDir.filePath(QFileInfo(source).fileName());
        // Must be complete before measure opens the file; scaledDir keeps it on disk until the
        // block ends.
        WriteScaledLeague(source, 16, scaledArgs.league);
        const PaneFigures scaled = measure(scaledArgs);
        PrintMeasure("scaled_players", scaled.players, "rows");
        PrintMeasure("scaled_full_recalculation", scaled.recalcMs, "ms");
        PrintMeasure("scaled_pick_and_undo_all_panes", scaled.pickAndUndoMs, "ms");
        // Near 1 when a pick costs the same whatever the table size; a cost growing in step with
        // 16 times the players would give about 16.
        PrintMeasure("scaled_pick_to_own_pick", scaled.pickAndUndoMs / own.pickAndUndoMs, "x (goal 2)");
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}

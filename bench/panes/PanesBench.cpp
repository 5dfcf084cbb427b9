#include "bench/support/BenchLeague.h"
#include "bench/support/BenchMeasures.h"
#include "bench/support/PickCandidates.h"
#include "common/AppDefaultsClass.h"
#include "draft/DraftModule.h"
#include "draft/engine/DraftPicks.h"
#include "draft/engine/HeadlessRosterBoard.h"
#include "draft/engine/RosterBoardWindow.h"
#include "panes/ListsPresenter.h"
#include "panes/SearchPresenter.h"
#include "panes/TiersPresenter.h"
#include "panes/Top100Presenter.h"
#include "support/DispatchedAppEvents.h"
#include "valuation/engine/FullRecalculation.h"
#include "valuation/engine/InflationModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>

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
        handlerNs += clock.nsecsElapsed();
    }
    qint64 handlerNs = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const BenchArguments args = BenchArguments::Parse(app.arguments(), 20);
    const int runs = args.runs;
    try {
        BenchLeague league(args);
        AppDefaults().setLeagueName(DraftModule::LeagueNameFromDbName(league.FileName()));
        BenchLeague::ReadPlayerTables();

        TimedBroadcast broadcast;
        RosterBoard::SetFactory([] { return std::make_unique<HeadlessRosterBoard>(); });
        RosterBoardWindow& board = RosterBoard::CreateHidden();
        FullRecalculation recalculation(broadcast, QStringLiteral(TOLVERN_BIN_DIR));
        recalculation.Recalc(InflationModule::SumDraftedAmounts(&board.fg()));
        const double recalcMs =
            MedianMs(runs, [&] { recalculation.Recalc(InflationModule::SumDraftedAmounts(&board.fg())); });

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
        const double fillMs = MedianMs(runs, [&] { top100.Redraw_FgRight(); });

        const std::vector<PickCandidate> pool = PickCandidates();
        std::vector<double> pickMs;
        for (size_t next = 0; pickMs.size() < size_t(runs) && next < pool.size(); ++next) {
            const PickCandidate& c = pool[next];
            OpenSlot open = FindOpenSlot(c);
            if (open.row < 0)
                continue;
            broadcast.handlerNs = 0;
            DraftModule::DraftPlayer(nullptr, open.row, open.team, open.slot, c.playerId, -1, -1, false, QString());
            DraftModule::UndraftPlayer(nullptr, c.playerId);
            pickMs.push_back(double(broadcast.handlerNs) / 1e6);
        }
        const double pickAndUndoMs = pickMs.empty() ? 0 : Median(pickMs);

        int key = 0;
        const double keystrokeMs =
            MedianMs(runs, [&] { search.SetSearchText(++key % 2 ? QStringLiteral("q") : QStringLiteral("qb")); });

        PrintMeasure("full_recalculation", recalcMs, "ms");
        PrintMeasure("top100_fill", fillMs, "ms");
        PrintMeasure("pick_and_undo_all_panes", pickAndUndoMs, "ms");
        PrintMeasure("search_keystroke", keystrokeMs, "ms");
        PrintMeasure("fill_to_recalculation", fillMs / recalcMs, "x");
        PrintMeasure("pick_to_recalculation", pickAndUndoMs / recalcMs, "x");
        PrintMeasure("keystroke_to_recalculation", keystrokeMs / recalcMs, "x");
        RosterBoard::Unload();
        RosterBoard::SetFactory({});
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}

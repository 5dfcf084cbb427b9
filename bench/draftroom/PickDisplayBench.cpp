#include "bench/support/BenchLeague.h"
#include "bench/support/BenchMeasures.h"
#include "bench/support/PickCandidates.h"
#include "common/AppDefaultsClass.h"
#include "common/AppEventRaiser.h"
#include "draft/DraftLookups.h"
#include "draft/DraftPicks.h"
#include "draft/RosterBoardFile.h"
#include "draft/RosterBoardWindow.h"
#include "draftroom/RosterBoardPresenter.h"
#include "draftroom/RosterReportPresenter.h"
#include "draftroom/RoundReportPresenter.h"
#include "league/DraftRoster.h"
#include "panes/ListsPresenter.h"
#include "panes/SearchPresenter.h"
#include "panes/TiersPresenter.h"
#include "panes/Top100Presenter.h"
#include "shell/AppEventBroadcast.h"
#include "summaries/DraftSummaryPresenter.h"
#include "summaries/FBDraftSummaryPresenter.h"
#include "support/DispatchedAppEvents.h"
#include "valuation/FullRecalculation.h"
#include "valuation/InflationModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>

namespace {

// How a pick's time is spent: the engine's record alone, with the windows following, with the
// full recalculation after it, and as the raiser's own refresh follows it (the main window's).
enum class Follow { None, Windows, Recalc, Raiser };

// Drafts the next players for the team on the clock and undoes each pick untimed; the average
// milliseconds of a timed pick.
double timePicks(int runs, Follow follow, FullRecalculation& recalculation, AppEventRaiser& raiser,
                 const std::vector<PickCandidate>& pool)
{
    SetAppEventRaiser(&raiser);
    grid::GridModel& board = *RosterBoard::Grid();
    qint64 ns = 0;
    int picks = 0;
    QElapsedTimer clock;
    ForOpenSlots(pool, [&] { return picks < runs; }, [&](const PickCandidate& c, OpenSlot& open) {
        // A round report is a snapshot that the pick closes.
        std::unique_ptr<RoundReportPresenter> round;
        if (follow != Follow::None)
            round = std::make_unique<RoundReportPresenter>([&round] { round.reset(); });
        clock.restart();
        DraftModule::DraftPlayer(nullptr, open.row, open.team, open.slot, c.playerId, -1, -1, false, QString());
        if (follow == Follow::Windows)
            recalculation.CalcVamRoster(c.type, false, InflationModule::SumDraftedAmounts(&board));
        else if (follow == Follow::Recalc)
            recalculation.Recalc(InflationModule::SumDraftedAmounts(&board));
        ns += clock.nsecsElapsed();
        ++picks;
        SetAppEventRaiser(nullptr);
        DraftModule::UndraftPlayer(nullptr, c.playerId);
        SetAppEventRaiser(&raiser);
    });
    SetAppEventRaiser(nullptr);
    return picks ? double(ns) / 1e6 / picks : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const BenchArguments args = BenchArguments::Parse(app.arguments(), 20);
    const int runs = args.runs;
    try {
        BenchLeague league(args);
        AppDefaults().setLeagueName(DraftModule::LeagueNameFromDbName(league.FileName()));
        gPopupCost = false;
        BenchLeague::ReadPlayerTables();

        DispatchedAppEvents dispatched;
        SetAppEventRaiser(nullptr);
        AppEventRaiser& quiet = AppEvents();  // the default raiser, which drops every event
        // The player lists: the recalculation's grids bound to the player tables.
        FullRecalculation recalculation(quiet, QStringLiteral(TOLVERN_BIN_DIR));
        recalculation.Recalc({});
        RosterBoard::SetFactory([] { return std::make_unique<RosterBoardPresenter>(); });
        RosterBoardWindow& window = RosterBoard::CreateHidden();
        window.Update();
        RosterReportPresenter byTeam;
        byTeam.ReportByTeam();
        RosterReportPresenter byOrder;
        byOrder.ReportDraftOrder();

        const std::vector<PickCandidate> pool = PickCandidates();
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < runs; ++i)
            recalculation.Recalc(InflationModule::SumDraftedAmounts(&window.fg()));
        const double recalcMs = double(clock.nsecsElapsed()) / 1e6 / runs;
        clock.restart();
        for (int i = 0; i < runs; ++i) {
            window.SaveTeams();
            DraftModule::FlushRosterFile();
        }
        const double saveMs = double(clock.nsecsElapsed()) / 1e6 / runs;
        const double recordMs = timePicks(runs, Follow::None, recalculation, quiet, pool);
        const double withWindowsMs = timePicks(runs, Follow::Windows, recalculation, dispatched, pool);
        // What the windows add to a pick: subtotals, summary, report refills, the round report
        // closing and the per-pick valuation of the lists.
        const double displayMs = withWindowsMs - recordMs;
        const double withRecalcMs = timePicks(runs, Follow::Recalc, recalculation, dispatched, pool);

        // The whole refresh as the main window runs it with the recalculation during the draft on:
        // the broadcast to every window open by default (board, reports, the advisor panes, the
        // draft summary), then the value refresh of the pick, here the full recalculation, whose
        // completion the windows follow too.
        double wholeMs = 0;
        {
            std::unique_ptr<FullRecalculation> recalculating;
            Top100Presenter top100;
            // As the main window's refresh: the recalculation, then in baseball the Top 100 pane
            // shows the player's row.
            AppEventBroadcast broadcast(nullptr, [&](int16_t type, int32_t id) {
                recalculating->CalcVamRoster(type, true, InflationModule::SumDraftedAmounts(&window.fg()));
                if (league.Baseball())
                    top100.UpdateBB(type, DraftModule::PlayerGridRowFromId(type, id));
            });
            recalculating = std::make_unique<FullRecalculation>(broadcast, QStringLiteral(TOLVERN_BIN_DIR));
            SetAppEventRaiser(&broadcast);
            top100.Load();
            top100.Activate();
            SearchPresenter search;
            search.Load();
            ListsPresenter lists;
            lists.Load();
            TiersPresenter tiers;
            tiers.Load();
            std::unique_ptr<DraftSummaryPresenter> summary;
            std::unique_ptr<FBDraftSummaryPresenter> fbSummary;
            if (league.Baseball()) {
                summary = std::make_unique<DraftSummaryPresenter>();
                summary->Load();
                summary->Setup();
            } else {
                fbSummary = std::make_unique<FBDraftSummaryPresenter>();
                fbSummary->Load();
            }
            wholeMs = timePicks(runs, Follow::Raiser, *recalculating, broadcast, pool);
            SetAppEventRaiser(nullptr);
        }

        PrintMeasure("pick_record", recordMs, "ms");
        PrintMeasure("pick_with_windows", withWindowsMs, "ms");
        PrintMeasure("pick_display", displayMs, "ms");
        PrintMeasure("board_save", saveMs, "ms");
        PrintMeasure("full_recalculation", recalcMs, "ms");
        PrintMeasure("pick_with_recalc", withRecalcMs, "ms");
        PrintMeasure("display_to_record_ratio", recordMs > 0 ? displayMs / recordMs : 0, "x");
        PrintMeasure("recalc_pick_to_recalculation_ratio", recalcMs > 0 ? withRecalcMs / recalcMs : 0, "x");
        PrintMeasure("pick_whole_refresh", wholeMs, "ms (goal 16)");
        PrintMeasure("whole_refresh_to_recalculation_ratio", recalcMs > 0 ? wholeMs / recalcMs : 0, "x (goal 2)");
        RosterBoard::Unload();
        RosterBoard::SetFactory({});
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}

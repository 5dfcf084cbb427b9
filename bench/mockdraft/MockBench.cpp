/*
 * Plays a whole mock draft twice, each time on a fresh copy of the league, and prints what a pick
 * costs in the chooser, the engine, the window refresh and the value refresh. The main function
 * first takes the median of a full recalculation as a yardstick, then calls mockDraft with
 * recalculation off and on. Inside mockDraft one listener is set before the draft window and one
 * after it, so the events of each pick start and stop clocks they share with the function. The
 * engine's share is not timed but is what remains once the other three are subtracted.
 */
#include "bench/support/BenchLeague.h"
#include "bench/support/BenchMeasures.h"
#include "common/AppDefaultsClass.h"
#include "common/MemorySettingsStore.h"
#include "common/SettingsStore.h"
#include "draft/CurrentPick.h"
#include "draft/RosterBoardWindow.h"
#include "draft/TeamBudgets.h"
#include "draft/TeamSlots.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "mockdraft/BestPlayerChooser.h"
#include "mockdraft/MockDraftPresenter.h"
#include "mockdraft/PositionCaps.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "shell/AppEventBroadcast.h"
#include "shell/AppEventListener.h"
#include "valuation/FullRecalculation.h"
#include "valuation/InflationModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// A fresh copy of the league with its player tables read, no board open and settings of its own,
// so that one draft leaves nothing to the next.
struct MockLeague {
    explicit MockLeague(const BenchArguments& args) : league(args)
    {
        // The members are already built when this body runs, so the pointer refers to a live
        // store; it has to be in place before the league name is set.
        SetSettingsStore(&settings);
        AppDefaults().setLeagueName(DraftModule::LeagueNameFromDbName(league.FileName()));
        gRosterListCount = -1;
        BenchLeague::ReadPlayerTables();
    }
    ~MockLeague()
    {
        // The board goes first, while the league and its settings still exist, and the store
        // pointer is cleared before the member it refers to is destroyed.
        RosterBoard::Unload();
        SetSettingsStore(nullptr);
    }
    BenchLeague league;
    MemorySettingsStore settings;
};

// Time spent between two points of every pick: the window's refresh runs between the first and
// the last listener of "PlayerDrafted".
struct Clock {
    // Restarted for each interval, while ns adds up over the draft and is divided by the pick
    // count only at the end.
    QElapsedTimer timer;
    qint64 ns = 0;
};
class RefreshStart : public AppEventListener {
public:
    explicit RefreshStart(Clock& clock) : clock_(clock) {}
    void PlayerDraftedEvent(AppEventClass&) override { clock_.timer.restart(); }

private:
    Clock& clock_;
};
class RefreshEnd : public AppEventListener {
public:
    RefreshEnd(Clock& refresh, Clock& chooser) : refresh_(refresh), chooser_(chooser) {}
    void PlayerDraftedEvent(AppEventClass&) override
    {
        // Taken before the extra chooser call below, which would otherwise count as window
        // refresh.
        refresh_.ns += refresh_.timer.nsecsElapsed();
        // The chooser once more on the state the next pick meets: its cost, measured apart.
        chooser_.timer.restart();
        StrategyBoxes boxes{QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("35")};
        PositionCaps caps;
        // The chosen player is dropped, since only the time matters. A current team number below 1
        // is raised to 1, so the chooser is still asked about a numbered team.
        BestPlayerChooser::ChooseBestPlayer(std::max<int32_t>(DraftModule::GetCurrentTeamNumber(), 1),
                                            QStringLiteral("ADP"), ChooserOptions{}, boxes,
                                            DraftModule::GetPositionCounts(), caps);
        chooser_.ns += chooser_.timer.nsecsElapsed();
        // Counts the events heard, which is the divisor for all per-pick figures.
        ++picks;
    }
    int picks = 0;

private:
    Clock& refresh_;
    Clock& chooser_;
};

struct DraftFigures {
    double draftMs = 0;
    int picks = 0;
    bool full = false;
    // Averages per pick, unlike draftMs, which covers the whole draft.
    double chooserMs = 0, engineMs = 0, refreshMs = 0, valuesMs = 0;
};

// Needs an open MockLeague, whose destructor unloads the board created here.
DraftFigures mockDraft(bool recalcMock)
{
    RosterBoardWindow& board = RosterBoard::CreateHidden();
    board.SaveTeams();
    FullRecalculation recalculation(AppEvents(), QStringLiteral(TOLVERN_BIN_DIR));
    // Values are brought up to date before any clock runs, so this first recalculation is in none
    // of the figures.
    recalculation.Recalc(InflationModule::SumDraftedAmounts(&board.fg()));
    Clock values;
    // Runs during the draft whenever values are to be refreshed for a player type. It uses the
    // amounts drafted so far and passes on recalcMock, the one thing that differs between the two
    // drafts.
    AppEventBroadcast broadcast(nullptr, [&](int16_t playerType, int32_t) {
        values.timer.restart();
        recalculation.CalcVamRoster(playerType, recalcMock, InflationModule::SumDraftedAmounts(&board.fg()));
        values.ns += values.timer.nsecsElapsed();
    });
    SetAppEventRaiser(&broadcast);
    Clock refresh;
    Clock chooser;
    DraftFigures figures;
    {
        // The order of these three objects matters: start must hear a pick before the window does
        // and end after it, or the interval between them would not be the window's refresh.
        RefreshStart start(refresh);
        MockDraftPresenter window;
        RefreshEnd end(refresh, chooser);
        window.Load();
        // Cleared before the start, because the total is read as soon as StartStop returns and so
        // relies on that one call playing the draft to its end.
        window.CheckBoxChanged(MockDraftPresenter::askMe, 0);
        QElapsedTimer clock;
        clock.start();
        window.StartStop();
        const double totalMs = double(clock.nsecsElapsed()) / 1e6;
        figures.picks = end.picks;
        // At least 1, so a draft without picks gives averages of zero instead of a division by
        // zero.
        const double n = std::max(end.picks, 1);
        figures.chooserMs = double(chooser.ns) / 1e6 / n;
        figures.refreshMs = double(refresh.ns) / 1e6 / n;
        figures.valuesMs = double(values.ns) / 1e6 / n;
        // The draft without the chooser calls made only to measure it.
        figures.draftMs = totalMs - double(chooser.ns) / 1e6;
        // The chooser is subtracted twice on purpose: above as the extra measuring call, here as
        // the engine's own call. With a draftMs of 3000 over 150 picks, a pick takes 20 ms; less 8
        // for the chooser, 5 for the refresh and 3 for the values, 4 ms are left for the engine.
        // This assumes that the timed intervals do not overlap.
        figures.engineMs = figures.draftMs / n - figures.chooserMs - figures.refreshMs - figures.valuesMs;
    }
    // Stays true only if every team from 1 upwards is full; after the first team that is not, the
    // others are no longer asked.
    figures.full = true;
    for (int32_t team = 1; team <= rt::CLng(League().val(QStringLiteral("NumberTeams"))); ++team)
        figures.full = figures.full && DraftModule::IsTeamFull(team);
    // The broadcast is local to this function, so the raiser must let go of it before the return.
    SetAppEventRaiser(nullptr);
    return figures;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const BenchArguments args = BenchArguments::Parse(app.arguments(), 20);
    try {
        double recalcMs = 0;
        {
            // This league is closed at the end of the block, so the drafts below start from copies
            // of their own.
            MockLeague open(args);
            RosterBoardWindow& board = RosterBoard::CreateHidden();
            FullRecalculation recalculation(AppEvents(), QStringLiteral(TOLVERN_BIN_DIR));
            // One recalculation outside the measure, so the median covers repeated runs only.
            recalculation.Recalc(InflationModule::SumDraftedAmounts(&board.fg()));
            recalcMs = MedianMs(args.runs, [&] { recalculation.Recalc(InflationModule::SumDraftedAmounts(&board.fg())); });
        }
        PrintMeasure("full_recalculation", recalcMs, "ms");
        for (bool recalcMock : {false, true}) {
            MockLeague open(args);
            const DraftFigures f = mockDraft(recalcMock);
            const char* tag = recalcMock ? "recalc_on" : "recalc_off";
            // The temporary byte array lives until the end of the full statement, so constData
            // stays valid throughout the PrintMeasure call.
            auto line = [&](const char* what) { return QByteArray(tag) + '_' + what; };
            PrintMeasure(line("draft").constData(), f.draftMs, "ms");
            PrintMeasure(line("draft_to_recalculation").constData(), f.draftMs / recalcMs, "x");
            PrintMeasure(line("picks").constData(), f.picks, "picks");
            PrintMeasure(line("teams_full").constData(), f.full ? 1 : 0, "flag");
            PrintMeasure(line("chooser_per_pick").constData(), f.chooserMs, "ms");
            PrintMeasure(line("engine_pick_per_pick").constData(), f.engineMs, "ms");
            PrintMeasure(line("window_refresh_per_pick").constData(), f.refreshMs, "ms");
            PrintMeasure(line("value_refresh_per_pick").constData(), f.valuesMs, "ms");
            // Shows the first draft's figures before the second draft starts, even when the output
            // goes to a file.
            std::fflush(stdout);
        }
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}

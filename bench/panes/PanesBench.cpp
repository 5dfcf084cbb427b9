#include "bench/support/PickCandidates.h"
#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/AppEventRaiser.h"
#include "common/Edition.h"
#include "common/ProgramGlobals.h"
#include "draft/DraftModule.h"
#include "draft/engine/CurrentPick.h"
#include "draft/engine/DraftPicks.h"
#include "draft/engine/HeadlessRosterBoard.h"
#include "draft/engine/RosterBoardWindow.h"
#include "draft/engine/SlotFinder.h"
#include "league/LeagueInfo.h"
#include "panes/ListsPresenter.h"
#include "panes/SearchPresenter.h"
#include "panes/TiersPresenter.h"
#include "panes/Top100Presenter.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/AdvScoringWeights.h"
#include "players/ScoringParamterList.h"
#include "players/advScoringParameterList.h"
#include "shell/AppEventListener.h"
#include "valuation/engine/FullRecalculation.h"
#include "valuation/engine/InflationModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Hands the pick events to every registered pane, as the main window's broadcast does, and times
// the handlers alone.
class TimedBroadcast : public AppEventRaiser {
public:
    TimedBroadcast() { SetAppEventRaiser(this); }
    ~TimedBroadcast() override { SetAppEventRaiser(nullptr); }
    void BroadcastAppEvent(const void*, const QString& name, AppEventClass& record) override
    {
        QElapsedTimer clock;
        clock.start();
        for (AppEventListener* listener : AppEventListener::Registered()) {
            if (name == QLatin1String("PlayerDrafted"))
                listener->PlayerDraftedEvent(record);
            else if (name == QLatin1String("PlayerUnDrafted"))
                listener->PlayerUnDraftedEvent(record);
            else if (name == QLatin1String("RosterChange"))
                listener->RosterChangeEvent(record);
        }
        handlerNs += clock.nsecsElapsed();
    }
    qint64 handlerNs = 0;
};

template <class Work>
double medianMs(int runs, Work work)
{
    std::vector<double> times;
    QElapsedTimer clock;
    for (int i = 0; i < runs; ++i) {
        clock.restart();
        work();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void print(const char* name, double value, const char* unit)
{
    std::printf("%s: %.3f %s\n", name, value, unit);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString path;
    bool baseball = false;
    int runs = 20;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--league") && i + 1 < args.size())
            path = args[++i];
        else if (args[i] == QLatin1String("--baseball"))
            baseball = true;
        else
            path = args[i];
    }
    kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
    QTemporaryDir dir;
    gDataFolder = dir.path();
    gLeaguesFolder = dir.path();
    Edition::Set(baseball ? QStringLiteral("BB") : QStringLiteral("FB"), 2016);
    try {
        const QString source = !path.isEmpty() ? path
                                               : QStringLiteral(TOLVERN_BIN_DIR "/") +
                                                     (baseball ? QStringLiteral("custombdb.mdb") : QStringLiteral("customfdb.mdb"));
        const QString copy = dir.filePath(QFileInfo(source).fileName());
        if (!QFile::copy(source, copy)) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(source));
            return 1;
        }
        AppDefaults().setLeagueName(DraftModule::LeagueNameFromDbName(QFileInfo(copy).fileName()));
        gLeagueDb = db::Database::Open(copy);
        League().reload();
        ScoringList().reload();
        if (!baseball) {
            AdvScoringList().load(rt::CStr(League().val(QStringLiteral("fantasySystem"))));
            ScoringWeights().load();
        }
        gPlayerTypeCount = baseball ? 2 : 7;
        gStatPeriod = 0;
        PlayerModule::CreatePlayerTypeMap();
        for (int16_t t = 0; t < gPlayerTypeCount; ++t)
            PlayerModule::PlayerTable(t).ReadData(QString::number(t), 0);

        TimedBroadcast broadcast;
        RosterBoard::SetFactory([] { return std::make_unique<HeadlessRosterBoard>(); });
        RosterBoardWindow& board = RosterBoard::CreateHidden();
        FullRecalculation recalculation(broadcast, QStringLiteral(TOLVERN_BIN_DIR));
        recalculation.Recalc(InflationModule::SumDraftedAmounts(&board.fg()));
        const double recalcMs =
            medianMs(runs, [&] { recalculation.Recalc(InflationModule::SumDraftedAmounts(&board.fg())); });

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
        const double fillMs = medianMs(runs, [&] { top100.Redraw_FgRight(); });

        const std::vector<PickCandidate> pool = PickCandidates();
        std::vector<double> pickMs;
        for (size_t next = 0; pickMs.size() < size_t(runs) && next < pool.size(); ++next) {
            const PickCandidate& c = pool[next];
            const int16_t team = DraftModule::GetCurrentTeamNumber();
            QString slot;
            int32_t lastOpen = 0;
            bool usedFlex = false;
            const int16_t row = DraftModule::FindOpenRosterRow(c.playerId, team, c.position, slot, false, lastOpen, usedFlex);
            if (team < 1 || row < 0)
                continue;
            broadcast.handlerNs = 0;
            DraftModule::DraftPlayer(nullptr, row, team, slot, c.playerId, -1, -1, false, QString());
            DraftModule::UndraftPlayer(nullptr, c.playerId);
            pickMs.push_back(double(broadcast.handlerNs) / 1e6);
        }
        std::sort(pickMs.begin(), pickMs.end());
        const double pickAndUndoMs = pickMs.empty() ? 0 : pickMs[pickMs.size() / 2];

        int key = 0;
        const double keystrokeMs =
            medianMs(runs, [&] { search.SetSearchText(++key % 2 ? QStringLiteral("q") : QStringLiteral("qb")); });

        print("full_recalculation", recalcMs, "ms");
        print("top100_fill", fillMs, "ms");
        print("pick_and_undo_all_panes", pickAndUndoMs, "ms");
        print("search_keystroke", keystrokeMs, "ms");
        print("fill_to_recalculation", fillMs / recalcMs, "x");
        print("pick_to_recalculation", pickAndUndoMs / recalcMs, "x");
        print("keystroke_to_recalculation", keystrokeMs / recalcMs, "x");
        RosterBoard::Unload();
        RosterBoard::SetFactory({});
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    for (auto& table : gPlayerTables)
        table.reset();
    gLeagueDb.reset();
    return 0;
}

#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/MemorySettingsStore.h"
#include "common/ProgramGlobals.h"
#include "common/SettingsStore.h"
#include "draft/DraftModule.h"
#include "draft/engine/RosterBoardWindow.h"
#include "draft/engine/TeamBudgets.h"
#include "draft/engine/TeamSlots.h"
#include "league/LeagueInfo.h"
#include "mockdraft/BestPlayerChooser.h"
#include "mockdraft/MockDraftPresenter.h"
#include "mockdraft/PositionCaps.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/AdvScoringWeights.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "players/ScoringParamterList.h"
#include "players/advScoringParameterList.h"
#include "shell/AppEventBroadcast.h"
#include "shell/AppEventListener.h"
#include "draft/engine/CurrentPick.h"
#include "valuation/engine/FullRecalculation.h"
#include "valuation/engine/InflationModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

void print(const char* name, double value, const char* unit)
{
    std::printf("%s: %.3f %s\n", name, value, unit);
}

// Opens a fresh copy of the league in the folder, its player tables read and no board open.
void openLeague(const QTemporaryDir& dir, const QString& source, bool baseball, int copy)
{
    RosterBoard::Unload();
    for (auto& table : gPlayerTables)
        table.reset();
    gLeagueDb.reset();
    const QString league = QStringLiteral("Mock%1").arg(copy);
    const QString file = dir.filePath(league + QStringLiteral(".mdb"));
    if (!QFile::copy(source, file))
        rt::Raise(rt::errFileNotFound, QStringLiteral("cannot copy ") + source);
    AppDefaults().setLeagueName(league);
    gLeagueDb = db::Database::Open(file);
    gRosterListCount = -1;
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
}

// Time spent between two points of every pick: the window's refresh runs between the first and
// the last listener of "PlayerDrafted".
struct Clock {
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
        refresh_.ns += refresh_.timer.nsecsElapsed();
        // The chooser once more on the state the next pick meets: its cost, measured apart.
        chooser_.timer.restart();
        StrategyBoxes boxes{QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("35")};
        PositionCaps caps;
        BestPlayerChooser::ChooseBestPlayer(std::max<int32_t>(DraftModule::GetCurrentTeamNumber(), 1),
                                            QStringLiteral("ADP"), ChooserOptions{}, boxes,
                                            DraftModule::GetPositionCounts(), caps);
        chooser_.ns += chooser_.timer.nsecsElapsed();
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
    double chooserMs = 0, engineMs = 0, refreshMs = 0, valuesMs = 0;
};

DraftFigures mockDraft(bool recalcMock)
{
    RosterBoardWindow& board = RosterBoard::CreateHidden();
    board.SaveTeams();
    FullRecalculation recalculation(AppEvents(), QStringLiteral(TOLVERN_BIN_DIR));
    recalculation.Recalc(InflationModule::SumDraftedAmounts(&board.fg()));
    Clock values;
    AppEventBroadcast broadcast(nullptr, [&](int16_t playerType) {
        values.timer.restart();
        recalculation.CalcVamRoster(playerType, recalcMock, InflationModule::SumDraftedAmounts(&board.fg()));
        values.ns += values.timer.nsecsElapsed();
    });
    SetAppEventRaiser(&broadcast);
    Clock refresh;
    Clock chooser;
    DraftFigures figures;
    {
        RefreshStart start(refresh);
        MockDraftPresenter window;
        RefreshEnd end(refresh, chooser);
        window.Load();
        window.CheckBoxChanged(MockDraftPresenter::askMe, 0);
        QElapsedTimer clock;
        clock.start();
        window.StartStop();
        const double totalMs = double(clock.nsecsElapsed()) / 1e6;
        figures.picks = end.picks;
        const double n = std::max(end.picks, 1);
        figures.chooserMs = double(chooser.ns) / 1e6 / n;
        figures.refreshMs = double(refresh.ns) / 1e6 / n;
        figures.valuesMs = double(values.ns) / 1e6 / n;
        // The draft without the chooser calls made only to measure it.
        figures.draftMs = totalMs - double(chooser.ns) / 1e6;
        figures.engineMs = figures.draftMs / n - figures.chooserMs - figures.refreshMs - figures.valuesMs;
    }
    figures.full = true;
    for (int32_t team = 1; team <= rt::CLng(League().val(QStringLiteral("NumberTeams"))); ++team)
        figures.full = figures.full && DraftModule::IsTeamFull(team);
    SetAppEventRaiser(nullptr);
    return figures;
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
    MemorySettingsStore settings;
    SetSettingsStore(&settings);
    try {
        if (path.isEmpty())
            path = QStringLiteral(TOLVERN_BIN_DIR "/") +
                   (baseball ? QStringLiteral("custombdb.mdb") : QStringLiteral("customfdb.mdb"));
        Edition::Set(baseball ? QStringLiteral("BB") : QStringLiteral("FB"), 2016);
        openLeague(dir, path, baseball, 0);
        double recalcMs = 0;
        {
            RosterBoardWindow& board = RosterBoard::CreateHidden();
            FullRecalculation recalculation(AppEvents(), QStringLiteral(TOLVERN_BIN_DIR));
            recalculation.Recalc(InflationModule::SumDraftedAmounts(&board.fg()));
            std::vector<double> times;
            QElapsedTimer clock;
            for (int i = 0; i < runs; ++i) {
                clock.restart();
                recalculation.Recalc(InflationModule::SumDraftedAmounts(&board.fg()));
                times.push_back(double(clock.nsecsElapsed()) / 1e6);
            }
            std::sort(times.begin(), times.end());
            recalcMs = times[times.size() / 2];
        }
        print("full_recalculation", recalcMs, "ms");
        int copy = 1;
        for (bool recalcMock : {false, true}) {
            openLeague(dir, path, baseball, copy++);
            const DraftFigures f = mockDraft(recalcMock);
            const char* tag = recalcMock ? "recalc_on" : "recalc_off";
            auto line = [&](const char* what) { return QByteArray(tag) + '_' + what; };
            print(line("draft").constData(), f.draftMs, "ms");
            print(line("draft_to_recalculation").constData(), f.draftMs / recalcMs, "x");
            print(line("picks").constData(), f.picks, "picks");
            print(line("teams_full").constData(), f.full ? 1 : 0, "flag");
            print(line("chooser_per_pick").constData(), f.chooserMs, "ms");
            print(line("engine_pick_per_pick").constData(), f.engineMs, "ms");
            print(line("window_refresh_per_pick").constData(), f.refreshMs, "ms");
            print(line("value_refresh_per_pick").constData(), f.valuesMs, "ms");
            std::fflush(stdout);
        }
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    RosterBoard::Unload();
    for (auto& table : gPlayerTables)
        table.reset();
    gLeagueDb.reset();
    SetSettingsStore(nullptr);
    return 0;
}

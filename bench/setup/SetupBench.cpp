#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/AppEventRaiser.h"
#include "common/Edition.h"
#include "common/MessageService.h"
#include "common/ProgramGlobals.h"
#include "common/Shared.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/AdvScoringWeights.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "players/ScoringParamterList.h"
#include "players/advScoringParameterList.h"
#include "setup/BBSetupPresenter.h"
#include "setup/SetupPresenter.h"
#include "valuation/engine/FullRecalculation.h"
#include "valuation/engine/InflationModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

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

void readTables()
{
    PlayerModule::CreatePlayerTypeMap();
    for (int16_t t = 0; t < gPlayerTypeCount; ++t)
        PlayerModule::PlayerTable(t).ReadData(QString::number(t), 0);
}

// The median time of the runs, in milliseconds: other work on the machine lengthens single runs.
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
    int runs = 10;
    bool baseball = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--baseball"))
            baseball = true;
    }
    const QString demo = baseball ? QStringLiteral("custombdb.mdb") : QStringLiteral("customfdb.mdb");
    kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
    QTemporaryDir dir;
    gDataFolder = dir.path();
    gLeaguesFolder = dir.path();
    YesToEverything messages;
    SetMessageService(&messages);
    try {
        for (const QString& file : {demo, QStringLiteral("shareddb.mdb")}) {
            if (!QFile::copy(QStringLiteral(TOLVERN_BIN_DIR "/") + file, dir.filePath(file))) {
                std::fprintf(stderr, "the shipped demo league is not built\n");
                return 1;
            }
        }
        Edition::Set(baseball ? QStringLiteral("BB") : QStringLiteral("FB"), 2016);
        AppDefaults().setLeagueName(QStringLiteral("Quorvantel"));
        gLeagueDb = db::Database::Open(dir.filePath(demo));
        gSharedDb = db::Database::Open(dir.filePath(QStringLiteral("shareddb.mdb")));
        League().reload();
        ScoringList().reload();
        if (!baseball) {
            AdvScoringList().load(rt::CStr(League().val(QStringLiteral("fantasySystem"))));
            ScoringWeights().load();
        }
        gPlayerTypeCount = baseball ? 2 : 7;
        gStatPeriod = 0;
        readTables();

        FullRecalculation recalculation(AppEvents(), QStringLiteral(TOLVERN_BIN_DIR));
        recalculation.Recalc({});
        const double recalcMs = medianMs(runs, [&] { recalculation.Recalc({}); });
        const double reloadMs = medianMs(runs, [] { League().reload(); });

        SetupServices services;
        services.programFolder = QStringLiteral(TOLVERN_BIN_DIR);
        services.loadPlayers = readTables;
        services.recalculate = [&] { recalculation.Recalc({}); };
        // A starter count that flips between two values: every save resets the draft.
        int flip = 0;
        auto refused = [] { throw rt::Error(0, QStringLiteral("the save was refused"), QStringLiteral("setup-bench")); };
        double loadMs = 0;
        double saveMs = 0;
        if (baseball) {
            BBSetupPresenter setup(services);
            setup.Load();
            loadMs = medianMs(runs, [&] { setup.Load(); });
            setup.Activate();
            saveMs = medianMs(runs, [&] {
                setup.txtPosition_Change(0, QString::number(1 + (flip++ % 2)));
                if (!setup.Save() || setup.Dirty())
                    refused();
            });
        } else {
            SetupPresenter setup(services);
            setup.Load();
            loadMs = medianMs(runs, [&] { setup.Load(); });
            setup.Activate();
            saveMs = medianMs(runs, [&] {
                setup.txtPosition_Change(0, QString::number(1 + (flip++ % 2)));
                int16_t cancel = 0;
                setup.SaveWithChecks(cancel);
                if (cancel != 0 || setup.Dirty())
                    refused();
            });
        }

        print("league_reload", reloadMs, "ms");
        print("setup_load", loadMs, "ms");
        print("full_recalculation", recalcMs, "ms");
        print("resetting_save", saveMs, "ms");
        print("setup_load_to_league_reload", loadMs / reloadMs, "x (goal 2)");
        print("resetting_save_to_recalculation", saveMs / recalcMs, "x (goal 1.5)");
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    SetMessageService(nullptr);
    for (auto& table : gPlayerTables)
        table.reset();
    gLeagueDb.reset();
    gSharedDb.reset();
    return 0;
}

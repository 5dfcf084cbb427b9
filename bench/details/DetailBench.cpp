#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/AppEventRaiser.h"
#include "common/Edition.h"
#include "common/ProgramGlobals.h"
#include "details/topProjCtl.h"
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
#include "valuation/engine/FullRecalculation.h"
#include "valuation/engine/InflationModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int selections = 100;

void print(const char* name, double value, const char* unit)
{
    std::printf("%s: %.3f %s\n", name, value, unit);
}

// The median of the runs, in milliseconds.
double medianMs(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString path;
    int runs = 10;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else
            path = args[i];
    }
    kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
    QTemporaryDir dir;
    gDataFolder = dir.path();
    try {
        const QString league = dir.filePath(QStringLiteral("league.mdb"));
        const QString source = path.isEmpty() ? QStringLiteral(TOLVERN_BIN_DIR "/customfdb.mdb") : path;
        const QString shared = dir.filePath(QStringLiteral("shareddb.mdb"));
        if (!QFile::copy(source, league) || !QFile::copy(QStringLiteral(TOLVERN_BIN_DIR "/shareddb.mdb"), shared)) {
            std::fprintf(stderr, "the league or the shipped shared database cannot be copied\n");
            return 1;
        }
        Edition::Set(QStringLiteral("FB"), 2016);
        gLeagueDb = db::Database::Open(league);
        gSharedDb = db::Database::Open(shared);
        League().reload();
        ScoringList().reload();
        AdvScoringList().load(rt::CStr(League().val(QStringLiteral("fantasySystem"))));
        ScoringWeights().load();
        gPlayerTypeCount = 7;
        gStatPeriod = 0;
        PlayerModule::CreatePlayerTypeMap();
        for (int16_t t = 0; t < gPlayerTypeCount; ++t)
            PlayerModule::PlayerTable(t).ReadData(QString::number(t), 0);

        FullRecalculation recalculation(AppEvents(), QStringLiteral(TOLVERN_BIN_DIR));
        recalculation.Recalc({});
        const double recalcMs = medianMs(runs, [&] { recalculation.Recalc({}); });

        topProjCtl host;
        host.Setup(0);
        const int32_t quarterbacks = PlayerModule::PlayerTable(0).rows();
        int32_t row = 0;
        const double selectMs = medianMs(runs, [&] {
            for (int i = 0; i < selections; ++i) {
                row = row % quarterbacks + 1;
                host.ChangePlayer(0, row);
            }
        });

        print("quarterbacks", quarterbacks, "rows");
        print("full_recalc", recalcMs, "ms");
        print("selections_100", selectMs, "ms");
        print("selections_ratio", selectMs / recalcMs, "x");
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    return 0;
}

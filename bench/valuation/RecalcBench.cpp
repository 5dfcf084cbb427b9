#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ProgramGlobals.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/AdvScoringWeights.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonCalcs.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "players/ScoringParamterList.h"
#include "players/advScoringParameterList.h"
#include "common/AppEventRaiser.h"
#include "valuation/engine/FullRecalculation.h"
#include "valuation/engine/InflationModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

void readTables()
{
    PlayerModule::CreatePlayerTypeMap();
    for (int16_t t = 0; t < gPlayerTypeCount; ++t)
        PlayerModule::PlayerTable(t).ReadData(QString::number(t), 0);
}

// The players with their projections as the database layer hands them out, every value in its
// stored type: the floor under any load of the player tables.
void bareRead()
{
    const QString& s = Edition::SportCode();
    db::Recordset rs = gLeagueDb->OpenRecordset(QStringLiteral("select * from %1Players p left join %1Projections j "
                                                               "on j.playerId = p.playerId")
                                                    .arg(s));
    for (; !rs.Eof(); rs.MoveNext()) {
        for (int k = 0; k < rs.FieldCount(); ++k)
            rs[k];
    }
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

// The league's value column: FP in a points league and always in football, else Simple.
QString valueColumnKey()
{
    const bool points = rt::CStr(League().val(QStringLiteral("fantasySystem"))) == QLatin1String("fantasy");
    return !Edition::IsBaseball() || points ? QStringLiteral("FP") : QStringLiteral("Simple");
}

// Rows of InSeasonCalcs whose value column differs from the player's value in memory.
int32_t storedMismatches(const QString& key)
{
    int32_t mismatches = 0;
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        PlayerS& table = PlayerModule::PlayerTable(t);
        const int32_t column = table.ColIndex(key);
        for (int32_t record = 0; record < table.rows(); ++record) {
            db::Recordset rs = gLeagueDb->OpenRecordset(
                QStringLiteral("select %1 from InSeasonCalcs where playerId = ?").arg(key), {table.GetPlayerId(record)});
            if (rs.Eof()) {
                ++mismatches;
                continue;
            }
            // A value that never moved from 0 is never written; the next load reads it as 0.
            const rt::Variant stored = rs[0];
            const double storedValue = stored.isNull() ? 0.0 : rt::CDbl(stored);
            // Values that moved less than the save threshold stay as last stored.
            if (std::abs(storedValue - table.NumberRawRow(record, column)) > 0.0099)
                ++mismatches;
            rs.Close();
        }
    }
    return mismatches;
}

// A league database of the baseball edition holds its sport's league parameters.
bool baseballLeague(const QString& path)
{
    return db::Database::Open(path, false, true)->TableNames().contains(QStringLiteral("BBLeagueParameters"));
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
    try {
        if (path.isEmpty()) {
            const QString demo = baseball ? QStringLiteral("custombdb.mdb") : QStringLiteral("customfdb.mdb");
            path = dir.filePath(demo);
            if (!QFile::copy(QStringLiteral(TOLVERN_BIN_DIR "/") + demo, path)) {
                std::fprintf(stderr, "the shipped demo league is not built\n");
                return 1;
            }
        } else {
            baseball = baseballLeague(path);
        }
        Edition::Set(baseball ? QStringLiteral("BB") : QStringLiteral("FB"), 2016);
        gLeagueDb = db::Database::Open(path);
        League().reload();
        ScoringList().reload();
        if (!baseball) {
            AdvScoringList().load(rt::CStr(League().val(QStringLiteral("fantasySystem"))));
            ScoringWeights().load();
        }
        gPlayerTypeCount = baseball ? 2 : 7;
        gStatPeriod = 0;

        bareRead();
        const double bareMs = medianMs(runs, bareRead);
        readTables();
        const double loadMs = medianMs(runs, readTables);

        FullRecalculation recalculation(AppEvents(), QStringLiteral(TOLVERN_BIN_DIR));
        recalculation.Recalc({});
        const double recalcMs = medianMs(runs, [&] { recalculation.Recalc({}); });
        // The refresh after a pick while the recalculate-during-draft setting is off.
        const double pickMs = medianMs(runs, [&] { recalculation.CalcVamRoster(0, false, {}); });
        // The refresh leaves the values of the last allocation: one more recalculation stores them.
        recalculation.Recalc({});

        int32_t players = 0;
        for (int16_t t = 0; t < gPlayerTypeCount; ++t)
            players += PlayerModule::PlayerTable(t).rows();
        print("players", players, "rows");
        print("bare_read", bareMs, "ms");
        print("load", loadMs, "ms");
        print("full_recalculation", recalcMs, "ms");
        print("per_pick_refresh", pickMs, "ms");
        print("load_to_bare_read", loadMs / bareMs, "x");
        print("recalculation_to_bare_read", recalcMs / bareMs, "x");
        print("per_pick_refresh_to_recalculation", pickMs / recalcMs, "x");
        std::fflush(stdout);
        for (int16_t t = 0; t < gPlayerTypeCount; ++t)
            InSeasonCalcs::SaveCalcChanges(PlayerModule::PlayerTable(t));
        const QString key = valueColumnKey();
        const QByteArray line = "stored_" + key.toLower().toLatin1() + "_mismatches";
        print(line.constData(), storedMismatches(key), "rows");
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    for (auto& table : gPlayerTables)
        table.reset();
    gLeagueDb.reset();
    return 0;
}

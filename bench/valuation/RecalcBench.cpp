#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ProgramGlobals.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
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
#include "valuation/engine/AppEventRaiser.h"
#include "valuation/engine/FullRecalculation.h"
#include "valuation/engine/InflationModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

namespace {

class NoEvents : public AppEventRaiser {
public:
    void RaiseEvent(const QString&) override {}
};

constexpr int16_t footballTypes = 7;

void readTables()
{
    PlayerModule::CreatePlayerTypeMap();
    for (int16_t t = 0; t < footballTypes; ++t)
        PlayerModule::PlayerTable(t).ReadData(QString::number(t), 0);
}

void print(const char* name, double value, const char* unit)
{
    std::printf("%s: %.3f %s\n", name, value, unit);
}

// Rows of InSeasonCalcs whose FP differs from the player's points in memory.
int32_t storedMismatches()
{
    int32_t mismatches = 0;
    for (int16_t t = 0; t < footballTypes; ++t) {
        PlayerS& table = PlayerModule::PlayerTable(t);
        InSeasonModule::SetColumnIndexes(table, 0);
        const int32_t fp = gColumnIndexes.FP;
        for (int32_t record = 0; record < table.rows(); ++record) {
            db::Recordset rs = gLeagueDb->OpenRecordset(QStringLiteral("select FP from InSeasonCalcs where playerId = ?"),
                                                        {table.GetPlayerId(record)});
            if (rs.Eof()) {
                ++mismatches;
                continue;
            }
            // A value that never moved from 0 is never written; the next load reads it as 0.
            const rt::Variant stored = rs[0];
            const double storedFp = stored.isNull() ? 0.0 : rt::CDbl(stored);
            // Values that moved less than the save threshold stay as last stored.
            if (std::abs(storedFp - table.NumberRawRow(record, fp)) > 0.0099)
                ++mismatches;
            rs.Close();
        }
    }
    return mismatches;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString path;
    int runs = 20;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else
            path = args[i];
    }
    kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
    Edition::Set(QStringLiteral("FB"), 2016);
    QTemporaryDir dir;
    gDataFolder = dir.path();
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("customfdb.mdb"));
        if (!QFile::copy(QStringLiteral(TOLVERN_BIN_DIR "/customfdb.mdb"), path)) {
            std::fprintf(stderr, "the shipped demo league is not built\n");
            return 1;
        }
    }
    try {
        gLeagueDb = db::Database::Open(path);
        League().reload();
        ScoringList().reload();
        AdvScoringList().load(rt::CStr(League().val(QStringLiteral("fantasySystem"))));
        ScoringWeights().load();
        gPlayerTypeCount = footballTypes;
        gStatPeriod = 0;

        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < runs; ++i)
            readTables();
        const double readMs = double(clock.nsecsElapsed()) / 1e6 / runs;

        NoEvents events;
        FullRecalculation recalculation(events);
        recalculation.Recalc({});
        clock.restart();
        for (int i = 0; i < runs; ++i)
            recalculation.Recalc({});
        const double recalcMs = double(clock.nsecsElapsed()) / 1e6 / runs;

        int32_t players = 0;
        for (int16_t t = 0; t < footballTypes; ++t)
            players += PlayerModule::PlayerTable(t).rows();
        print("players", players, "rows");
        print("read_tables", readMs, "ms");
        print("full_recalculation", recalcMs, "ms");
        print("recalculation_to_read_ratio", recalcMs / readMs, "x");
        std::fflush(stdout);
        for (int16_t t = 0; t < footballTypes; ++t)
            InSeasonCalcs::SaveCalcChanges(PlayerModule::PlayerTable(t));
        print("stored_fp_mismatches", storedMismatches(), "rows");
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    for (auto& table : gPlayerTables)
        table.reset();
    gLeagueDb.reset();
    return 0;
}

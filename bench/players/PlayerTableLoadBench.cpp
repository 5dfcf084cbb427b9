#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ProgramGlobals.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Every player table of the shipped football demo league, loaded as start-up loads them.
void BM_LoadFootballPlayerTables(benchmark::State& state)
{
    kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
    Edition::Set(QStringLiteral("FB"), 2016);
    QTemporaryDir dir;
    gDataFolder = dir.path();
    const QString copy = dir.filePath(QStringLiteral("customfdb.mdb"));
    if (!QFile::copy(QStringLiteral(TOLVERN_BIN_DIR "/customfdb.mdb"), copy)) {
        state.SkipWithError("the shipped databases are not built");
        return;
    }
    gLeagueDb = db::Database::Open(copy);
    League().reload();
    int64_t players = 0;
    for (auto _ : state) {
        PlayerModule::CreatePlayerTypeMap();
        for (int type = 0; type < 7; ++type) {
            auto table = std::make_unique<PlayerS>();
            table->ReadData(QString::number(type), 0);
            players += table->rows();
            benchmark::DoNotOptimize(table->cols());
        }
    }
    state.counters["players"] = benchmark::Counter(double(players), benchmark::Counter::kAvgIterations);
    gLeagueDb.reset();
}
BENCHMARK(BM_LoadFootballPlayerTables)->Unit(benchmark::kMillisecond);

}  // namespace

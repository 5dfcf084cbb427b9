/*
 * Times reading the seven player tables from the league database. The league is opened once
 * outside the timed loop; each iteration rebuilds the type map and reads into new tables, so none
 * gains from one already filled.
 */
#include "bench/support/BenchLeague.h"
#include "platform/runtime/Error.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Every player table of the shipped football demo league, loaded as start-up loads them.
void BM_LoadFootballPlayerTables(benchmark::State& state)
{
    std::unique_ptr<BenchLeague> league;
    try {
        league = std::make_unique<BenchLeague>(BenchArguments{});
    } catch (const rt::Error& e) {
        // Reports a league that cannot be opened as a skipped benchmark; an exception leaving this
        // function would end the whole program.
        state.SkipWithError(e.what());
        return;
    }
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
    // The sum over all iterations is divided by their number: 3 iterations with 2400 rows in total
    // show 800.
    state.counters["players"] = benchmark::Counter(double(players), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadFootballPlayerTables)->Unit(benchmark::kMillisecond);

}  // namespace

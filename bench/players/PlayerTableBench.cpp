#include "collections/DicComponent.h"
#include "platform/runtime/Convert.h"
#include "players/PlayerS.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>

namespace {

constexpr int32_t players = 800;
constexpr int32_t numericColumns = 120;
constexpr int32_t textColumns = 20;

// A table the size of a large football player type: an id, numeric statistics as the loader reads
// them (doubles) and a few text columns.
std::unique_ptr<PlayerS> makeTable()
{
    static const bool folderSet = (kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR)), true);
    (void)folderSet;
    auto table = std::make_unique<PlayerS>();
    table->BeginLoad(QStringLiteral("2"));
    ColumnInfo id;
    id.setFieldName(QStringLiteral("playerId"));
    id.setColKey(QStringLiteral("playerId"));
    table->AddColumn(id);
    for (int32_t c = 0; c < numericColumns; ++c) {
        ColumnInfo info;
        info.setFieldName(QStringLiteral("S%1").arg(c));
        info.setColKey(info.fieldName());
        info.setFormat(QStringLiteral("#.0"));
        table->AddColumn(info);
    }
    for (int32_t c = 0; c < textColumns; ++c) {
        ColumnInfo info;
        info.setFieldName(QStringLiteral("T%1").arg(c));
        info.setColKey(info.fieldName());
        table->AddColumn(info);
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(0, 400);
    for (int32_t p = 0; p < players; ++p) {
        const int32_t record = table->AddRecord(1000 + p);
        table->StoreReadValue(record, 0, 1000 + p);
        for (int32_t c = 1; c <= numericColumns; ++c)
            table->StoreReadValue(record, c, rt::Round(value(random), 1));
        for (int32_t c = numericColumns + 1; c < table->cols(); ++c)
            table->StoreReadValue(record, c, QStringLiteral("text %1").arg(p));
    }
    return table;
}

// The valuation writes its results as text; a write drops the cell's numeric reading.
void writeAsText(PlayerS& table)
{
    for (int32_t r = 0; r < table.rows(); ++r) {
        for (int32_t c = 1; c <= numericColumns; ++c)
            table.SetTextMatrixRawRow(r, c, rt::NumberText(table.NumberRawRow(r, c) + 0.5));
    }
}

// One sort of all records from a shuffled order, as a first sort under a new key does.
void BM_SortShuffledRecords(benchmark::State& state)
{
    auto table = makeTable();
    IndexVector shuffled(players);
    for (int32_t r = 0; r < players; ++r)
        shuffled[r] = r;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(11));
    for (auto _ : state) {
        state.PauseTiming();
        IndexVector records = shuffled;
        state.ResumeTiming();
        table->SortByFieldUsingVector(17, records, false);
        benchmark::DoNotOptimize(records.data());
    }
}
BENCHMARK(BM_SortShuffledRecords)->Unit(benchmark::kMicrosecond);

// The same key again: the cached order is already right.
void BM_SortByFieldCached(benchmark::State& state)
{
    auto table = makeTable();
    table->SortByField(17, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(table->SortByField(17, false));
}
BENCHMARK(BM_SortByFieldCached)->Unit(benchmark::kMicrosecond);

// The sum of every numeric cell, read as the valuation reads them.
double sumNumbers(const PlayerS& table)
{
    double sum = 0;
    for (int32_t r = 0; r < table.rows(); ++r) {
        for (int32_t c = 1; c <= numericColumns; ++c)
            sum += table.NumberRawRow(r, c);
    }
    return sum;
}

// Every numeric cell once, right after the valuation wrote them all as text (readings cold).
void BM_ReadNumbersAfterWrite(benchmark::State& state)
{
    auto table = makeTable();
    for (auto _ : state) {
        state.PauseTiming();
        writeAsText(*table);
        state.ResumeTiming();
        benchmark::DoNotOptimize(sumNumbers(*table));
    }
    state.SetItemsProcessed(state.iterations() * players * numericColumns);
}
BENCHMARK(BM_ReadNumbersAfterWrite)->Unit(benchmark::kMicrosecond);

// Every numeric cell once more, readings cached.
void BM_ReadNumbersCached(benchmark::State& state)
{
    auto table = makeTable();
    writeAsText(*table);
    for (auto _ : state) {
        benchmark::DoNotOptimize(sumNumbers(*table));
    }
    state.SetItemsProcessed(state.iterations() * players * numericColumns);
}
BENCHMARK(BM_ReadNumbersCached)->Unit(benchmark::kMicrosecond);

// For comparison: converting each cell's text as the valuation would without the readings.
void BM_ReadNumbersByConversion(benchmark::State& state)
{
    auto table = makeTable();
    writeAsText(*table);
    for (auto _ : state) {
        double sum = 0;
        for (int32_t r = 0; r < table->rows(); ++r) {
            for (int32_t c = 1; c <= numericColumns; ++c)
                sum += rt::CDbl(rt::Variant(table->TextMatrixRawRow(r, c)));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * players * numericColumns);
}
BENCHMARK(BM_ReadNumbersByConversion)->Unit(benchmark::kMicrosecond);

}  // namespace

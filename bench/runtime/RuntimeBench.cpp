/*
 * Micro-benchmarks for four runtime operations: text to number, number to formatted text, number
 * to plain text, and collection lookup by key. The inputs are prepared before the timed loop, and
 * each iteration walks through all of them, so the items-processed figure gives a rate per single
 * operation.
 */
#include "platform/runtime/Collection.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

#include <QStringList>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Cell texts as the player tables hold them after a write.
std::vector<rt::Variant> cellTexts()
{
    std::vector<rt::Variant> cells;
    for (int i = 0; i < 1000; ++i)
        cells.emplace_back(rt::NumberText(i * 1.37 - 200));
    return cells;
}

std::vector<double> values()
{
    std::vector<double> v;
    // The added reciprocal gives the numbers long fractions: i = 0 yields -199.666..., where the
    // plain sequence would give -200. The conversions to text therefore have many digits to deal
    // with.
    for (int i = 0; i < 1000; ++i)
        v.push_back(i * 1.37 - 200 + 1.0 / (i + 3));
    return v;
}

void CDblOfCellText(benchmark::State& state)
{
    const std::vector<rt::Variant> cells = cellTexts();
    for (auto _ : state)
        for (const rt::Variant& cell : cells)
            benchmark::DoNotOptimize(rt::CDbl(cell));
    state.SetItemsProcessed(state.iterations() * int64_t(cells.size()));
}
BENCHMARK(CDblOfCellText);

void FormatTwoPlaces(benchmark::State& state)
{
    const std::vector<double> v = values();
    for (auto _ : state)
        for (double x : v)
            benchmark::DoNotOptimize(rt::Format(x, u"#.##"));
    state.SetItemsProcessed(state.iterations() * int64_t(v.size()));
}
BENCHMARK(FormatTwoPlaces);

void CStrOfDouble(benchmark::State& state)
{
    const std::vector<double> v = values();
    for (auto _ : state)
        for (double x : v)
            benchmark::DoNotOptimize(rt::CStr(x));
    state.SetItemsProcessed(state.iterations() * int64_t(v.size()));
}
BENCHMARK(CStrOfDouble);

void CollectionItemByKey(benchmark::State& state)
{
    rt::Collection params;
    QStringList keys;
    for (int i = 0; i < 200; ++i) {
        // The strings used for adding are kept for the lookups, so each timed lookup asks for a
        // key that was added, from parameter0 to parameter199.
        keys << QStringLiteral("parameter%1").arg(i);
        params.Add(i, keys.back());
    }
    for (auto _ : state)
        for (const QString& key : keys)
            benchmark::DoNotOptimize(params.Item(key));
    state.SetItemsProcessed(state.iterations() * keys.size());
}
BENCHMARK(CollectionItemByKey);

}  // namespace

// FastDic as the program reaches it (through its handle on the loaded component) beside QHash and
// std::unordered_map, on the same text keys: many small dictionaries and one large one.
#include "collections/DicComponent.h"
#include "collections/FastDicPtr.h"

#include <benchmark/benchmark.h>

#include <QHash>

#include <unordered_map>
#include <vector>

namespace {

struct Key {
    QString text;
    rt::Variant variant;
};

// Keys shaped like the program's: position codes with a number, already in upper case so that every
// container sees the same distinct keys.
std::vector<Key> MakeKeys(int count)
{
    static const char* const positions[] = {"QB", "RB", "WR", "TE", "K", "D", "DL", "LB", "DB", "UF"};
    std::vector<Key> keys;
    keys.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const QString text = QStringLiteral("%1.%2").arg(QLatin1StringView(positions[i % 10])).arg(i);
        keys.push_back({text, rt::Variant(text)});
    }
    return keys;
}

struct FastDicSide {
    using Container = kv::FastDicPtr;
    static Container Make()
    {
        static const bool folderSet = (kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR)), true);
        (void)folderSet;
        return kv::FastDicPtr::Create();
    }
    static void Insert(Container& c, const Key& k, const rt::Variant& v) { c.Add(k.variant, v); }
    static rt::Variant Find(const Container& c, const Key& k) { return c.Item(k.variant); }
    static int64_t Walk(const Container& c)
    {
        int64_t sum = 0;
        for (const rt::Variant& v : c)
            sum += v.integerValue();
        return sum;
    }
    static void Clear(Container& c) { c.RemoveAll(); }
};

struct QHashSide {
    using Container = QHash<QString, rt::Variant>;
    static Container Make() { return {}; }
    static void Insert(Container& c, const Key& k, const rt::Variant& v) { c.insert(k.text, v); }
    static rt::Variant Find(const Container& c, const Key& k) { return c.value(k.text); }
    static int64_t Walk(const Container& c)
    {
        int64_t sum = 0;
        for (const rt::Variant& v : c)
            sum += v.integerValue();
        return sum;
    }
    static void Clear(Container& c) { c.clear(); }
};

// QHash given the keys as they come, folding each one to upper case first: the case rule work that
// FastDic does in text mode. QHashSide is given keys already in upper case and does none.
struct QHashFoldingSide {
    using Container = QHash<QString, rt::Variant>;
    static Container Make() { return {}; }
    static void Insert(Container& c, const Key& k, const rt::Variant& v) { c.insert(k.text.toUpper(), v); }
    static rt::Variant Find(const Container& c, const Key& k) { return c.value(k.text.toUpper()); }
    static int64_t Walk(const Container& c) { return QHashSide::Walk(c); }
    static void Clear(Container& c) { c.clear(); }
};

struct UnorderedMapSide {
    using Container = std::unordered_map<QString, rt::Variant>;
    static Container Make() { return {}; }
    static void Insert(Container& c, const Key& k, const rt::Variant& v) { c.insert_or_assign(k.text, v); }
    static rt::Variant Find(const Container& c, const Key& k) { return c.find(k.text)->second; }
    static int64_t Walk(const Container& c)
    {
        int64_t sum = 0;
        for (const auto& [key, v] : c)
            sum += v.integerValue();
        return sum;
    }
    static void Clear(Container& c) { c.clear(); }
};

// range(0) dictionaries of range(1) keys each; dictionary d holds keys d*keys .. d*keys+keys-1.
struct Shape {
    int dictionaries;
    int keysEach;
    std::vector<Key> keys;
    explicit Shape(const benchmark::State& state)
        : dictionaries(int(state.range(0))), keysEach(int(state.range(1))), keys(MakeKeys(dictionaries * keysEach))
    {
    }
    const Key& KeyOf(int d, int i) const { return keys[size_t(d * keysEach + i)]; }
    int64_t Elements() const { return int64_t(dictionaries) * keysEach; }
};

// Not inlined either: --toggle-collect='*Filled*' counts the insertions (and the dictionaries' making).
template <class Side>
[[gnu::noinline]] std::vector<typename Side::Container> Filled(const Shape& shape)
{
    std::vector<typename Side::Container> all;
    all.reserve(size_t(shape.dictionaries));
    for (int d = 0; d < shape.dictionaries; ++d) {
        all.push_back(Side::Make());
        for (int i = 0; i < shape.keysEach; ++i)
            Side::Insert(all.back(), shape.KeyOf(d, i), rt::Variant(int32_t(i)));
    }
    return all;
}

template <class Side>
void BM_Insert(benchmark::State& state)
{
    const Shape shape(state);
    for (auto _ : state) {
        auto all = Filled<Side>(shape);
        benchmark::DoNotOptimize(all.data());
        state.PauseTiming();
        all.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * shape.Elements());
}

// Not inlined, so that a profiler can count the look-ups alone:
// valgrind --tool=callgrind --toggle-collect='*FindAll*'.
template <class Side>
[[gnu::noinline]] void FindAll(const Shape& shape, const std::vector<typename Side::Container>& all)
{
    for (int d = 0; d < shape.dictionaries; ++d) {
        for (int i = 0; i < shape.keysEach; ++i)
            benchmark::DoNotOptimize(Side::Find(all[size_t(d)], shape.KeyOf(d, i)));
    }
}

template <class Side>
void BM_Lookup(benchmark::State& state)
{
    const Shape shape(state);
    const auto all = Filled<Side>(shape);
    for (auto _ : state)
        FindAll<Side>(shape, all);
    state.SetItemsProcessed(state.iterations() * shape.Elements());
}

template <class Side>
void BM_Enumerate(benchmark::State& state)
{
    const Shape shape(state);
    const auto all = Filled<Side>(shape);
    for (auto _ : state) {
        for (const auto& c : all)
            benchmark::DoNotOptimize(Side::Walk(c));
    }
    state.SetItemsProcessed(state.iterations() * shape.Elements());
}

template <class Side>
void BM_RemoveAll(benchmark::State& state)
{
    const Shape shape(state);
    auto all = Filled<Side>(shape);
    for (auto _ : state) {
        for (auto& c : all)
            Side::Clear(c);
        state.PauseTiming();
        for (int d = 0; d < shape.dictionaries; ++d) {
            for (int i = 0; i < shape.keysEach; ++i)
                Side::Insert(all[size_t(d)], shape.KeyOf(d, i), rt::Variant(int32_t(i)));
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * shape.Elements());
}

void Shapes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"dics", "keys"})->Args({1000, 16})->Args({1, 100000})->Unit(benchmark::kMicrosecond);
}

#define FOR_EACH_SIDE(op)                                  \
    BENCHMARK_TEMPLATE(op, FastDicSide)->Apply(Shapes);     \
    BENCHMARK_TEMPLATE(op, QHashSide)->Apply(Shapes);       \
    BENCHMARK_TEMPLATE(op, QHashFoldingSide)->Apply(Shapes); \
    BENCHMARK_TEMPLATE(op, UnorderedMapSide)->Apply(Shapes)

FOR_EACH_SIDE(BM_Insert);
FOR_EACH_SIDE(BM_Lookup);
FOR_EACH_SIDE(BM_Enumerate);
FOR_EACH_SIDE(BM_RemoveAll);

}  // namespace

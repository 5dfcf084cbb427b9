#include "collections/kv_Dic/FastDic.h"

#include "platform/runtime/Error.h"

#include <cmath>
#include <cstring>
#include <new>
#include <random>

namespace kv {
namespace {

constexpr uint32_t IntegerKind = 1u << 16;

// The 256 values T[i] of the string hash: successive uniform fractions of a generator reset to its
// fixed seed, times 2^30 - 1. Every dictionary holds the same values, so they are drawn once.
const std::array<uint32_t, 256>& HashTable()
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> values{};
        std::mt19937 generator;  // the standard's fixed default seed
        for (uint32_t& value : values)
            value = uint32_t(std::llround(double(generator()) / 4294967296.0 * 1073741823.0));
        return values;
    }();
    return table;
}

// Text mode folds a low byte above 96 down by 32 when that bit is set, so that folding a folded
// byte changes nothing: y-diaeresis (255) and sharp s (223) are one key, and a key returned folded
// finds its entry again.
uint8_t Fold(uint8_t c)
{
    return c > 96 && (c & 0x20) ? uint8_t(c - 32) : c;
}

// Room for one more reference in a bucket array made with 1: 3, then 6, then six more at every
// multiple of six.
uint32_t GrownCapacity(uint32_t count, uint32_t capacity)
{
    if (count == 1)
        return 3;
    if (count == 3)
        return 6;
    if (count % 6 == 0)
        return count + 6;
    return capacity;
}

size_t EntrySize(uint32_t imageSize)
{
    return sizeof(FastDic::Entry) + imageSize;
}

uint16_t BucketOf(const FastDic::Entry& entry)
{
    return uint16_t(entry.kindAndBucket & 0xFFFF);
}

}  // namespace

FastDic::Cursor::Cursor(FastDic& dictionary)
    : dictionary_(dictionary), first_(dictionary.first_), current_(dictionary.first_)
{
    next_ = dictionary_.cursors_;
    if (next_)
        next_->previous_ = this;
    dictionary_.cursors_ = this;
}

FastDic::Cursor::~Cursor()
{
    if (previous_)
        previous_->next_ = next_;
    else
        dictionary_.cursors_ = next_;
    if (next_)
        next_->previous_ = previous_;
}

void FastDic::Cursor::Advance()
{
    if (current_)
        current_ = current_->next;
}

FastDic::FastDic()
{
    HashTable();
}

FastDic::~FastDic()
{
    RemoveAll();
}

bool FastDic::IsIgnoredKey(const rt::Variant& Key) const
{
    return Key.isEmpty() || (Key.isString() && Key.stringValue().isEmpty());
}

FastDic::Probe FastDic::PrepareKey(const rt::Variant& Key) const
{
    Probe probe;
    if (Key.isInteger()) {
        const uint32_t word = uint32_t(Key.integerValue());
        probe.integer = true;
        probe.bucket = uint16_t(word & (BucketCount - 1));
        probe.image.resize(4);
        for (int i = 0; i < 4; ++i)
            probe.image[i] = uint8_t(word >> (8 * i));
        return probe;
    }
    if (!Key.isString() && !Key.isEmpty())
        rt::Raise(rt::errTypeMismatch, QStringLiteral("A dictionary key is an integer or a text"),
                  QStringLiteral("kv_Dic.FastDic"));

    const QString text = Key.isString() ? Key.stringValue() : QString();
    const uint32_t n = uint32_t(text.size());
    const bool textMode = compareMode_ == 1;
    bool anyHigh = false;
    for (QChar ch : text)
        anyHigh = anyHigh || ch.unicode() > 0xFF;
    // Every high byte is kept, in its place, once any is non-zero: keys that differ only in where
    // their high bytes sit stay distinct, and a key whose high bytes are all zero keeps its short
    // image.
    const uint32_t used = 2 + n + (anyHigh ? n : 0);
    probe.length = n;
    probe.image.resize((used + 3) & ~3u);
    std::memset(probe.image.data(), 0, probe.image.size());
    probe.image[0] = uint8_t((2 * n) & 255);

    const auto& table = HashTable();
    uint32_t e = 0;
    uint32_t h = 0;
    for (uint32_t j = 1; j <= n; ++j) {
        const char16_t unit = text[j - 1].unicode();
        uint8_t c = uint8_t(unit & 0xFF);
        if (textMode)
            c = Fold(c);
        probe.image[1 + j] = c;
        if (anyHigh)
            probe.image[1 + n + j] = uint8_t(unit >> 8);
        e = (j + e + c) & 255;
        h = (table[e] + j + e + c + h) & (BucketCount - 1);
    }
    probe.image[1] = uint8_t(e);
    probe.bucket = uint16_t(h);
    return probe;
}

FastDic::Place FastDic::Find(const Probe& probe) const
{
    BucketArray* bucket = buckets_[probe.bucket];
    if (!bucket)
        return {};
    const uint32_t kind = probe.integer ? IntegerKind : 0;
    const uint32_t imageSize = uint32_t(probe.image.size());
    Entry** refs = bucket->refs();
    for (uint32_t slot = 0; slot < bucket->count; ++slot) {
        Entry* entry = refs[slot];
        if ((entry->kindAndBucket & IntegerKind) == kind && entry->length == probe.length
            && entry->imageSize == imageSize
            && std::memcmp(entry->image(), probe.image.data(), imageSize) == 0)
            return {entry, slot};
    }
    return {};
}

void FastDic::Add(const rt::Variant& Key, const rt::Variant& NewItem)
{
    if (IsIgnoredKey(Key))
        return;
    const Probe probe = PrepareKey(Key);
    if (Entry* present = Find(probe).entry) {
        present->value = NewItem;
        return;
    }
    const uint32_t imageSize = uint32_t(probe.image.size());
    void* block = arena_.Allocate(EntrySize(imageSize));
    auto* entry = new (block) Entry{NewItem, nullptr, nullptr,
                                    (probe.integer ? IntegerKind : 0) | probe.bucket, probe.length,
                                    imageSize};
    std::memcpy(entry->image(), probe.image.data(), imageSize);
    try {
        InsertEntry(entry, probe);
    } catch (...) {
        entry->~Entry();
        arena_.Free(block, EntrySize(imageSize));
        throw;
    }
}

void FastDic::InsertEntry(Entry* entry, const Probe& probe)
{
    // Everything that can fail comes first, so a failure leaves the dictionary as it was.
    BucketArray*& bucket = buckets_[probe.bucket];
    if (!bucket) {
        bucket = static_cast<BucketArray*>(arena_.Allocate(BucketArray::SizeFor(1)));
        *bucket = BucketArray{0, 1};
    } else if (const uint32_t capacity = GrownCapacity(bucket->count, bucket->capacity);
               capacity != bucket->capacity) {
        bucket = static_cast<BucketArray*>(
            arena_.Resize(bucket, BucketArray::SizeFor(bucket->capacity), BucketArray::SizeFor(capacity)));
        bucket->capacity = capacity;
    }
    if (indexValid_ && count_ % 256 == 0)
        index_.resize(size_t(count_) + 257);

    bucket->refs()[bucket->count++] = entry;
    if (!first_)
        first_ = entry;
    else {
        last_->next = entry;
        entry->previous = last_;
    }
    last_ = entry;
    if (indexValid_)
        index_[count_] = entry;
    ++count_;
}

void FastDic::UnlinkEntry(uint16_t bucketNumber, uint32_t slot)
{
    BucketArray*& bucket = buckets_[bucketNumber];
    Entry* entry = bucket->refs()[slot];
    --bucket->count;
    --count_;

    (entry->previous ? entry->previous->next : first_) = entry->next;
    (entry->next ? entry->next->previous : last_) = entry->previous;
    for (Cursor* cursor = cursors_; cursor; cursor = cursor->next_) {
        if (cursor->first_ == entry)
            cursor->first_ = entry->next;
        if (cursor->current_ == entry)
            cursor->current_ = entry->next;
    }

    if (bucket->count == 0) {
        arena_.Free(bucket, BucketArray::SizeFor(bucket->capacity));
        bucket = nullptr;
    } else {
        Entry** refs = bucket->refs();
        std::memmove(refs + slot, refs + slot + 1, (bucket->count - slot) * sizeof(Entry*));
    }

    const size_t size = EntrySize(entry->imageSize);
    entry->~Entry();
    arena_.Free(entry, size);
}

void FastDic::RebuildIndex()
{
    index_.assign(size_t(count_ - count_ % 256 + 257), nullptr);
    size_t position = 0;
    for (Entry* entry = first_; entry; entry = entry->next)
        index_[position++] = entry;
    indexValid_ = true;
}

rt::Variant FastDic::Item(const rt::Variant& Key) const
{
    if (IsIgnoredKey(Key))
        return {};
    const Entry* entry = Find(PrepareKey(Key)).entry;
    return entry ? entry->value : rt::Variant();
}

rt::Variant FastDic::ItemByIndex(int32_t IdxZeroBased)
{
    if (IdxZeroBased < 0 || IdxZeroBased >= count_)
        return {};
    if (!indexValid_)
        RebuildIndex();
    return index_[size_t(IdxZeroBased)]->value;
}

bool FastDic::Exists(const rt::Variant& Key) const
{
    return !IsIgnoredKey(Key) && Find(PrepareKey(Key)).entry != nullptr;
}

void FastDic::Remove(const rt::Variant& Key)
{
    if (IsIgnoredKey(Key))
        return;
    const Probe probe = PrepareKey(Key);
    const Place place = Find(probe);
    if (!place.entry)
        return;
    UnlinkEntry(probe.bucket, place.slot);
    indexValid_ = false;
}

void FastDic::RemoveByIndex(int32_t IdxZeroBased)
{
    if (IdxZeroBased < 0 || IdxZeroBased >= count_)
        return;
    if (!indexValid_)
        RebuildIndex();
    const size_t position = size_t(IdxZeroBased);
    const size_t oldCount = size_t(count_);
    Entry* entry = index_[position];
    const uint16_t bucketNumber = BucketOf(*entry);
    Entry** refs = buckets_[bucketNumber]->refs();
    uint32_t slot = 0;
    while (refs[slot] != entry)
        ++slot;
    UnlinkEntry(bucketNumber, slot);
    std::copy(index_.begin() + position + 1, index_.begin() + oldCount, index_.begin() + position);
    index_[oldCount - 1] = nullptr;
}

void FastDic::RemoveAll()
{
    for (Entry* entry = first_; entry;) {
        Entry* next = entry->next;
        buckets_[BucketOf(*entry)] = nullptr;
        entry->~Entry();
        entry = next;
    }
    count_ = 0;
    first_ = last_ = nullptr;
    std::vector<Entry*>().swap(index_);
    indexValid_ = false;
    arena_.Discard();
    for (Cursor* cursor = cursors_; cursor; cursor = cursor->next_)
        cursor->first_ = cursor->current_ = nullptr;
}

rt::Variant FastDic::KeyOf(const Entry& entry)
{
    const uint8_t* image = entry.image();
    if (entry.kindAndBucket & IntegerKind) {
        uint32_t word = 0;
        for (int i = 0; i < 4; ++i)
            word |= uint32_t(image[i]) << (8 * i);
        return rt::Variant(int32_t(word));
    }
    // A key whose high bytes are all zero has only padding behind its low bytes, so reading the
    // high bytes where they would be gives zero for it.
    const uint32_t n = entry.length;
    QString key(qsizetype(n), Qt::Uninitialized);
    for (uint32_t j = 0; j < n; ++j) {
        const uint32_t highAt = 2 + n + j;
        const uint8_t high = highAt < entry.imageSize ? image[highAt] : 0;
        key[j] = QChar(char16_t((high << 8) | image[2 + j]));
    }
    return rt::Variant(key);
}

}  // namespace kv

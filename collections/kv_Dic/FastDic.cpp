#include "collections/kv_Dic/FastDic.h"

#include "platform/runtime/Error.h"

#include <array>
#include <cmath>
#include <cstring>
#include <new>
#include <random>

namespace kv {
namespace {

// The tables of the string hash. hash: the 256 values T[i], successive uniform fractions of a
// generator reset to its fixed seed, times 2^30 - 1; every dictionary holds the same values, so
// they are drawn once. textLow and binaryLow: a character's low byte as each compare mode keeps it.
struct KeyTables {
    std::array<uint32_t, 256> hash{};
    std::array<uint8_t, 256> textLow{};
    std::array<uint8_t, 256> binaryLow{};
};

const KeyTables& Tables()
{
    static const KeyTables tables = [] {
        KeyTables made;
        std::mt19937 generator;  // the standard's fixed default seed
        for (uint32_t& value : made.hash)
            value = uint32_t(std::llround(double(generator()) / 4294967296.0 * 1073741823.0));
        // Text mode folds a low byte above 96 down by 32 when that bit is set, so that folding a
        // folded byte changes nothing: y-diaeresis (255) and sharp s (223) are one key, and a key
        // returned folded finds its entry again.
        for (uint32_t c = 0; c < 256; ++c) {
            made.binaryLow[c] = uint8_t(c);
            made.textLow[c] = uint8_t(c > 96 && (c & 0x20) ? c - 32 : c);
        }
        return made;
    }();
    return tables;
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
    Tables();
}

FastDic::~FastDic()
{
    RemoveAll();
}

bool FastDic::IsIgnoredKey(const rt::Variant& Key) const
{
    return Key.isEmpty() || (Key.isString() && Key.stringValue().isEmpty());
}

FastDic::HashedKey FastDic::Hash(const rt::Variant& Key) const
{
    HashedKey key;
    if (Key.isInteger()) {
        key.word = uint32_t(Key.integerValue());
        key.kind = IntegerKind;
        key.bucket = key.word & (BucketCount - 1);
        key.tag = key.word;
        return key;
    }
    if (!Key.isString() && !Key.isEmpty())
        rt::Raise(rt::errTypeMismatch, QStringLiteral("A dictionary key is an integer or a text"),
                  QStringLiteral("kv_Dic.FastDic"));

    const QStringView text = Key.isString() ? QStringView(Key.stringValue()) : QStringView();
    const uint32_t n = uint32_t(text.size());
    const char16_t* units = text.utf16();
    const KeyTables& tables = Tables();
    const uint8_t* lowOf = compareMode_ == 1 ? tables.textLow.data() : tables.binaryLow.data();
    const uint32_t* hashOf = tables.hash.data();
    // h(n) is the sum of T[e(j)] + e(j) + j + c(j) over the characters, taken modulo 2048 only at
    // the end, where its higher bits serve as the tag; the sums of j and of c(j) need no step.
    uint32_t e = 0;
    uint32_t sumT = 0;
    uint32_t sumE = 0;
    uint32_t sumC = 0;
    uint32_t high = 0;
    for (uint32_t j = 1; j <= n; ++j) {
        const uint32_t unit = units[j - 1];
        high |= unit;
        const uint32_t c = lowOf[unit & 0xFF];
        e = (j + e + c) & 255;
        sumT += hashOf[e];
        sumE += e;
        sumC += c;
    }
    const uint32_t h = sumT + sumE + sumC + n * (n + 1) / 2;
    uint32_t tag = h ^ (e << 24) ^ n;
    if (high > 0xFF) {
        key.kind = HighBytesKind;
        for (uint32_t j = 0; j < n; ++j)
            tag = ((tag << 5) | (tag >> 27)) ^ (uint32_t(units[j]) >> 8);
    }
    tag *= 0x9E3779B1u;
    key.tag = tag ^ (tag >> 16);
    key.bucket = h & (BucketCount - 1);
    key.length = n;
    key.word = e;
    key.units = units;
    key.lowOf = lowOf;
    return key;
}

void FastDic::WriteImage(const HashedKey& key, uint8_t* image)
{
    if (key.kind & IntegerKind) {
        for (int i = 0; i < 4; ++i)
            image[i] = uint8_t(key.word >> (8 * i));
        return;
    }
    // Every high byte is kept, in its place, once any is non-zero: keys that differ only in where
    // their high bytes sit stay distinct, and a key whose high bytes are all zero keeps its short
    // image.
    const uint32_t n = key.length;
    std::memset(image + ImageSize(key.kind, n) - 4, 0, 4);  // the padding of the last word
    image[0] = uint8_t((2 * n) & 255);
    image[1] = uint8_t(key.word);
    for (uint32_t j = 0; j < n; ++j)
        image[2 + j] = key.lowOf[key.units[j] & 0xFF];
    if (key.kind & HighBytesKind) {
        for (uint32_t j = 0; j < n; ++j)
            image[2 + n + j] = uint8_t(key.units[j] >> 8);
    }
}

bool FastDic::Matches(const Entry& entry, const HashedKey& key)
{
    if ((entry.kindAndBucket & KindBits) != key.kind || entry.length != key.length)
        return false;
    const uint8_t* image = entry.image();
    if (key.kind & IntegerKind) {
        uint32_t word = 0;
        for (int i = 0; i < 4; ++i)
            word |= uint32_t(image[i]) << (8 * i);
        return word == key.word;
    }
    // The same length makes the same length byte and padding.
    const uint32_t n = key.length;
    if (image[1] != uint8_t(key.word))
        return false;
    for (uint32_t j = 0; j < n; ++j) {
        if (image[2 + j] != key.lowOf[key.units[j] & 0xFF])
            return false;
    }
    if (key.kind & HighBytesKind) {
        for (uint32_t j = 0; j < n; ++j) {
            if (image[2 + n + j] != uint8_t(key.units[j] >> 8))
                return false;
        }
    }
    return true;
}

FastDic::Probe FastDic::PrepareKey(const rt::Variant& Key) const
{
    const HashedKey key = Hash(Key);
    Probe probe;
    probe.integer = (key.kind & IntegerKind) != 0;
    probe.bucket = uint16_t(key.bucket);
    probe.length = key.length;
    probe.image.resize(ImageSize(key.kind, key.length));
    WriteImage(key, probe.image.data());
    return probe;
}

uint32_t FastDic::DirectorySlot(uint32_t bucket) const
{
    const uint32_t mask = directorySlots_ - 1;
    uint32_t slot = bucket & mask;
    while (numbers_[slot] != bucket && numbers_[slot] != NoBucket)
        slot = (slot + 1) & mask;
    return slot;
}

void FastDic::ReserveBucket()
{
    if (directorySlots_ == BucketCount || (bucketsInUse_ + 1) * 2 <= directorySlots_)
        return;
    const uint32_t grownSlots = directorySlots_ ? directorySlots_ * 2 : FirstDirectorySlots;
    void* block = arena_.Allocate(DirectoryBytes(grownSlots));
    BucketArray** const oldArrays = directory_;
    const uint16_t* const oldNumbers = numbers_;
    const uint32_t oldSlots = directorySlots_;
    directory_ = static_cast<BucketArray**>(block);
    numbers_ = reinterpret_cast<uint16_t*>(directory_ + grownSlots);
    directorySlots_ = grownSlots;
    std::fill(directory_, directory_ + grownSlots, nullptr);
    std::memset(numbers_, 0xFF, grownSlots * sizeof(uint16_t));  // NoBucket
    for (uint32_t i = 0; i < oldSlots; ++i) {
        if (oldNumbers[i] == NoBucket)
            continue;
        const uint32_t slot = DirectorySlot(oldNumbers[i]);
        numbers_[slot] = oldNumbers[i];
        directory_[slot] = oldArrays[i];
    }
    if (oldArrays)
        arena_.Free(oldArrays, DirectoryBytes(oldSlots));
}

void FastDic::RemoveFromDirectory(uint32_t slot)
{
    numbers_[slot] = NoBucket;
    directory_[slot] = nullptr;
    --bucketsInUse_;
    if (directorySlots_ == BucketCount)
        return;
    // Moves back the buckets that probed past the freed slot, so that every bucket stays
    // reachable from its home slot without a gap.
    const uint32_t mask = directorySlots_ - 1;
    uint32_t hole = slot;
    for (uint32_t next = (hole + 1) & mask; numbers_[next] != NoBucket; next = (next + 1) & mask) {
        const uint32_t home = numbers_[next] & mask;
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            numbers_[hole] = numbers_[next];
            directory_[hole] = directory_[next];
            numbers_[next] = NoBucket;
            directory_[next] = nullptr;
            hole = next;
        }
    }
}

FastDic::BucketArray* FastDic::GrownBucket(BucketArray* bucket, uint32_t capacity)
{
    auto* grown = static_cast<BucketArray*>(arena_.Allocate(BucketArray::SizeFor(capacity)));
    *grown = BucketArray{bucket->count, capacity};
    std::memcpy(grown->tags(), bucket->tags(), bucket->count * sizeof(uint32_t));
    std::memcpy(grown->refs(), bucket->refs(), bucket->count * sizeof(Entry*));
    arena_.Free(bucket, BucketArray::SizeFor(bucket->capacity));
    return grown;
}

uint32_t FastDic::BucketEntries(int bucket) const
{
    const BucketArray* array = BucketAt(uint32_t(bucket));
    return array ? array->count : 0;
}

uint32_t FastDic::BucketCapacity(int bucket) const
{
    const BucketArray* array = BucketAt(uint32_t(bucket));
    return array ? array->capacity : 0;
}

FastDic::Place FastDic::Find(const HashedKey& key) const
{
    const BucketArray* bucket = BucketAt(key.bucket);
    if (!bucket)
        return {};
    const uint32_t* tags = bucket->tags();
    Entry* const* refs = bucket->refs();
    for (uint32_t slot = 0; slot < bucket->count; ++slot) {
        if (tags[slot] == key.tag && Matches(*refs[slot], key))
            return {refs[slot], slot};
    }
    return {};
}

void FastDic::Add(const rt::Variant& Key, const rt::Variant& NewItem)
{
    if (IsIgnoredKey(Key))
        return;
    const HashedKey key = Hash(Key);
    if (Entry* present = Find(key).entry) {
        present->value = NewItem;
        return;
    }
    const size_t size = EntrySize(ImageSize(key.kind, key.length));
    void* block = arena_.Allocate(size);
    auto* entry = new (block) Entry{NewItem, nullptr, nullptr, key.kind | key.bucket, key.length};
    WriteImage(key, entry->image());
    try {
        InsertEntry(entry, key);
    } catch (...) {
        entry->~Entry();
        arena_.Free(block, size);
        throw;
    }
}

void FastDic::InsertEntry(Entry* entry, const HashedKey& key)
{
    // Everything that can fail comes first, so a failure leaves the dictionary as it was.
    if (indexValid_ && count_ % 256 == 0)
        index_.resize(size_t(count_) + 257);
    BucketArray* bucket = BucketAt(key.bucket);
    if (!bucket) {
        ReserveBucket();
        bucket = static_cast<BucketArray*>(arena_.Allocate(BucketArray::SizeFor(1)));
        *bucket = BucketArray{0, 1};
        const uint32_t slot = DirectorySlot(key.bucket);
        numbers_[slot] = uint16_t(key.bucket);
        directory_[slot] = bucket;
        ++bucketsInUse_;
    } else if (const uint32_t capacity = GrownCapacity(bucket->count, bucket->capacity);
               capacity != bucket->capacity) {
        const uint32_t slot = DirectorySlot(key.bucket);
        bucket = GrownBucket(bucket, capacity);
        directory_[slot] = bucket;
    }

    bucket->tags()[bucket->count] = key.tag;
    bucket->refs()[bucket->count] = entry;
    ++bucket->count;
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
    const uint32_t place = DirectorySlot(bucketNumber);
    BucketArray* bucket = directory_[place];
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
        RemoveFromDirectory(place);
        arena_.Free(bucket, BucketArray::SizeFor(bucket->capacity));
    } else {
        const uint32_t later = bucket->count - slot;
        uint32_t* tags = bucket->tags();
        Entry** refs = bucket->refs();
        std::memmove(tags + slot, tags + slot + 1, later * sizeof(uint32_t));
        std::memmove(refs + slot, refs + slot + 1, later * sizeof(Entry*));
    }

    const size_t size = EntrySize(entry->imageSize());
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
    const rt::Variant* value = ValueOf(Key);
    return value ? *value : rt::Variant();
}

const rt::Variant* FastDic::ValueOf(const rt::Variant& Key) const
{
    if (IsIgnoredKey(Key))
        return nullptr;
    const Entry* entry = Find(Hash(Key)).entry;
    return entry ? &entry->value : nullptr;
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
    return !IsIgnoredKey(Key) && Find(Hash(Key)).entry != nullptr;
}

void FastDic::Remove(const rt::Variant& Key)
{
    if (IsIgnoredKey(Key))
        return;
    const HashedKey key = Hash(Key);
    const Place place = Find(key);
    if (!place.entry)
        return;
    UnlinkEntry(uint16_t(key.bucket), place.slot);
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
    Entry* const* refs = BucketAt(bucketNumber)->refs();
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
        entry->~Entry();
        entry = next;
    }
    directory_ = nullptr;
    numbers_ = nullptr;
    directorySlots_ = 0;
    bucketsInUse_ = 0;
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
        const uint8_t high = highAt < entry.imageSize() ? image[highAt] : 0;
        key[j] = QChar(char16_t((high << 8) | image[2 + j]));
    }
    return rt::Variant(key);
}

}  // namespace kv

#include "collections/kv_Dic/FastDic.h"

#include "platform/runtime/Error.h"

#include <array>
#include <cstring>
#include <new>

namespace kv {
namespace {

// A character's low byte as each compare mode keeps it. Text mode folds a low byte above 96 down
// by 32 when that bit is set, so that folding a folded byte changes nothing: y-diaeresis (255) and
// sharp s (223) are one key, and a key returned folded finds its entry again.
struct FoldTables {
    std::array<uint8_t, 256> text{};
    std::array<uint8_t, 256> binary{};
};

constexpr FoldTables MakeFoldTables()
{
    FoldTables made;
    for (uint32_t c = 0; c < 256; ++c) {
        made.binary[c] = uint8_t(c);
        made.text[c] = uint8_t(c > 96 && (c & 0x20) ? c - 32 : c);
    }
    return made;
}

constexpr FoldTables foldTables = MakeFoldTables();

uint64_t ReadWord(const uint8_t* bytes)
{
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// A multiply-and-fold hash over whole 64-bit words, its high half taken last: the table places
// keys by its low bits, which a multiplication alone leaves to the low bits of the input.
uint32_t HashWords(const uint8_t* bytes, uint32_t size, uint64_t seed)
{
    uint64_t h = seed;
    for (uint32_t i = 0; i < size; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        h = (h ^ word) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 32;
    }
    h *= 0xD6E8FEB86659FD93ull;
    return uint32_t(h >> 32);
}

size_t EntrySize(uint32_t imageSize)
{
    return sizeof(FastDic::Entry) + FastDic::PaddedSize(imageSize);
}

}  // namespace

FastDic::Slot FastDic::noSlots_[1] = {{0, nullptr}};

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

FastDic::FastDic() = default;

FastDic::~FastDic()
{
    RemoveAll();
}

bool FastDic::Prepare(const rt::Variant& Key, Probe& probe) const
{
    if (Key.isString()) {
        const QString& text = Key.stringValue();
        if (text.isEmpty())
            return false;
        const uint32_t n = uint32_t(text.size());
        const char16_t* units = QStringView(text).utf16();
        const uint8_t* lowOf = compareMode_ == 1 ? foldTables.text.data() : foldTables.binary.data();
        // Room for the length and final bytes, low and high bytes, and a zero word behind them.
        const uint32_t room = 2 * n + 10;
        uint8_t* image = probe.shortImage.data();
        if (room > Probe::ShortImageBytes) {
            probe.longImage.resize(room);
            image = probe.longImage.data();
        }
        // Four characters at a time, read as one word, then the rest one by one.
        uint32_t sumC = 0;
        uint64_t high = 0;
        uint32_t j = 0;
        for (; j + 4 <= n; j += 4) {
            uint64_t four;
            std::memcpy(&four, units + j, sizeof four);
            high |= four;
            for (uint32_t k = 0; k < 4; ++k) {
                const uint8_t c = lowOf[(four >> (16 * k)) & 0xFF];
                image[2 + j + k] = c;
                sumC += c;
            }
        }
        for (; j < n; ++j) {
            high |= units[j];
            const uint8_t c = lowOf[units[j] & 0xFF];
            image[2 + j] = c;
            sumC += c;
        }
        image[0] = uint8_t(2 * n);
        // The final running byte e(n), with e(j) = (j + e(j-1) + c(j)) mod 256, is the sum of
        // j + c(j) over the characters.
        image[1] = uint8_t(uint64_t(n) * (n + 1) / 2 + sumC);
        uint32_t end = 2 + n;
        probe.kind = 0;
        // Every high byte is kept, in its place, once any is non-zero: keys that differ only in
        // where their high bytes sit stay distinct, and a key whose high bytes are all zero keeps
        // its short image.
        if (high & 0xFF00FF00FF00FF00ull) {
            probe.kind = HighBytesKind;
            for (uint32_t j = 0; j < n; ++j)
                image[end + j] = uint8_t(units[j] >> 8);
            end += n;
        }
        std::memset(image + end, 0, 8);
        probe.length = n;
        probe.imageSize = ImageSize(probe.kind, n);
        probe.hash = HashWords(image, PaddedSize(end), uint64_t(probe.kind) | n);
        return true;
    }
    if (Key.isInteger()) {
        const uint32_t word = uint32_t(Key.integerValue());
        uint8_t* image = probe.shortImage.data();
        for (int i = 0; i < 4; ++i)
            image[i] = uint8_t(word >> (8 * i));
        std::memset(image + 4, 0, 4);
        probe.kind = IntegerKind;
        probe.length = 0;
        probe.imageSize = 4;
        probe.hash = HashWords(image, 8, IntegerKind);
        return true;
    }
    if (Key.isEmpty())
        return false;
    rt::Raise(rt::errTypeMismatch, QStringLiteral("A dictionary key is an integer or a text"),
              QStringLiteral("kv_Dic.FastDic"));
}

FastDic::Probe FastDic::PrepareKey(const rt::Variant& Key) const
{
    Probe probe;
    Prepare(Key, probe);
    return probe;
}

bool FastDic::Matches(const Entry& entry, const Probe& probe)
{
    if (entry.kind != probe.kind || entry.length != probe.length)
        return false;
    // The same kind and length make the same image size; both images are padded alike.
    const uint8_t* image = entry.image();
    const uint8_t* wanted = probe.image();
    for (uint32_t i = 0; i < PaddedSize(probe.imageSize); i += 8) {
        if (ReadWord(image + i) != ReadWord(wanted + i))
            return false;
    }
    return true;
}

uint32_t FastDic::Find(const Probe& probe) const
{
    for (uint32_t slot = probe.hash & slotMask_; slots_[slot].entry; slot = (slot + 1) & slotMask_) {
        if (slots_[slot].hash == probe.hash && Matches(*slots_[slot].entry, probe))
            return slot;
    }
    return NoSlot;
}

uint32_t FastDic::FreeSlotFor(uint32_t hash) const
{
    uint32_t slot = hash & slotMask_;
    while (slots_[slot].entry)
        slot = (slot + 1) & slotMask_;
    return slot;
}

void FastDic::GrowTable()
{
    const uint32_t oldCount = slots_ == noSlots_ ? 0 : SlotCount();
    const uint32_t grownCount = oldCount ? oldCount * 2 : FirstSlots;
    auto* grown = static_cast<Slot*>(arena_.Allocate(grownCount * sizeof(Slot)));
    std::fill(grown, grown + grownCount, Slot{0, nullptr});
    Slot* const old = slots_;
    slots_ = grown;
    slotMask_ = grownCount - 1;
    for (uint32_t i = 0; i < oldCount; ++i) {
        if (old[i].entry)
            slots_[FreeSlotFor(old[i].hash)] = old[i];
    }
    if (oldCount)
        arena_.Free(old, oldCount * sizeof(Slot));
}

void FastDic::Add(const rt::Variant& Key, const rt::Variant& NewItem)
{
    Probe probe;
    if (!Prepare(Key, probe))
        return;
    const uint32_t slot = Find(probe);
    if (slot != NoSlot) {
        slots_[slot].entry->value = NewItem;
        return;
    }
    InsertEntry(probe, NewItem);
}

void FastDic::InsertEntry(const Probe& probe, const rt::Variant& NewItem)
{
    // Everything that can fail comes first, so a failure leaves the dictionary as it was.
    if (uint64_t(count_ + 1) * 4 > uint64_t(SlotCount()) * 3)
        GrowTable();
    if (indexValid_ && count_ % 256 == 0)
        index_.resize(size_t(count_) + 257);
    void* block = arena_.Allocate(EntrySize(probe.imageSize));
    auto* entry = new (block) Entry{NewItem, nullptr, nullptr, probe.kind, probe.length, probe.hash};
    // Word by word: most images are one or two words.
    const uint8_t* image = probe.image();
    for (uint32_t i = 0; i < PaddedSize(probe.imageSize); i += 8)
        std::memcpy(entry->image() + i, image + i, 8);

    slots_[FreeSlotFor(probe.hash)] = Slot{probe.hash, entry};
    if (!first_)
        first_ = entry;
    else {
        last_->next = entry;
        entry->previous = last_;
    }
    last_ = entry;
    if (indexValid_)
        index_[size_t(count_)] = entry;
    ++count_;
}

void FastDic::RemoveSlot(uint32_t slot)
{
    // Moves back the entries that probed past the freed slot, so that every entry stays
    // reachable from its home slot without a gap.
    uint32_t hole = slot;
    for (uint32_t next = (hole + 1) & slotMask_; slots_[next].entry; next = (next + 1) & slotMask_) {
        const uint32_t home = slots_[next].hash & slotMask_;
        if (((next - home) & slotMask_) >= ((next - hole) & slotMask_)) {
            slots_[hole] = slots_[next];
            hole = next;
        }
    }
    slots_[hole] = Slot{0, nullptr};
}

void FastDic::UnlinkEntry(uint32_t slot)
{
    Entry* entry = slots_[slot].entry;
    RemoveSlot(slot);
    --count_;

    (entry->previous ? entry->previous->next : first_) = entry->next;
    (entry->next ? entry->next->previous : last_) = entry->previous;
    for (Cursor* cursor = cursors_; cursor; cursor = cursor->next_) {
        if (cursor->first_ == entry)
            cursor->first_ = entry->next;
        if (cursor->current_ == entry)
            cursor->current_ = entry->next;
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
    Probe probe;
    if (!Prepare(Key, probe))
        return nullptr;
    const uint32_t slot = Find(probe);
    return slot == NoSlot ? nullptr : &slots_[slot].entry->value;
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
    Probe probe;
    return Prepare(Key, probe) && Find(probe) != NoSlot;
}

void FastDic::Remove(const rt::Variant& Key)
{
    Probe probe;
    if (!Prepare(Key, probe))
        return;
    const uint32_t slot = Find(probe);
    if (slot == NoSlot)
        return;
    UnlinkEntry(slot);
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
    const Entry* entry = index_[position];
    uint32_t slot = entry->hash & slotMask_;
    while (slots_[slot].entry != entry)
        slot = (slot + 1) & slotMask_;
    UnlinkEntry(slot);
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
    slots_ = noSlots_;
    slotMask_ = 0;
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
    if (entry.kind & IntegerKind) {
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

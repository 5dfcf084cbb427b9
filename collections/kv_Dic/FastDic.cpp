#include "collections/kv_Dic/FastDic.h"

#include "platform/runtime/Error.h"

#include <bit>
#include <cstring>
#include <new>

namespace kv {
namespace {

static_assert(std::endian::native == std::endian::little, "key images are read and written as little-endian words");

// Four UTF-16 characters read as one word hold one character per 16-bit lane.
constexpr uint64_t LowBytes = 0x00FF00FF00FF00FFull;
// Text mode folds a low byte above 96 down by 32 when that bit is set, so that folding a folded byte
// changes nothing: y-diaeresis (255) and sharp s (223) are one key, and a key returned folded finds
// its entry again. Binary mode folds nothing.
constexpr uint64_t TextFoldBits = 0x0020002000200020ull;

// Bit 7 of a low byte or any bit of a high byte: a character outside ASCII.
constexpr uint64_t NotAscii = 0xFF80FF80FF80FF80ull;

uint64_t ReadFour(const char16_t* units)
{
    uint64_t four;
    std::memcpy(&four, units, sizeof four);
    return four;
}

// One to three characters in the first lanes of a word, the others zero.
uint64_t ReadFewerThanFour(const char16_t* units, uint32_t n)
{
    uint64_t lanes = units[0];
    if (n > 1)
        lanes |= uint64_t(units[1]) << 16;
    if (n > 2)
        lanes |= uint64_t(units[2]) << 32;
    return lanes;
}

// The low bytes of four characters, one per lane, folded lane by lane: adding 0x7F9F sets a lane's
// top bit for a byte above 96, which the shift brings down to the fold bit.
uint64_t FoldLanes(uint64_t lanes, uint64_t foldBits)
{
    const uint64_t above96 = (lanes + 0x7F9F7F9F7F9F7F9Full) >> 10;
    return lanes - (above96 & lanes & foldBits);
}

// The four lanes' bytes side by side, as the image stores them.
uint32_t PackLanes(uint64_t lanes)
{
    lanes = (lanes | lanes >> 8) & 0x0000FFFF0000FFFFull;
    return uint32_t(lanes | lanes >> 16);
}

void StoreLanes(uint8_t* bytes, uint64_t lanes)
{
    const uint32_t packed = PackLanes(lanes);
    std::memcpy(bytes, &packed, sizeof packed);
}

uint64_t ReadWord(const uint8_t* bytes)
{
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Multiplies two words to 128 bits and folds the halves together: every input bit reaches every
// output bit.
uint64_t Mix(uint64_t a, uint64_t b)
{
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return uint64_t(product) ^ uint64_t(product >> 64);
}

// One step of the hash over two words of an image; the constants keep a word of zeros from zeroing
// the product.
uint64_t HashStep(uint64_t h, uint64_t first, uint64_t second)
{
    return Mix(first ^ 0xA0761D6478BD642Full, second ^ 0xE7037ED1A0B428DBull ^ h);
}

uint32_t FinalHash(uint64_t h)
{
    return uint32_t(h) ^ uint32_t(h >> 32);
}

// A hash over whole 64-bit words, two at a time: one multiplication for a key of up to 14
// characters. A missing last word counts as zero.
uint32_t HashWords(const uint8_t* bytes, uint32_t size, uint64_t seed)
{
    uint64_t h = seed;
    uint32_t i = 0;
    for (; i + 16 <= size; i += 16)
        h = HashStep(h, ReadWord(bytes + i), ReadWord(bytes + i + 8));
    if (i < size)
        h = HashStep(h, ReadWord(bytes + i), 0);
    return FinalHash(h);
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

void FastDic::RaiseKeyType()
{
    rt::Raise(rt::errTypeMismatch, QStringLiteral("A dictionary key is an integer or a text"),
              QStringLiteral("kv_Dic.FastDic"));
}

[[gnu::always_inline]] inline bool FastDic::Prepare(const rt::Variant& Key, Probe& probe) const
{
    if (Key.isString()) [[likely]] {
        const QString& text = Key.stringValue();
        const uint32_t n = uint32_t(text.size());
        if (n == 0)
            return false;
        const char16_t* units = QStringView(text).utf16();
        const uint64_t foldBits = compareMode_ == 1 ? TextFoldBits : 0;
        ShortKey key;
        if (n <= 8 && ShortKeyOf(units, n, foldBits, key)) {
            key.Fill(probe);
            return true;
        }
        // Room for the length and final bytes, low and high bytes, and a zero word behind them; a
        // key of fewer than four characters writes four low bytes.
        uint8_t* image = probe.shortImage.data();
        if (2 * n + 10 > Probe::ShortImageBytes) [[unlikely]]
            image = probe.LongImage(2 * n + 10);
        // Four characters at a time; the last four are read where they end, over characters
        // already placed.
        uint8_t* const low = image + 2;
        uint64_t high = 0;
        uint32_t j = 0;
        for (; j + 4 < n; j += 4) {
            const uint64_t four = ReadFour(units + j);
            high |= four;
            StoreLanes(low + j, FoldLanes(four & LowBytes, foldBits));
        }
        j = n >= 4 ? n - 4 : 0;
        const uint64_t four = n >= 4 ? ReadFour(units + j) : ReadFewerThanFour(units, n);
        high |= four;
        StoreLanes(low + j, FoldLanes(four & LowBytes, foldBits));

        const uint64_t zero = 0;
        uint32_t end = 2 + n;
        std::memcpy(image + end, &zero, sizeof zero);
        probe.kind = 0;
        // Every high byte is kept, in its place, once any is non-zero: keys that differ only in
        // where their high bytes sit stay distinct, and a key whose high bytes are all zero keeps
        // its short image.
        if (high & ~LowBytes) [[unlikely]] {
            probe.kind = HighBytesKind;
            for (uint32_t k = 0; k < n; ++k)
                image[end + k] = uint8_t(units[k] >> 8);
            end += n;
            std::memcpy(image + end, &zero, sizeof zero);
        }
        image[0] = uint8_t(2 * n);
        image[1] = 0;
        probe.length = n;
        probe.imageSize = ImageSize(probe.kind, n);
        probe.hash = HashWords(image, PaddedSize(end), uint64_t(probe.kind) | n);
        return true;
    }
    if (Key.isInteger()) {
        const uint64_t word = uint32_t(Key.integerValue());
        std::memcpy(probe.shortImage.data(), &word, sizeof word);
        probe.kind = IntegerKind;
        probe.length = 0;
        probe.imageSize = 4;
        probe.hash = HashWords(probe.shortImage.data(), 8, IntegerKind);
        return true;
    }
    if (!Key.isEmpty())
        RaiseKeyType();
    return false;
}

// A key of up to eight ASCII characters, the common case, as two words: the first four and the last
// four characters, which overlap in the middle, give the image's low bytes, folded eight at a time.
// Below 128, a byte above 96 always has the fold bit.
[[gnu::always_inline]] inline bool FastDic::ShortKeyOf(const char16_t* units, uint32_t n, uint64_t foldBits, ShortKey& key)
{
    const uint64_t first = n >= 4 ? ReadFour(units) : ReadFewerThanFour(units, n);
    const uint64_t last = n >= 4 ? ReadFour(units + n - 4) : 0;
    if ((first | last) & NotAscii)
        return false;
    uint64_t low = PackLanes(first);
    if (n >= 4)
        low |= uint64_t(PackLanes(last)) << (8 * n - 32);
    const uint64_t above96 = ((low + 0x1F1F1F1F1F1F1F1Full) & 0x8080808080808080ull) >> 2;
    low -= above96 & (foldBits | foldBits << 8);
    key.words[0] = 2 * n | low << 16;
    key.words[1] = low >> 48;
    key.length = n;
    key.hash = FinalHash(HashStep(n, key.words[0], key.words[1]));
    return true;
}

[[gnu::always_inline]] inline bool FastDic::ShortKeyOf(const rt::Variant& Key, ShortKey& key) const
{
    if (!Key.isString())
        return false;
    const QString& text = Key.stringValue();
    const uint32_t n = uint32_t(text.size());
    return n - 1 < 8 && ShortKeyOf(QStringView(text).utf16(), n, compareMode_ == 1 ? TextFoldBits : 0, key);
}

void FastDic::ShortKey::Fill(Probe& probe) const
{
    std::memcpy(probe.shortImage.data(), words, sizeof words);
    probe.kind = 0;
    probe.length = length;
    probe.imageSize = (length + 5) & ~3u;
    probe.hash = hash;
}

// Find for a short key, whose image is one or two words: the same walk and the same comparison
// (Matches) with the image at hand in registers.
[[gnu::always_inline]] inline uint32_t FastDic::FindShort(const ShortKey& key) const
{
    uint32_t slot = key.hash & slotMask_;
    for (; const Entry* entry = slots_[slot].entry; slot = (slot + 1) & slotMask_) {
        if (slots_[slot].hash == key.hash && entry->kind == 0 && entry->length == key.length
            && !((ReadWord(entry->image()) ^ key.words[0]) & ~0xFF00ull)
            && (key.length <= 6 || ReadWord(entry->image() + 8) == key.words[1]))
            break;
    }
    return slot;
}

uint8_t* FastDic::Probe::LongImage(uint32_t size)
{
    longImage.reset(new uint8_t[size]);
    return longImage.get();
}

uint8_t FastDic::RunningByte(const Probe& probe)
{
    // The final running byte e(n), with e(j) = (j + e(j-1) + c(j)) mod 256, is the sum of j + c(j)
    // over the characters. The low bytes are summed a word at a time: a probe's image has room for
    // a word behind them.
    const uint32_t n = probe.length;
    const uint8_t* low = probe.image() + 2;
    uint64_t sum = uint64_t(n) * (n + 1) / 2;
    for (uint32_t j = 0; j < n; j += 8) {
        uint64_t word = ReadWord(low + j);
        if (n - j < 8)
            word &= (1ull << (8 * (n - j))) - 1;
        const uint64_t pairs = (word & LowBytes) + (word >> 8 & LowBytes);
        sum += (pairs * 0x0001000100010001ull) >> 48;
    }
    return uint8_t(sum);
}

FastDic::Probe FastDic::PrepareKey(const rt::Variant& Key) const
{
    Probe probe;
    if (Prepare(Key, probe) && !probe.integer())
        probe.image()[1] = RunningByte(probe);
    return probe;
}

[[gnu::always_inline]] inline bool FastDic::Matches(const Entry& entry, const Probe& probe)
{
    if (entry.kind != probe.kind || entry.length != probe.length)
        return false;
    // The same kind and length make the same image size; both images are padded alike. A text
    // key's running byte follows from its other bytes, and only the entry's image holds it.
    const uint8_t* image = entry.image();
    const uint8_t* wanted = probe.image();
    const uint64_t compared = probe.integer() ? ~0ull : ~0xFF00ull;
    if ((ReadWord(image) ^ ReadWord(wanted)) & compared)
        return false;
    for (uint32_t i = 8; i < PaddedSize(probe.imageSize); i += 8) {
        if (ReadWord(image + i) != ReadWord(wanted + i))
            return false;
    }
    return true;
}

[[gnu::always_inline]] inline uint32_t FastDic::Find(const Probe& probe) const
{
    uint32_t slot = probe.hash & slotMask_;
    for (; slots_[slot].entry; slot = (slot + 1) & slotMask_) {
        if (slots_[slot].hash == probe.hash && Matches(*slots_[slot].entry, probe))
            break;
    }
    return slot;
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
    growAt_ = grownCount / 4 * 3;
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
    if (slots_[slot].entry)
        slots_[slot].entry->value = NewItem;
    else
        InsertEntry(probe, NewItem, slot);
}

void FastDic::InsertEntry(const Probe& probe, const rt::Variant& NewItem, uint32_t slot)
{
    // Everything that can fail comes first, so a failure leaves the dictionary as it was.
    if (uint32_t(count_) >= growAt_) {
        GrowTable();
        slot = FreeSlotFor(probe.hash);
    }
    if (indexValid_ && count_ % 256 == 0)
        index_.resize(size_t(count_) + 257);
    const uint32_t imageBytes = PaddedSize(probe.imageSize);
    void* block = arena_.Allocate(sizeof(Entry) + imageBytes);
    auto* entry = new (block) Entry{NewItem, last_, nullptr, probe.kind, probe.length, probe.hash};
    // Word by word: most images are one or two words.
    const uint8_t* image = probe.image();
    for (uint32_t i = 0; i < imageBytes; i += 8)
        std::memcpy(entry->image() + i, image + i, 8);
    if (!probe.integer())
        entry->image()[1] = RunningByte(probe);

    slots_[slot] = Slot{probe.hash, entry};
    (last_ ? last_->next : first_) = entry;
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
    ShortKey key;
    if (ShortKeyOf(Key, key)) {
        const Entry* entry = slots_[FindShort(key)].entry;
        return entry ? &entry->value : nullptr;
    }
    return ValueOfAnyKey(Key);
}

[[gnu::noinline]] const rt::Variant* FastDic::ValueOfAnyKey(const rt::Variant& Key) const
{
    Probe probe;
    if (!Prepare(Key, probe))
        return nullptr;
    Entry* entry = slots_[Find(probe)].entry;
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
    Probe probe;
    return Prepare(Key, probe) && slots_[Find(probe)].entry;
}

void FastDic::Remove(const rt::Variant& Key)
{
    Probe probe;
    if (!Prepare(Key, probe))
        return;
    const uint32_t slot = Find(probe);
    if (!slots_[slot].entry)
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
    growAt_ = 0;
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

#pragma once

#include "collections/kv_Dic/DicArena.h"

#include "platform/runtime/Variant.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace kv {

// The hashed dictionary: integer or text keys to variant values, in insertion order. Keys are
// reduced to a compact byte image; entries and the slot table live in the dictionary's arena.
//
// The slot table is open addressing by a 32-bit hash of the key image: per slot the hash and the
// entry, so that a look-up reads only entries whose hash matches. It is at most three quarters
// full, which keeps a large dictionary's table small enough to stay in cache, and a small
// dictionary costs a table sized to what it holds.
//
// Keys: Byte, Integer and Long values are one integer kind; String is the text kind; an Empty key
// counts as the empty text, which every operation ignores. Any other type is a type mismatch.
class FastDic {
public:
    static constexpr uint32_t IntegerKind = 1u << 16;
    static constexpr uint32_t HighBytesKind = 1u << 17;

    struct Entry {
        rt::Variant value;
        Entry* previous;
        Entry* next;
        // IntegerKind for an integer key, HighBytesKind for a text key whose image keeps its high
        // bytes.
        uint32_t kind;
        uint32_t length;  // characters of a text key
        uint32_t hash;
        const uint8_t* image() const { return reinterpret_cast<const uint8_t*>(this + 1); }
        uint8_t* image() { return reinterpret_cast<uint8_t*>(this + 1); }
        // Bytes of the key image that follows the entry, without its padding.
        uint32_t imageSize() const { return ImageSize(kind, length); }
    };
    static uint32_t ImageSize(uint32_t kind, uint32_t length)
    {
        if (kind & IntegerKind)
            return 4;
        return (2 + length + (kind & HighBytesKind ? length : 0) + 3) & ~3u;
    }

    // A key as an entry stores it: its kind, hash and image. The image runs on with zero bytes to
    // a multiple of 8, which the hash and the comparison read as whole words; a long key's image
    // goes to the heap. A text key's running byte (image byte 1) is left zero for the hash and the
    // look-up: it is filled in only where an image is kept.
    struct Probe {
        uint32_t kind = 0;
        uint32_t length = 0;
        uint32_t hash = 0;
        uint32_t imageSize = 0;
        const uint8_t* image() const { return longImage ? longImage.get() : shortImage.data(); }
        uint8_t* image() { return longImage ? longImage.get() : shortImage.data(); }
        bool integer() const { return (kind & IntegerKind) != 0; }

        static constexpr uint32_t ShortImageBytes = 128;
        std::array<uint8_t, ShortImageBytes> shortImage;
        std::unique_ptr<uint8_t[]> longImage;
        uint8_t* LongImage(uint32_t size);
    };
    // Bytes of an image as an entry stores it, padding included.
    static uint32_t PaddedSize(uint32_t imageSize) { return (imageSize + 7) & ~7u; }

    // A place in the insertion order that survives the removal of its entry and the emptying of
    // the dictionary: both move it on rather than leave it on freed memory.
    class Cursor {
    public:
        explicit Cursor(FastDic& dictionary);
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;
        ~Cursor();

        const Entry* Current() const { return current_; }
        void Advance();
        // Back to the entry the cursor was made on.
        void Reset() { current_ = first_; }

    private:
        friend class FastDic;
        FastDic& dictionary_;
        const Entry* first_;
        const Entry* current_;
        Cursor* previous_ = nullptr;
        Cursor* next_ = nullptr;
    };

    FastDic();
    FastDic(const FastDic&) = delete;
    FastDic& operator=(const FastDic&) = delete;
    ~FastDic();

    void Add(const rt::Variant& Key, const rt::Variant& NewItem);
    rt::Variant Item(const rt::Variant& Key) const;
    // The stored value, or null when the key is missing; valid until the dictionary changes.
    const rt::Variant* ValueOf(const rt::Variant& Key) const;
    rt::Variant ItemByIndex(int32_t IdxZeroBased);
    int32_t Count() const { return count_; }
    bool Exists(const rt::Variant& Key) const;
    int32_t CompareMode() const { return compareMode_; }
    void SetCompareMode(int32_t NewMode) { compareMode_ = NewMode; }
    void Remove(const rt::Variant& Key);
    void RemoveByIndex(int32_t IdxZeroBased);
    void RemoveAll();

    const Entry* First() const { return first_; }
    // The key of an entry as enumeration returns it: a Long, or the stored (folded) text.
    static rt::Variant KeyOf(const Entry& entry);

    // The probe of a key, empty for a key that every operation ignores. Throws a type mismatch for
    // a key that is neither an integer nor text.
    Probe PrepareKey(const rt::Variant& Key) const;

    size_t IndexSlots() const { return index_.size(); }
    bool IndexValid() const { return indexValid_; }

private:
    struct Slot {
        uint32_t hash;
        Entry* entry;  // null for an empty slot
    };
    // Room for 24 keys, which most dictionaries never outgrow.
    static constexpr uint32_t FirstSlots = 32;

    // Fills the probe; false for a key that every operation ignores. Throws a type mismatch for a
    // key that is neither an integer nor text.
    bool Prepare(const rt::Variant& Key, Probe& probe) const;
    // A text key of up to eight ASCII characters: its image in two words, and its hash.
    struct ShortKey {
        uint64_t words[2];
        uint32_t length;
        uint32_t hash;
        void Fill(Probe& probe) const;
    };
    static bool ShortKeyOf(const char16_t* units, uint32_t n, uint64_t foldBits, ShortKey& key);
    bool ShortKeyOf(const rt::Variant& Key, ShortKey& key) const;
    uint32_t FindShort(const ShortKey& key) const;
    const rt::Variant* ValueOfAnyKey(const rt::Variant& Key) const;
    [[noreturn]] static void RaiseKeyType();
    // The running byte of a text key's image, which a probe leaves out.
    static uint8_t RunningByte(const Probe& probe);
    static bool Matches(const Entry& entry, const Probe& probe);
    // The slot that holds the key's entry, or else the empty slot where it would go.
    uint32_t Find(const Probe& probe) const;
    uint32_t FreeSlotFor(uint32_t hash) const;
    void GrowTable();
    void InsertEntry(const Probe& probe, const rt::Variant& NewItem, uint32_t slot);
    void UnlinkEntry(uint32_t slot);
    void RemoveSlot(uint32_t slot);
    void RebuildIndex();
    uint32_t SlotCount() const { return slotMask_ + 1; }

    // An empty dictionary points at one shared empty slot, so that a look-up needs no test for a
    // missing table; the first insertion replaces it. What a look-up reads comes first, to share a
    // cache line.
    static Slot noSlots_[1];
    Slot* slots_ = noSlots_;
    uint32_t slotMask_ = 0;
    uint32_t growAt_ = 0;  // the count at which the table would be more than three quarters full
    int32_t compareMode_ = 1;
    DicArena arena_;
    std::vector<Entry*> index_;
    bool indexValid_ = false;
    int32_t count_ = 0;
    Entry* first_ = nullptr;
    Entry* last_ = nullptr;
    Cursor* cursors_ = nullptr;
};

}  // namespace kv

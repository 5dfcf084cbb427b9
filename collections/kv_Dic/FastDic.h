#pragma once

#include "collections/kv_Dic/DicArena.h"

#include "platform/runtime/Variant.h"

#include <QVarLengthArray>

#include <cstdint>
#include <vector>

namespace kv {

// The hashed dictionary: integer or text keys to variant values, in insertion order. Keys are
// reduced to a compact byte image; entries and bucket arrays live in the dictionary's arena.
//
// Of the 2048 buckets only those holding entries take memory: a directory in the arena, sized to
// the buckets in use, finds a bucket's array by its number, so that a small dictionary costs what
// it holds and not a table of 2048 references. Beside each entry reference a bucket array keeps a
// 32-bit tag of the entry's key, so that a look-up reads only the entries whose tag matches.
//
// Keys: Byte, Integer and Long values are one integer kind; String is the text kind; an Empty key
// counts as the empty text, which every operation ignores. Any other type is a type mismatch.
class FastDic {
public:
    static constexpr int BucketCount = 2048;

    static constexpr uint32_t IntegerKind = 1u << 16;
    static constexpr uint32_t HighBytesKind = 1u << 17;

    struct Entry {
        rt::Variant value;
        Entry* previous;
        Entry* next;
        // Bit 16 set for an integer key, bit 17 for a text key whose image keeps its high bytes;
        // bits 0 to 15 the bucket.
        uint32_t kindAndBucket;
        uint32_t length;  // characters of a text key
        const uint8_t* image() const { return reinterpret_cast<const uint8_t*>(this + 1); }
        uint8_t* image() { return reinterpret_cast<uint8_t*>(this + 1); }
        // Bytes of the key image that follows the entry.
        uint32_t imageSize() const { return ImageSize(kindAndBucket, length); }
    };
    static uint32_t ImageSize(uint32_t kind, uint32_t length)
    {
        if (kind & IntegerKind)
            return 4;
        return (2 + length + (kind & HighBytesKind ? length : 0) + 3) & ~3u;
    }

    // A key as an entry stores it: its kind, bucket and image.
    struct Probe {
        bool integer = false;
        uint16_t bucket = 0;
        uint32_t length = 0;
        QVarLengthArray<uint8_t, 512> image;
    };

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

    // Throws a type mismatch for a key that is neither an integer nor text.
    Probe PrepareKey(const rt::Variant& Key) const;

    uint32_t BucketEntries(int bucket) const;
    uint32_t BucketCapacity(int bucket) const;
    size_t IndexSlots() const { return index_.size(); }
    bool IndexValid() const { return indexValid_; }

private:
    // A bucket's block in the arena: its count and capacity, then the tags of its entries' images
    // and the references to its entries, both in the order the entries were added.
    struct BucketArray {
        uint32_t count;
        uint32_t capacity;
        uint32_t* tags() { return reinterpret_cast<uint32_t*>(this + 1); }
        const uint32_t* tags() const { return reinterpret_cast<const uint32_t*>(this + 1); }
        Entry** refs() { return reinterpret_cast<Entry**>(reinterpret_cast<char*>(this + 1) + TagBytes(capacity)); }
        Entry* const* refs() const
        {
            return reinterpret_cast<Entry* const*>(reinterpret_cast<const char*>(this + 1) + TagBytes(capacity));
        }
        static size_t TagBytes(uint32_t capacity) { return (capacity * sizeof(uint32_t) + 7) & ~size_t(7); }
        static size_t SizeFor(uint32_t capacity)
        {
            return sizeof(BucketArray) + TagBytes(capacity) + capacity * sizeof(Entry*);
        }
    };
    struct Place {
        Entry* entry = nullptr;
        uint32_t slot = 0;
    };

    // A key reduced to what finding and storing it takes, without its image: its kind bits,
    // bucket and tag, and for a text key its characters, the low bytes they map to and the final
    // running byte of the hash.
    struct HashedKey {
        uint32_t kind = 0;
        uint32_t bucket = 0;
        uint32_t tag = 0;
        uint32_t length = 0;
        uint32_t word = 0;  // an integer key's value; a text key's final running byte
        const char16_t* units = nullptr;
        const uint8_t* lowOf = nullptr;
    };

    bool IsIgnoredKey(const rt::Variant& Key) const;
    // Throws a type mismatch for a key that is neither an integer nor text.
    HashedKey Hash(const rt::Variant& Key) const;
    static void WriteImage(const HashedKey& key, uint8_t* image);
    static bool Matches(const Entry& entry, const HashedKey& key);
    Place Find(const HashedKey& key) const;
    void InsertEntry(Entry* entry, const HashedKey& key);
    void UnlinkEntry(uint16_t bucket, uint32_t slot);
    void RebuildIndex();

    // The directory slot that holds the bucket, or the empty slot where it would go; the
    // directory exists.
    uint32_t DirectorySlot(uint32_t bucket) const;
    BucketArray* BucketAt(uint32_t bucket) const { return directory_ ? directory_[DirectorySlot(bucket)] : nullptr; }
    // Room in the directory for one more bucket.
    void ReserveBucket();
    void RemoveFromDirectory(uint32_t slot);
    BucketArray* GrownBucket(BucketArray* bucket, uint32_t capacity);
    static size_t DirectoryBytes(uint32_t slotCount) { return slotCount * (sizeof(BucketArray*) + sizeof(uint16_t)); }

    static constexpr uint32_t FirstDirectorySlots = 32;
    static constexpr uint32_t KindBits = IntegerKind | HighBytesKind;
    static constexpr uint16_t NoBucket = 0xFFFF;
    // Open addressing by bucket number, at most half full: per slot a bucket array and its number
    // (NoBucket for an empty slot), the numbers apart so that a probe reads one small array. With a
    // slot for each of the 2048 buckets a bucket's slot is its number.
    BucketArray** directory_ = nullptr;
    uint16_t* numbers_ = nullptr;
    uint32_t directorySlots_ = 0;
    uint32_t bucketsInUse_ = 0;
    DicArena arena_;
    std::vector<Entry*> index_;
    bool indexValid_ = false;
    int32_t count_ = 0;
    int32_t compareMode_ = 1;
    Entry* first_ = nullptr;
    Entry* last_ = nullptr;
    Cursor* cursors_ = nullptr;
};

}  // namespace kv

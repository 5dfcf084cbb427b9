#pragma once

#include "collections/kv_Dic/DicArena.h"

#include "platform/runtime/Variant.h"

#include <QVarLengthArray>

#include <array>
#include <cstdint>
#include <vector>

namespace kv {

// The hashed dictionary: integer or text keys to variant values, in insertion order. Keys are
// reduced to a compact byte image; entries and bucket arrays live in the dictionary's arena.
//
// Keys: Byte, Integer and Long values are one integer kind; String is the text kind; an Empty key
// counts as the empty text, which every operation ignores. Any other type is a type mismatch.
class FastDic {
public:
    static constexpr int BucketCount = 2048;

    struct Entry {
        rt::Variant value;
        Entry* previous;
        Entry* next;
        uint32_t kindAndBucket;  // bit 16 set for an integer key; bits 0 to 15 the bucket
        uint32_t length;         // characters of a text key
        uint32_t imageSize;      // bytes of the key image that follows the entry
        const uint8_t* image() const { return reinterpret_cast<const uint8_t*>(this + 1); }
        uint8_t* image() { return reinterpret_cast<uint8_t*>(this + 1); }
    };

    // A key prepared for an operation: its kind, bucket and image.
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

    uint32_t BucketEntries(int bucket) const { return buckets_[bucket] ? buckets_[bucket]->count : 0; }
    uint32_t BucketCapacity(int bucket) const { return buckets_[bucket] ? buckets_[bucket]->capacity : 0; }
    size_t IndexSlots() const { return index_.size(); }
    bool IndexValid() const { return indexValid_; }

private:
    // A bucket's block in the arena: its count and capacity, then the references to its entries
    // in the order they were added.
    struct BucketArray {
        uint32_t count;
        uint32_t capacity;
        Entry** refs() { return reinterpret_cast<Entry**>(this + 1); }
        static size_t SizeFor(uint32_t capacity) { return sizeof(BucketArray) + capacity * sizeof(Entry*); }
    };
    struct Place {
        Entry* entry = nullptr;
        uint32_t slot = 0;
    };

    bool IsIgnoredKey(const rt::Variant& Key) const;
    Place Find(const Probe& probe) const;
    void InsertEntry(Entry* entry, const Probe& probe);
    void UnlinkEntry(uint16_t bucket, uint32_t slot);
    void RebuildIndex();

    std::array<BucketArray*, BucketCount> buckets_{};  // null while a bucket is empty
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

#pragma once

#include <cstddef>
#include <vector>

namespace kv {

// The private heap of one dictionary: its entries and slot table are carved from a few large
// chunks, freed blocks are kept for reuse by size, and Discard gives every chunk back at once, so
// emptying a dictionary costs no walk over its blocks. A block larger than a quarter of the largest
// chunk (a large slot table) gets a chunk of its own, given back as soon as the block is freed.
//
// The chunks a discarded heap gives back are kept, up to 16 MB, for the next heaps on the same
// thread: dictionaries made after others ended reuse memory the process already holds, without a
// call to the C library, which would otherwise give freed memory back to the system and fault
// fresh pages in again.
class DicArena {
public:
    DicArena() = default;
    DicArena(const DicArena&) = delete;
    DicArena& operator=(const DicArena&) = delete;
    ~DicArena();

    // A block from the current chunk, unless a freed block of its size waits or the chunk is full.
    void* Allocate(size_t size)
    {
        const size_t sizeClass = SizeClass(size);
        const size_t bytes = sizeClass * Granule;
        if (bytes - 1 < size_t(end_ - cursor_) && bytes <= LargestBlock
            && (sizeClass >= freeBlocks_.size() || !freeBlocks_[sizeClass])) {
            void* block = cursor_;
            cursor_ += bytes;
            return block;
        }
        return AllocateElsewhere(size);
    }
    void Free(void* block, size_t size);
    // Gives back every block; the arena is empty and usable again.
    void Discard();

private:
    struct Chunk {
        Chunk* next;
        size_t size;
    };
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr size_t Granule = 16;
    static constexpr size_t ChunkHeader = 16;  // a Chunk, rounded up to the granule
    static_assert(sizeof(Chunk) <= ChunkHeader);
    static size_t SizeClass(size_t size) { return (size + Granule - 1) / Granule; }

    Chunk* chunks_ = nullptr;
    Chunk* largeChunks_ = nullptr;  // one block each
    char* cursor_ = nullptr;
    char* end_ = nullptr;
    size_t nextChunkSize_ = FirstChunkSize;
    std::vector<FreeBlock*> freeBlocks_;  // by size class

    static constexpr size_t FirstChunkSize = 1024;
    static constexpr size_t LargestChunkSize = 64 * 1024;
    static constexpr size_t LargestBlock = LargestChunkSize / 4;

    void* AllocateElsewhere(size_t size);
    static Chunk* NewChunk(size_t size);
    static void ReleaseChunk(Chunk* chunk);
};

}  // namespace kv

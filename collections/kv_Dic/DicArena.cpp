/*
 * Hands out blocks by moving a cursor through chunks, and takes chunks from a per-thread store
 * before asking malloc. Freed blocks wait in lists by size class, while blocks above LargestBlock
 * each own a chunk. Free must be given the size that was allocated, since the size alone decides
 * which of these ways a block goes back. Discard runs no destructors, so the owner ends its
 * objects first.
 */
#include "collections/kv_Dic/DicArena.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

namespace kv {
namespace {

// The spare chunks of one thread by size (1 KB, 2 KB, ... 64 KB), each list linked through the
// chunks' own first word, freed when the thread ends.
class SpareChunks {
public:
    static constexpr size_t Sizes = 7;
    static constexpr size_t BytesKept = 16 * 1024 * 1024;

    SpareChunks() = default;
    SpareChunks(const SpareChunks&) = delete;
    SpareChunks& operator=(const SpareChunks&) = delete;
    ~SpareChunks()
    {
        for (void* list : lists_) {
            while (list) {
                void* next = *static_cast<void**>(list);
                std::free(list);
                list = next;
            }
        }
    }

    void* Take(size_t size)
    {
        if (ListOf(size) == Sizes)
            return nullptr;
        void*& list = lists_[ListOf(size)];
        void* chunk = list;
        if (chunk) {
            list = *static_cast<void**>(chunk);
            bytes_ -= size;
        }
        return chunk;
    }

    // On false the chunk still belongs to the caller. On true its first word, which is also
    // Chunk::next, has been overwritten by the list link.
    bool Keep(void* chunk, size_t size)
    {
        if (ListOf(size) == Sizes || bytes_ + size > BytesKept)
            return false;
        void*& list = lists_[ListOf(size)];
        *static_cast<void**>(chunk) = list;
        list = chunk;
        bytes_ += size;
        return true;
    }

private:
    // Sizes beyond the doubling steps have no list: Sizes.
    static size_t ListOf(size_t size)
    {
        // Only exact sizes match: 2048 gives list 1, while 2016 gives Sizes and is never kept.
        for (size_t i = 0; i < Sizes; ++i) {
            if (size == size_t(1024) << i)
                return i;
        }
        return Sizes;
    }

    std::array<void*, Sizes> lists_{};
    size_t bytes_ = 0;
};

SpareChunks& Spare()
{
    thread_local SpareChunks spare;
    return spare;
}

}  // namespace

DicArena::Chunk* DicArena::NewChunk(size_t size)
{
    void* chunk = Spare().Take(size);
    if (!chunk)
        chunk = std::malloc(size);
    if (!chunk)
        throw std::bad_alloc();
    return static_cast<Chunk*>(chunk);
}

void DicArena::ReleaseChunk(Chunk* chunk)
{
    if (!Spare().Keep(chunk, chunk->size))
        std::free(chunk);
}

DicArena::~DicArena()
{
    Discard();
}

void* DicArena::AllocateElsewhere(size_t size)
{
    // Size zero counts as one granule, here and in Free, so both reach the same class.
    const size_t sizeClass = SizeClass(std::max<size_t>(size, 1));
    const size_t bytes = sizeClass * Granule;
    if (bytes > LargestBlock) {
        Chunk* chunk = NewChunk(ChunkHeader + bytes);
        chunk->next = largeChunks_;
        chunk->size = ChunkHeader + bytes;
        largeChunks_ = chunk;
        return reinterpret_cast<char*>(chunk) + ChunkHeader;
    }
    if (sizeClass < freeBlocks_.size() && freeBlocks_[sizeClass]) {
        FreeBlock* block = freeBlocks_[sizeClass];
        freeBlocks_[sizeClass] = block->next;
        return block;
    }
    // The rest of the old chunk stays unused until Discard. With nextChunkSize_ at 1024, a block
    // of 2000 bytes gets a chunk of 2016, and the next size becomes 2048.
    if (size_t(end_ - cursor_) < bytes) {
        const size_t chunkSize = std::max(nextChunkSize_, ChunkHeader + bytes);
        Chunk* chunk = NewChunk(chunkSize);
        chunk->next = chunks_;
        chunk->size = chunkSize;
        chunks_ = chunk;
        cursor_ = reinterpret_cast<char*>(chunk) + ChunkHeader;
        end_ = reinterpret_cast<char*>(chunk) + chunkSize;
        nextChunkSize_ = std::min(nextChunkSize_ * 2, LargestChunkSize);
    }
    void* block = cursor_;
    cursor_ += bytes;
    return block;
}

void DicArena::Free(void* block, size_t size)
{
    const size_t sizeClass = SizeClass(std::max<size_t>(size, 1));
    if (sizeClass * Granule > LargestBlock) {
        Chunk** link = &largeChunks_;
        // The walk has no end test: the block must be a live large block of this arena.
        while (reinterpret_cast<char*>(*link) + ChunkHeader != block)
            link = &(*link)->next;
        Chunk* chunk = *link;
        *link = chunk->next;
        ReleaseChunk(chunk);
        return;
    }
    if (sizeClass >= freeBlocks_.size())
        freeBlocks_.resize(sizeClass + 1, nullptr);
    // The link lies in the block itself, so its contents must be finished with by now.
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = freeBlocks_[sizeClass];
    freeBlocks_[sizeClass] = freed;
}

void DicArena::Discard()
{
    for (Chunk** list : {&chunks_, &largeChunks_}) {
        while (*list) {
            // Read first, because releasing the chunk frees it or overwrites this link.
            Chunk* next = (*list)->next;
            ReleaseChunk(*list);
            *list = next;
        }
    }
    // With no room between the two, the next Allocate goes to AllocateElsewhere and starts a
    // chunk.
    cursor_ = end_ = nullptr;
    nextChunkSize_ = FirstChunkSize;
    // These lists point into the chunks just released.
    std::fill(freeBlocks_.begin(), freeBlocks_.end(), nullptr);
}

}  // namespace kv

#include "collections/kv_Dic/DicArena.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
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
        void*& list = lists_[ListOf(size)];
        void* chunk = list;
        if (chunk) {
            list = *static_cast<void**>(chunk);
            bytes_ -= size;
        }
        return chunk;
    }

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

void* DicArena::Allocate(size_t size)
{
    const size_t sizeClass = SizeClass(std::max<size_t>(size, 1));
    if (sizeClass < freeBlocks_.size() && freeBlocks_[sizeClass]) {
        FreeBlock* block = freeBlocks_[sizeClass];
        freeBlocks_[sizeClass] = block->next;
        return block;
    }
    const size_t bytes = sizeClass * Granule;
    if (size_t(end_ - cursor_) < bytes) {
        constexpr size_t header = (sizeof(Chunk) + Granule - 1) / Granule * Granule;
        const size_t chunkSize = std::max(nextChunkSize_, header + bytes);
        Chunk* chunk = NewChunk(chunkSize);
        chunk->next = chunks_;
        chunk->size = chunkSize;
        chunks_ = chunk;
        cursor_ = reinterpret_cast<char*>(chunk) + header;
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
    if (sizeClass >= freeBlocks_.size())
        freeBlocks_.resize(sizeClass + 1, nullptr);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = freeBlocks_[sizeClass];
    freeBlocks_[sizeClass] = freed;
}

void* DicArena::Resize(void* block, size_t oldSize, size_t newSize)
{
    if (SizeClass(std::max<size_t>(oldSize, 1)) == SizeClass(std::max<size_t>(newSize, 1)))
        return block;
    void* moved = Allocate(newSize);
    std::memcpy(moved, block, std::min(oldSize, newSize));
    Free(block, oldSize);
    return moved;
}

void DicArena::Discard()
{
    while (chunks_) {
        Chunk* next = chunks_->next;
        ReleaseChunk(chunks_);
        chunks_ = next;
    }
    cursor_ = end_ = nullptr;
    nextChunkSize_ = FirstChunkSize;
    std::fill(freeBlocks_.begin(), freeBlocks_.end(), nullptr);
}

}  // namespace kv

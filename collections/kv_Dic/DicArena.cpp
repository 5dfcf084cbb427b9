#include "collections/kv_Dic/DicArena.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace kv {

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
        auto* chunk = static_cast<Chunk*>(std::malloc(chunkSize));
        if (!chunk)
            throw std::bad_alloc();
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
        std::free(chunks_);
        chunks_ = next;
    }
    cursor_ = end_ = nullptr;
    nextChunkSize_ = FirstChunkSize;
    std::fill(freeBlocks_.begin(), freeBlocks_.end(), nullptr);
}

}  // namespace kv

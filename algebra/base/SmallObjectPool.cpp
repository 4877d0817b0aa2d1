#include "algebra/base/SmallObjectPool.h"

#include <array>
#include <mutex>
#include <new>

namespace
{
constexpr std::size_t Granule = 16;
constexpr std::size_t SizeCount = SmallObjectPool::MaxSize / Granule;
// The memory a thread takes at a time to cut new blocks from.
constexpr std::size_t SlabSize = 64 * 1024;

struct FreeBlock
{
    FreeBlock* next;
};

using Shelves = std::array<FreeBlock*, SizeCount>;

std::size_t ShelfOf(std::size_t size)
{
    return size == 0 ? 0 : (size - 1) / Granule;
}

// The shelves and the rest of the slab of the running thread. Plain data, so
// that they stay usable while the thread's other objects are destroyed:
// nodes are still freed then.
thread_local Shelves shelves{};
thread_local char* slabRest = nullptr;
thread_local char* slabEnd = nullptr;

// The shelves handed over by ended threads, and the slabs taken, each
// slab's first block pointing to the one taken before, so that every slab
// stays reachable. Neither is ever destroyed: blocks are freed until the
// program's very end.
struct Common
{
    std::mutex guard;
    Shelves shelves{};
    void* lastSlab = nullptr;
};

Common& Shared()
{
    static Common* common = new Common;
    return *common;
}

// Hands the thread's shelves to the others when the thread ends.
struct ThreadEnd
{
    ~ThreadEnd()
    {
        Common& common = Shared();
        std::lock_guard<std::mutex> lock(common.guard);
        for (std::size_t i = 0; i < SizeCount; ++i)
        {
            FreeBlock* first = shelves[i];
            if (!first)
                continue;
            FreeBlock* last = first;
            while (last->next)
                last = last->next;
            last->next = common.shelves[i];
            common.shelves[i] = first;
            shelves[i] = nullptr;
        }
    }
};

thread_local ThreadEnd threadEnd;

// Cuts a block for an empty shelf from the slab; when the slab's rest is
// too small, takes the blocks ended threads handed over, else a new slab.
// Kept out of Allocate, whose common case then needs no saved registers.
[[gnu::noinline]] void* Refill(std::size_t shelf)
{
    static_cast<void>(&threadEnd);
    const std::size_t size = (shelf + 1) * Granule;
    if (static_cast<std::size_t>(slabEnd - slabRest) < size)
    {
        Common& common = Shared();
        std::lock_guard<std::mutex> lock(common.guard);
        if (FreeBlock* taken = common.shelves[shelf])
        {
            common.shelves[shelf] = nullptr;
            shelves[shelf] = taken->next;
            return taken;
        }
        slabRest = static_cast<char*>(::operator new(SlabSize));
        slabEnd = slabRest + SlabSize;
        *static_cast<void**>(static_cast<void*>(slabRest)) = common.lastSlab;
        common.lastSlab = slabRest;
        slabRest += Granule;
    }
    void* block = slabRest;
    slabRest += size;
    return block;
}
} // namespace

void* SmallObjectPool::Allocate(std::size_t size)
{
#if QUORRIN_SMALL_OBJECT_POOL
    if (size <= MaxSize)
    {
        const std::size_t shelf = ShelfOf(size);
        if (FreeBlock* block = shelves[shelf])
        {
            // A shelf holds blocks in the order they were freed, spread
            // over the slabs: the next one's link is fetched now, so that
            // the next block made does not wait on memory for it.
            shelves[shelf] = block->next;
            __builtin_prefetch(block->next);
            return block;
        }
        return Refill(shelf);
    }
#endif
    return ::operator new(size);
}

void SmallObjectPool::Free(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
#if QUORRIN_SMALL_OBJECT_POOL
    if (size <= MaxSize)
    {
        const std::size_t shelf = ShelfOf(size);
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = shelves[shelf];
        shelves[shelf] = freed;
        return;
    }
#endif
    ::operator delete(block);
}

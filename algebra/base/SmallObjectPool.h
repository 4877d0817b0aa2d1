#pragma once

#include <cstddef>

// The store of the engine's small, short-lived blocks: expression nodes,
// the links of lists and the scalars they hold. A figure makes and frees
// them by the million, and the general allocator spends more on each than
// the engine spends on filling it.
//
// Blocks come in sizes rounded up to 16 bytes, up to MaxSize; each thread
// keeps the blocks it frees on a shelf per size and hands them out again
// first. A block freed by another thread than the one that made it goes to
// the freeing thread's shelf. Memory taken for blocks is kept for blocks: a
// thread that ends hands its shelves to the others. Larger blocks, and every
// block in a build with the address sanitizer, come from the general
// allocator.
#if defined(__SANITIZE_ADDRESS__)
#define QUORRIN_SMALL_OBJECT_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORRIN_SMALL_OBJECT_POOL 0
#endif
#endif
#ifndef QUORRIN_SMALL_OBJECT_POOL
#define QUORRIN_SMALL_OBJECT_POOL 1
#endif

namespace SmallObjectPool
{
constexpr std::size_t MaxSize = 256;
// Whether blocks come from the pool at all.
constexpr bool Pooling = QUORRIN_SMALL_OBJECT_POOL != 0;

void* Allocate(std::size_t size);
// size must be the size the block was allocated with.
void Free(void* block, std::size_t size) noexcept;
} // namespace SmallObjectPool

// Class-scope allocation functions that put the objects of a class, and of
// every class derived from it, into the pool. A class deleted through a
// pointer to its base needs a virtual destructor there, as ever.
#define QUORRIN_SMALL_OBJECT_ALLOCATION                                                                      \
    static void* operator new(std::size_t size)                                                              \
    {                                                                                                        \
        return SmallObjectPool::Allocate(size);                                                              \
    }                                                                                                        \
    static void operator delete(void* block, std::size_t size) noexcept                                      \
    {                                                                                                        \
        SmallObjectPool::Free(block, size);                                                                  \
    }

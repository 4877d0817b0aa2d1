#include "algebra/base/SmallObjectPool.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <thread>
#include <vector>

// The pool hands out blocks that hold what they are given, never overlap
// while held, come back for reuse when freed, and survive a change of
// thread between allocation and freeing and the end of the thread that
// freed them.

namespace
{
struct Held
{
    unsigned char* block;
    std::size_t size;
};

// Fills each block with its own byte so that an overlap shows as a
// changed byte.
std::vector<Held> AllocateFilled(std::size_t size, int count)
{
    std::vector<Held> held;
    for (int i = 0; i < count; ++i)
    {
        auto* block = static_cast<unsigned char*>(SmallObjectPool::Allocate(size));
        std::memset(block, i & 0xff, size);
        held.push_back({block, size});
    }
    return held;
}

bool StillFilled(const std::vector<Held>& held)
{
    for (std::size_t i = 0; i < held.size(); ++i)
        for (std::size_t j = 0; j < held[i].size; ++j)
            if (held[i].block[j] != (i & 0xff))
                return false;
    return true;
}

void FreeAll(const std::vector<Held>& held)
{
    for (const Held& h : held)
        SmallObjectPool::Free(h.block, h.size);
}

class PoolSizes : public ::testing::TestWithParam<std::size_t>
{
};
} // namespace

TEST_P(PoolSizes, BlocksHoldTheirBytesAndAreAligned)
{
    const std::size_t size = GetParam();
    // More than one slab of the largest pooled size.
    const std::vector<Held> held = AllocateFilled(size, 600);
    for (const Held& h : held)
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(h.block) % alignof(std::max_align_t), 0u);
    EXPECT_TRUE(StillFilled(held));
    FreeAll(held);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PoolSizes,
                         ::testing::Values(std::size_t(1), std::size_t(16), std::size_t(17), std::size_t(40),
                                           std::size_t(255), std::size_t(256), std::size_t(257),
                                           std::size_t(4096)));

TEST(SmallObjectPool, AFreedBlockIsHandedOutAgainForTheSameSize)
{
    if (!SmallObjectPool::Pooling)
        GTEST_SKIP() << "blocks come from the general allocator in this build";
    void* first = SmallObjectPool::Allocate(48);
    SmallObjectPool::Free(first, 48);
    void* second = SmallObjectPool::Allocate(40);
    EXPECT_EQ(first, second);
    SmallObjectPool::Free(second, 40);
}

TEST(SmallObjectPool, BlocksFreedOnAnotherThreadAndAfterItEndsServeAgain)
{
    std::vector<Held> held = AllocateFilled(32, 2000);
    std::thread freeing([&] { FreeAll(held); });
    freeing.join();
    // The ended thread's blocks serve this one; none is handed out twice.
    std::vector<Held> again;
    std::set<unsigned char*> seen;
    for (int round = 0; round < 3; ++round)
    {
        std::thread making([&] { again = AllocateFilled(32, 3000); });
        making.join();
        EXPECT_TRUE(StillFilled(again));
        for (const Held& h : again)
            EXPECT_TRUE(seen.insert(h.block).second);
        FreeAll(again);
        seen.clear();
    }
}

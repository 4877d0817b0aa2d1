#include "algebra/base/AlgebraCancel.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace
{
// A hook whose answer the test sets, and which reports its deletion.
class TestHook : public AlgebraCancel
{
public:
    explicit TestHook(bool& deleted) : deleted(deleted) {}
    ~TestHook() override { deleted = true; }

    bool ShouldCancel() const override { return cancel.load(); }

    std::atomic<bool> cancel{false};

private:
    bool& deleted;
};

// Removes whatever hook a test installed, so tests do not leak into each other.
class AlgebraCancelTest : public ::testing::Test
{
protected:
    void TearDown() override { AlgebraCancel::RemoveHook(); }
};
} // namespace

TEST_F(AlgebraCancelTest, WithoutAHookNeverThrows)
{
    EXPECT_NO_THROW(AlgebraCancel::CheckCancel());
}

TEST_F(AlgebraCancelTest, ThrowsWhenTheHookSaysSo)
{
    bool deleted = false;
    TestHook* hook = new TestHook(deleted);
    AlgebraCancel::InstallHook(hook);
    EXPECT_NO_THROW(AlgebraCancel::CheckCancel());
    hook->cancel = true;
    EXPECT_THROW(AlgebraCancel::CheckCancel(), AlgebraCancel::Exception);
    AlgebraCancel::RemoveHook();
    EXPECT_TRUE(deleted);
    EXPECT_NO_THROW(AlgebraCancel::CheckCancel());
}

TEST_F(AlgebraCancelTest, InstallingReplacesAndReleasesTheEarlierHook)
{
    bool firstDeleted = false;
    bool secondDeleted = false;
    TestHook* first = new TestHook(firstDeleted);
    first->cancel = true;
    RefCountPtr keeper(first);
    AlgebraCancel::InstallHook(first);
    EXPECT_EQ(first->ReferenceCount(), 2);
    AlgebraCancel::InstallHook(new TestHook(secondDeleted));
    EXPECT_EQ(first->ReferenceCount(), 1);
    EXPECT_NO_THROW(AlgebraCancel::CheckCancel());
    keeper.Release();
    EXPECT_TRUE(firstDeleted);
    EXPECT_FALSE(secondDeleted);
}

TEST_F(AlgebraCancelTest, WorkerThreadsSeeTheCancellation)
{
    bool deleted = false;
    TestHook* hook = new TestHook(deleted);
    AlgebraCancel::InstallHook(hook);
    std::atomic<int> cancelled{0};
    std::vector<std::thread> workers;
    for (int worker = 0; worker < 4; ++worker)
        workers.emplace_back(
            [&cancelled]
            {
                try
                {
                    for (;;)
                        AlgebraCancel::CheckCancel();
                }
                catch (const AlgebraCancel::Exception&)
                {
                    ++cancelled;
                }
            });
    hook->cancel = true;
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(cancelled.load(), 4);
}

TEST(AlgebraException, AllowsAtMostTwentyThousandOperands)
{
    EXPECT_NO_THROW(AlgebraException::CheckOperandCount(0));
    EXPECT_NO_THROW(AlgebraException::CheckOperandCount(20000));
    EXPECT_THROW(AlgebraException::CheckOperandCount(20001), AlgebraException);
}

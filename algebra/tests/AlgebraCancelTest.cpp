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

TEST_F(AlgebraCancelTest, ABudgetEndsTheComputationAtItsLastStep)
{
    AlgebraCancel::Budget budget(3);
    for (int step = 0; step < 3; ++step)
        EXPECT_NO_THROW(AlgebraCancel::CheckCancel());
    EXPECT_FALSE(budget.Spent());
    EXPECT_THROW(AlgebraCancel::CheckCancel(), AlgebraCancel::Exception);
    EXPECT_TRUE(budget.Spent());
}

TEST_F(AlgebraCancelTest, AnInnerBudgetCountsAgainstTheOuterAndEndsWithItsScope)
{
    AlgebraCancel::Budget outer(5);
    {
        AlgebraCancel::Budget inner(10);
        for (int step = 0; step < 5; ++step)
            AlgebraCancel::CheckCancel();
        EXPECT_THROW(AlgebraCancel::CheckCancel(), AlgebraCancel::Exception);
        EXPECT_FALSE(inner.Spent()) << "the outer budget ran out";
    }
    EXPECT_TRUE(outer.Spent());
    // Another thread counts against no budget of this one.
    bool threw = false;
    std::thread other(
        [&]
        {
            try
            {
                AlgebraCancel::CheckCancel();
            }
            catch (const AlgebraCancel::Exception&)
            {
                threw = true;
            }
        });
    other.join();
    EXPECT_FALSE(threw);
}

TEST_F(AlgebraCancelTest, WithinABudgetTheHookStillCancels)
{
    bool deleted = false;
    TestHook* hook = new TestHook(deleted);
    AlgebraCancel::InstallHook(hook);
    AlgebraCancel::Budget budget(100);
    hook->cancel = true;
    EXPECT_THROW(AlgebraCancel::CheckCancel(), AlgebraCancel::Exception);
    EXPECT_FALSE(budget.Spent());
}

TEST(AlgebraException, AllowsAtMostTwentyThousandOperands)
{
    EXPECT_NO_THROW(AlgebraException::CheckOperandCount(0));
    EXPECT_NO_THROW(AlgebraException::CheckOperandCount(20000));
    EXPECT_THROW(AlgebraException::CheckOperandCount(20001), AlgebraException);
}

#include "algebra/nodes/RVNumeric.h"
#include "algebra/simplify/StagedSimplification.h"
#include "document/results/tqBackgroundEvaluateCancel.h"
#include "document/results/tqBackgroundEvaluateThread.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/ResultTestSupport.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <random>
#include <set>
#include <thread>

namespace
{
using Clock = std::chrono::steady_clock;

// Cancelling must reach the engine's check points long before Stop's 10 s.
constexpr auto PromptCancel = std::chrono::seconds(2);

// An expression whose passes take many seconds each.
SymExpression LongSimplification()
{
    return Parsed(L"sqrt((a+b)^2+(c+d)^2)^9*(a+b+c+d)^8");
}

// A small expression that the passes change.
SymExpression ShortSimplification()
{
    return Parsed(L"(a+b)^2-(a-b)^2");
}

// The evaluations' cancel hook for as long as it lives, noting which workers
// it was asked by from inside a pass: a worker asks at each of the engine's
// check points.
class PassWatch
{
public:
    PassWatch()
    {
        // The first evaluation would install its own hook over this one.
        tqBackgroundEvaluateCancel::InstallOnce();
        AlgebraCancel::InstallHook(hook = new WatchingCancel());
    }
    // The evaluations' own hook comes back only once no worker runs: a
    // replaced hook is freed, and a running check could still use it.
    ~PassWatch()
    {
        if (GetRunningBackgroundEvaluationCount() == 0)
            AlgebraCancel::InstallHook(new tqBackgroundEvaluateCancel());
    }

    // The workers seen inside a pass so far, and how often they asked there.
    size_t Workers() const { return hook->Workers(); }
    long Checks() const { return hook->checks.load(); }

private:
    class WatchingCancel : public tqBackgroundEvaluateCancel
    {
    public:
        bool ShouldCancel() const override
        {
            if (const tqBackgroundEvaluateThread* worker = tqBackgroundEvaluateThread::Current();
                worker != nullptr && !worker->IsBetweenPasses())
            {
                std::lock_guard<std::mutex> lock(mutex);
                serials.insert(worker->GetSerial());
                ++checks;
            }
            return tqBackgroundEvaluateCancel::ShouldCancel();
        }
        size_t Workers() const
        {
            std::lock_guard<std::mutex> lock(mutex);
            return serials.size();
        }
        mutable std::atomic<long> checks{0};

    private:
        mutable std::mutex mutex;
        mutable std::set<int32_t> serials;
    };

    WatchingCancel* hook = nullptr;
};

// Waits (generously) until the condition holds; false when it does not.
bool WaitUntil(const std::function<bool()>& done)
{
    const auto end = Clock::now() + std::chrono::seconds(60);
    while (!done())
    {
        if (Clock::now() >= end)
            return false;
        std::this_thread::yield();
    }
    return true;
}

class BackgroundEvaluateTest : public testing::Test
{
protected:
    void SetUp() override { evaluation.SetHandler(handler); }

    void TearDown() override
    {
        evaluation.Stop();
        EXPECT_TRUE(WaitForIdleWorkers());
    }

    void Start(const SymExpression& expression)
    {
        const SimplifyOptions options = StagedSimplifyOptions(15, false, false);
        evaluation.Start(tqValueObjectPtr(expression, 0), options.sizeLimit, options.weightedLimit, options.flags);
    }

    // Waits until the given number of workers are inside their first pass.
    void WaitUntilInsidePass(size_t count) const
    {
        ASSERT_TRUE(WaitUntil([&] { return watch.Workers() >= count; })) << "the workers never began a pass";
    }

    // Declared first, gone last: the evaluations stop before it.
    PassWatch watch;
    std::shared_ptr<RecordingHandler> handler = std::make_shared<RecordingHandler>();
    tqBackgroundEvaluate evaluation;
};

struct LiteralCase
{
    const char* what;
    SymScalar number;
};

class BackgroundEvaluateLiteral : public testing::TestWithParam<LiteralCase>
{
};

TEST_P(BackgroundEvaluateLiteral, IsCompleteAtOnceWithoutAWorker)
{
    tqBackgroundEvaluate evaluation;
    const tqValueObjectPtr value(SymExpression(GetParam().number), 0);
    evaluation.Start(value, 15, 45, 0);
    EXPECT_EQ(GetRunningBackgroundEvaluationCount(), 0);
    const tqResult result = evaluation.GetResult();
    EXPECT_EQ(result.state, ResultComplete);
    EXPECT_EQ(result.index, -1);
    EXPECT_TRUE(result.value.SameObject(value));
    EXPECT_TRUE(result.input.SameObject(value));
    EXPECT_FALSE(evaluation.NeedsRestart());
}

INSTANTIATE_TEST_SUITE_P(Cases, BackgroundEvaluateLiteral,
                         testing::Values(LiteralCase{"an integer", SymScalar(3)},
                                         LiteralCase{"a rational", RVNumeric::FromRational(BigRational(2, 3))},
                                         LiteralCase{"a floating-point constant", SymScalar(ZRReal(0.25))}));

TEST_F(BackgroundEvaluateTest, EmptyExpressionStartsNoWorker)
{
    const tqValueObjectPtr empty(SymExpression(), 0);
    evaluation.Start(empty, 15, 45, 0);
    const tqResult result = evaluation.GetResult();
    EXPECT_EQ(result.state, ResultStopped);
    EXPECT_TRUE(result.input.SameObject(empty));
    EXPECT_TRUE(evaluation.NeedsRestart());
    EXPECT_TRUE(handler->CountsByIndex().empty());
}

TEST_F(BackgroundEvaluateTest, WorkerSimplifiesAndPublishesOnceComplete)
{
    const SymExpression input = ShortSimplification();
    Start(input);
    const int32_t index = evaluation.GetResult().index;
    EXPECT_GE(index, 0);
    ASSERT_TRUE(handler->WaitFor(index));
    ASSERT_TRUE(WaitForIdleWorkers());

    const std::vector<Publication> published = handler->TakeFor(index);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0].state, ResultComplete);
    const tqValueObjectPtr sent = tqValueObjectPtr::FromRecord(published[0].record);
    EXPECT_EQ(Printed(sent.GetExpression(0)), "(b*a*4)");

    const tqResult result = evaluation.GetResult();
    EXPECT_EQ(result.state, ResultComplete);
    EXPECT_EQ(result.index, index);
    EXPECT_EQ(Printed(result.value.GetExpression(0)), "(b*a*4)");
    EXPECT_EQ(Printed(result.input.GetExpression(0)), Printed(input));
}

TEST_F(BackgroundEvaluateTest, StopAfterACompleteResultKeepsIt)
{
    const tqValueObjectPtr value(ShortSimplification(), 0);
    evaluation.Start(value, 15, 45, 0);
    const int32_t index = evaluation.GetResult().index;
    ASSERT_TRUE(handler->WaitFor(index));
    evaluation.Stop();
    const tqResult kept = evaluation.GetResult();
    EXPECT_EQ(kept.state, ResultComplete);
    EXPECT_EQ(kept.index, index);
    EXPECT_TRUE(kept.input.SameObject(value));
}

TEST_F(BackgroundEvaluateTest, StartingAgainLeavesOnlyTheSecondWorker)
{
    Start(LongSimplification());
    const int32_t first = evaluation.GetResult().index;
    Start(ShortSimplification());
    const int32_t second = evaluation.GetResult().index;
    EXPECT_NE(first, second);
    EXPECT_LE(GetRunningBackgroundEvaluationCount(), 1);
    ASSERT_TRUE(handler->WaitFor(second));
    EXPECT_EQ(handler->TakeFor(first).size(), 1u) << "the first worker ended before the second began";
    EXPECT_EQ(evaluation.GetResult().index, second);
}

TEST_F(BackgroundEvaluateTest, StopCancelsALongSimplificationPromptly)
{
    const SymExpression input = LongSimplification();
    Start(input);
    const int32_t index = evaluation.GetResult().index;
    WaitUntilInsidePass(1);
    const auto before = Clock::now();
    evaluation.Stop();
    EXPECT_LT(Clock::now() - before, PromptCancel);
    EXPECT_EQ(GetRunningBackgroundEvaluationCount(), 0);

    const std::vector<Publication> published = handler->TakeFor(index);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0].state, ResultPartial);
    EXPECT_EQ(Printed(tqValueObjectPtr::FromRecord(published[0].record).GetExpression(0)), Printed(input))
        << "cancelled in the first pass: the input is the last expression reached";
    EXPECT_EQ(evaluation.GetResult().state, ResultStopped) << "a partial result is not kept";
}

TEST_F(BackgroundEvaluateTest, CancelAllStopsRunningWorkersButNotLaterOnes)
{
    tqBackgroundEvaluate other;
    other.SetHandler(handler);
    Start(LongSimplification());
    other.Start(tqValueObjectPtr(LongSimplification(), 0), 15, 45, 0);
    const int32_t first = evaluation.GetResult().index;
    const int32_t second = other.GetResult().index;
    WaitUntilInsidePass(2);

    const auto before = Clock::now();
    CancelAllBackgroundEvaluations();
    ASSERT_TRUE(handler->WaitFor(first));
    ASSERT_TRUE(handler->WaitFor(second));
    EXPECT_LT(Clock::now() - before, PromptCancel);
    for (int32_t index : {first, second})
    {
        const std::vector<Publication> published = handler->TakeFor(index);
        ASSERT_EQ(published.size(), 1u);
        EXPECT_EQ(published[0].state, ResultPartial);
    }
    EXPECT_EQ(evaluation.GetResult().state, ResultPartial);
    EXPECT_TRUE(evaluation.NeedsRestart());

    Start(ShortSimplification());
    const int32_t later = evaluation.GetResult().index;
    ASSERT_TRUE(handler->WaitFor(later));
    EXPECT_EQ(handler->TakeFor(later).at(0).state, ResultComplete);
}

// The program's stop command and shutdown use the class's own entry points:
// they count the running workers and cancel them all.
TEST_F(BackgroundEvaluateTest, ClassEntryPointsCountAndCancelEveryWorker)
{
    EXPECT_EQ(tqBackgroundEvaluate::GetRunningCount(), 0);
    tqBackgroundEvaluate other;
    other.SetHandler(handler);
    Start(LongSimplification());
    other.Start(tqValueObjectPtr(LongSimplification(), 0), 15, 45, 0);
    const int32_t first = evaluation.GetResult().index;
    const int32_t second = other.GetResult().index;
    WaitUntilInsidePass(2);
    EXPECT_EQ(tqBackgroundEvaluate::GetRunningCount(), 2);

    tqBackgroundEvaluate::CancelAll();
    ASSERT_TRUE(handler->WaitFor(first));
    ASSERT_TRUE(handler->WaitFor(second));
    EXPECT_EQ(handler->TakeFor(first).at(0).state, ResultPartial);
    EXPECT_EQ(handler->TakeFor(second).at(0).state, ResultPartial);
    ASSERT_TRUE(WaitForIdleWorkers());
    EXPECT_EQ(tqBackgroundEvaluate::GetRunningCount(), 0);
}

TEST(BackgroundEvaluateCancel, NeverCancelsTheGuiThread)
{
    CancelAllBackgroundEvaluations();
    EXPECT_FALSE(tqBackgroundEvaluateCancel().ShouldCancel());
}

// Evaluations started, restarted, stopped, polled and cancelled at random
// from this thread while their workers simplify: every worker publishes
// exactly once, none is left running and nothing deadlocks.
TEST(BackgroundEvaluateStress, EveryWorkerPublishesOnce)
{
    const PassWatch watch;
    auto handler = std::make_shared<RecordingHandler>();
    std::vector<std::unique_ptr<tqBackgroundEvaluate>> evaluations;
    for (int i = 0; i < 6; ++i)
    {
        evaluations.push_back(std::make_unique<tqBackgroundEvaluate>());
        evaluations.back()->SetHandler(handler);
    }
    const std::vector<SymExpression> inputs = {ShortSimplification(), Parsed(L"sin(x)^2+cos(x)^2"),
                                               Parsed(L"(x^2-1)/(x-1)"), LongSimplification()};
    std::vector<int32_t> started;
    std::mt19937 random(44);
    for (int step = 0; step < 300; ++step)
    {
        tqBackgroundEvaluate& evaluation = *evaluations[random() % evaluations.size()];
        switch (random() % 5)
        {
        case 0:
        case 1:
            evaluation.Start(tqValueObjectPtr(inputs[random() % inputs.size()], 0), 15, 45, 0);
            started.push_back(evaluation.GetResult().index);
            break;
        case 2:
            evaluation.Stop();
            break;
        case 3:
            CancelAllBackgroundEvaluations();
            break;
        default:
            evaluation.GetResult();
            break;
        }
        // Now and then the workers get on with their passes before the
        // next burst.
        if (step % 50 == 0)
        {
            const long checks = watch.Checks();
            WaitUntil([&] { return watch.Checks() > checks || GetRunningBackgroundEvaluationCount() == 0; });
        }
    }
    evaluations.clear();
    ASSERT_TRUE(WaitForIdleWorkers());
    const std::map<int32_t, int> counts = handler->CountsByIndex();
    for (int32_t index : started)
    {
        const auto found = counts.find(index);
        ASSERT_NE(found, counts.end()) << "no publication for " << index;
        EXPECT_EQ(found->second, 1) << "publications for " << index;
    }
    EXPECT_EQ(counts.size(), started.size());
}
} // namespace

// A cancel request must end any computation of the engine promptly: the long
// loops of expansion, trigonometric rewriting and polynomial arithmetic poll
// the cancel hook often enough that a computation stops within 100 ms of the
// request (in an optimised build).

#include "algebra/base/AlgebraCancel.h"
#include "algebra/expr/SymExpression.h"
#include "algebra/simplify/StagedSimplification.h"
#include "algebra/tests/NodeTestSupport.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <gtest/gtest.h>
#include <thread>

namespace
{
using Duration = std::chrono::nanoseconds;

// Processor time of the calling thread: what the computation itself spent,
// whatever else the machine runs.
Duration ThreadTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Asks to cancel once the computing thread has spent its budget; it is the
// request, made at a moment the test chooses in the computation's own time.
class BudgetHook : public AlgebraCancel
{
public:
    explicit BudgetHook(Duration budget) : budget(budget) {}

    void Start() { deadline = ThreadTime() + budget; }
    bool ShouldCancel() const override { return ThreadTime() > deadline; }

    Duration Deadline() const { return deadline; }

private:
    Duration budget;
    Duration deadline{};
};

// The bound on the computation's own time from the request to its end. The
// tests run in the unoptimised build with the address sanitizer, which runs
// the engine five to ten times slower than a release build: 100 ms there is
// up to 500 ms here (the longest stretch between two checks of this
// computation takes about 100 ms here).
#if defined(NDEBUG)
constexpr Duration StopBound = std::chrono::milliseconds(100);
#else
constexpr Duration StopBound = std::chrono::milliseconds(500);
#endif

// sin(x)^40*cos(x)^40 + (x+1)^200: expansion of a high power, products of
// powers of sines and cosines to rewrite, and large integer coefficients.
SymScalar Expression()
{
    const SymScalar x = NamedVariable(L"x", 0.3);
    return pow(sin(x), SymScalar(40)) * pow(cos(x), SymScalar(40)) + pow(x + SymScalar(1), SymScalar(200));
}

class CancelLatency : public ::testing::TestWithParam<int>
{
protected:
    void TearDown() override { AlgebraCancel::RemoveHook(); }
};
} // namespace

// The five levels of simplification, as the background evaluation runs them;
// the request comes after the given milliseconds of the computation's time.
TEST_P(CancelLatency, SimplificationStopsSoonAfterTheRequest)
{
    auto* hook = new BudgetHook(std::chrono::milliseconds(GetParam()));
    AlgebraCancel::InstallHook(hook);
    bool cancelled = false;
    Duration latency{};
    std::thread worker(
        [&]
        {
            const SymScalar x = Expression();
            hook->Start();
            try
            {
                SimplifyInStages(SymExpression(x), StagedSimplifyOptions(15, false, true), nullptr);
            }
            catch (const AlgebraCancel::Exception&)
            {
                cancelled = true;
                latency = ThreadTime() - hook->Deadline();
            }
        });
    worker.join();
    if (!cancelled)
        GTEST_SKIP() << "the simplification ended before the request";
    EXPECT_LT(latency, StopBound) << std::chrono::duration_cast<std::chrono::milliseconds>(latency).count()
                                  << " ms";
}

INSTANTIATE_TEST_SUITE_P(Requests, CancelLatency, ::testing::Values(5, 50, 200, 500, 1000, 2000, 4000));

#include "document/results/tqBackgroundEvaluate.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/scalar/SymScalar.h"
#include "document/results/tqBackgroundEvaluateCancel.h"
#include "document/results/tqBackgroundEvaluateThread.h"

#include <atomic>

namespace
{
// About 10 s: how long Stop waits for a worker to answer its stop flag.
constexpr int StopWaitMilliseconds = 10000;

std::atomic<int32_t> nextResultIndex{0};

// An exact integer, an exact rational or a floating-point constant.
bool IsNumberLiteral(const SymExpression& expression)
{
    if (expression.Object()->TypeCode() != ScalarExpressionKind)
        return false;
    const RValue* node = static_cast<const SymScalar*>(expression.Object())->Node();
    return node && node->IsNumber();
}
} // namespace

tqBackgroundEvaluate::~tqBackgroundEvaluate()
{
    Stop();
}

void tqBackgroundEvaluate::Start(const tqValueObjectPtr& value, int32_t limitA, int32_t limitB, int32_t flags)
{
    Stop();
    completeResult.reset();
    input = value;
    const SymExpression expression = value.GetExpression(0);
    if (expression.IsEmpty())
        return;
    if (IsNumberLiteral(expression))
    {
        SetCompleteResult(value);
        return;
    }
    tqBackgroundEvaluateCancel::InstallOnce();
    auto newWorker = std::make_shared<tqBackgroundEvaluateThread>(
        handler, SimplifyOptions{limitA, limitB, flags, 0}, angleFlag);
    try
    {
        tqResult request(value, ResultStopped);
        request.index = nextResultIndex++;
        newWorker->InputSlot().Publish(request, nullptr);
        newWorker->SetRequestIndex(request.index);
    }
    catch (const AlgebraCancel::Exception&)
    {
        return;
    }
    worker = newWorker;
    worker->Launch();
}

void tqBackgroundEvaluate::Stop()
{
    if (!worker)
        return;
    std::shared_ptr<tqBackgroundEvaluateThread> stopped = std::move(worker);
    worker.reset();
    stopped->RequestStop();
    if (!stopped->WaitUntilFinished(StopWaitMilliseconds))
    {
        tqBackgroundEvaluateThread::Abandon(std::move(stopped));
        return;
    }
    if (stopped->NeedsJoin())
        stopped->Wait();
    const tqResult last = stopped->OutputSlot().Read();
    if (last.state == ResultComplete)
        completeResult = std::make_shared<tqResult>(last);
}

tqResult tqBackgroundEvaluate::GetResult()
{
    tqResult result(ResultStopped);
    if (worker)
    {
        try
        {
            result = worker->OutputSlot().Read();
            if (result.state == ResultComplete)
                Stop();
        }
        catch (const AlgebraCancel::Exception&)
        {
            Stop();
            result = tqResult(ResultStopped);
        }
    }
    else if (completeResult)
        result = *completeResult;
    if (input.Get())
        result.input = input;
    return result;
}

void tqBackgroundEvaluate::SetCompleteResult(const tqValueObjectPtr& value)
{
    Stop();
    completeResult = std::make_shared<tqResult>(value, ResultComplete);
}

bool tqBackgroundEvaluate::NeedsRestart()
{
    const int32_t state = GetResult().state;
    return state == ResultStopped || state == ResultPartial;
}

void CancelAllBackgroundEvaluations()
{
    tqBackgroundEvaluateThread::CancelAllStarted();
}

int32_t GetRunningBackgroundEvaluationCount()
{
    return tqBackgroundEvaluateThread::RunningCount();
}

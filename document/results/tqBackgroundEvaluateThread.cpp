#include "document/results/tqBackgroundEvaluateThread.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/expr/SymExpressionObject.h"
#include "document/properties/AngleMode.h"
#include "document/results/HeldEvaluations.h"
#include "document/results/tqBackgroundEvaluateHandler.h"

#include <chrono>
#include <thread>

namespace
{
constexpr int PassCount = 5;

// The counters are read by the cancel hook on every worker while the GUI
// thread changes them.
std::atomic<int32_t> nextSerial{0};
std::atomic<int32_t> cancelThreshold{0};
std::atomic<int32_t> runningCount{0};
std::atomic<int32_t> holders{0};

thread_local tqBackgroundEvaluateThread* currentWorker = nullptr;

// Ends the worker's count as running when its body ends, however it ends.
// The count was taken when the worker was launched, so a worker counts from
// Run on, before its thread is scheduled.
class RunningScope
{
public:
    explicit RunningScope(tqBackgroundEvaluateThread* worker) { currentWorker = worker; }
    ~RunningScope()
    {
        currentWorker = nullptr;
        --runningCount;
    }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;
};
} // namespace

tqHeldBackgroundEvaluations::tqHeldBackgroundEvaluations()
{
    ++holders;
}

tqHeldBackgroundEvaluations::~tqHeldBackgroundEvaluations()
{
    --holders;
}

tqBackgroundEvaluateThread::tqBackgroundEvaluateThread(std::shared_ptr<tqBackgroundEvaluateHandler> handler,
                                                       const SimplifyOptions& options, bool angleFlag)
    : wxThread(wxTHREAD_JOINABLE), handler(std::move(handler)), options(options), serial(nextSerial++),
      angleFlag(angleFlag)
{
}

tqBackgroundEvaluateThread::~tqBackgroundEvaluateThread() = default;

void tqBackgroundEvaluateThread::SetRequestIndex(int32_t index)
{
    requestIndex = index;
    outputSlot.SetIndex(index);
}

bool tqBackgroundEvaluateThread::Launch()
{
    if (Create() == wxTHREAD_NO_ERROR)
    {
        SetPriority(wxPRIORITY_MIN);
        ++runningCount;
        launched = Run() == wxTHREAD_NO_ERROR;
        if (!launched)
            --runningCount;
    }
    if (launched)
        return true;
    PublishStopped();
    MarkFinished();
    return false;
}

bool tqBackgroundEvaluateThread::WaitUntilFinished(int milliseconds)
{
    std::unique_lock<std::mutex> guard(finishLock);
    return finishSignal.wait_for(guard, std::chrono::milliseconds(milliseconds), [this] { return finished; });
}

void tqBackgroundEvaluateThread::Abandon(std::shared_ptr<tqBackgroundEvaluateThread> worker)
{
    worker->abandoned = true;
    std::thread([worker = std::move(worker)] { worker->Wait(); }).detach();
}

void tqBackgroundEvaluateThread::CancelAllStarted()
{
    cancelThreshold = nextSerial.load();
}

bool tqBackgroundEvaluateThread::IsCancelled() const
{
    return serial < cancelThreshold;
}

int32_t tqBackgroundEvaluateThread::RunningCount()
{
    return runningCount;
}

tqBackgroundEvaluateThread* tqBackgroundEvaluateThread::Current()
{
    return currentWorker;
}

wxThread::ExitCode tqBackgroundEvaluateThread::Entry()
{
    {
        RunningScope running(this);
        tqResult working;
        working.index = requestIndex;
        betweenPasses = true;
        while (holders > 0 && !stopFlag && !IsCancelled())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        try
        {
            Evaluate(working);
        }
        catch (const AlgebraCancel::Exception&)
        {
            // The working result holds the expression from before the
            // interrupted pass (state 2), or the input (state 0). It is
            // delivered whatever the flags say now: the stop flag stays set,
            // and a second cancel would lose the partial result.
            betweenPasses = true;
            delivering = true;
        }
        Finish(working);
    }
    MarkFinished();
    return nullptr;
}

void tqBackgroundEvaluateThread::Evaluate(tqResult& working)
{
    working = inputSlot.Read();
    SymExpression expression = working.value.GetExpression(0);
    if (expression.IsEmpty())
        return;
    for (int pass = 0; pass < PassCount; ++pass)
    {
        Reached(working, expression, ResultPartial);
        betweenPasses = false;
        // The pass then rewrites nodes of its own, never those of the value
        // just kept.
        expression.Object()->ResolveNode();
        SimplifyOptions stage = options;
        stage.level = pass;
        expression = expression.Simplified(stage);
        betweenPasses = true;
    }
    Reached(working, expression, ResultComplete);
}

void tqBackgroundEvaluateThread::Reached(tqResult& working, const SymExpression& expression, int32_t state)
{
    working.value.Reset(expression);
    if (!working.input.HasValue())
        working.input = working.value;
    working.state = state;
}

void tqBackgroundEvaluateThread::Finish(tqResult& working)
{
    try
    {
        working.value.SetAngleFlag(angleFlag);
        // The degree form is derived here, off the GUI thread, and travels
        // in the record.
        if (GetCurrentAngleMode() == 1)
            working.value.GetExpression(1);
        Publish(working);
    }
    catch (const AlgebraCancel::Exception&)
    {
        PublishStopped();
    }
}

void tqBackgroundEvaluateThread::PublishStopped()
{
    tqResult stopped(ResultStopped);
    stopped.index = requestIndex;
    Publish(stopped);
}

void tqBackgroundEvaluateThread::Publish(const tqResult& result)
{
    outputSlot.Publish(result, abandoned ? nullptr : handler.get());
}

void tqBackgroundEvaluateThread::MarkFinished()
{
    std::lock_guard<std::mutex> guard(finishLock);
    finished = true;
    finishSignal.notify_all();
}

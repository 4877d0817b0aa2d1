#pragma once

#include "document/results/tqBackgroundEvaluateHandler.h"
#include "document/results/tqResult.h"
#include "document/results/tqValueObjectPtr.h"

#include <cstdint>
#include <memory>

class tqBackgroundEvaluateThread;

void CancelAllBackgroundEvaluations();
int32_t GetRunningBackgroundEvaluationCount();

// The background evaluation of one result-bearing item. A plain number is
// complete at once; anything else is simplified in five passes on a worker
// thread of the lowest priority, which publishes its outcome once. The GUI
// thread starts, stops and polls it; at most one worker runs per evaluation.
class tqBackgroundEvaluate
{
public:
    using Handler = tqBackgroundEvaluateHandler;

    tqBackgroundEvaluate() = default;
    tqBackgroundEvaluate(const tqBackgroundEvaluate&) = delete;
    tqBackgroundEvaluate& operator=(const tqBackgroundEvaluate&) = delete;
    // Stops the worker, if any.
    virtual ~tqBackgroundEvaluate();

    // Starts evaluating the value's form 0 with the simplifier's limits and
    // flag word, after stopping any earlier worker. An empty form starts
    // nothing; a number literal is complete at once.
    void Start(const tqValueObjectPtr& value, int32_t limitA, int32_t limitB, int32_t flags);
    // Stops the current worker: sets its stop flag and waits for it (about
    // 10 s at most), then joins it and keeps its result when complete. A
    // worker that does not end in time is given up: it is never killed, its
    // result is lost and it is joined when it ends.
    void Stop();
    // The current state: the worker's latest publication (state 1 before it
    // has one), else the kept complete result, else stopped; with the input
    // handed to Start.
    tqResult GetResult();
    // Stops any worker and keeps the value as a complete result (index -1).
    void SetCompleteResult(const tqValueObjectPtr& value);
    // The state is 0 (stopped) or 2 (partial).
    bool NeedsRestart();

    void SetHandler(std::shared_ptr<Handler> newHandler) { handler = std::move(newHandler); }
    void SetAngleFlag(bool flag) { angleFlag = flag; }
    bool GetAngleFlag() const { return angleFlag; }
    tqValueObjectPtr GetInput() const { return input; }
    // Keeps the value as the input without evaluating it; the current
    // result stays.
    void SetInput(const tqValueObjectPtr& value) { input = value; }
    bool HasInput() const { return input.HasValue(); }

    // The program's stop command and shutdown reach every evaluation
    // through these.
    static void CancelAll() { CancelAllBackgroundEvaluations(); }
    static int32_t GetRunningCount() { return GetRunningBackgroundEvaluationCount(); }

private:
    bool angleFlag = false;
    tqValueObjectPtr input;
    std::shared_ptr<Handler> handler;
    std::shared_ptr<tqResult> completeResult;
    std::shared_ptr<tqBackgroundEvaluateThread> worker;
};

// Cancels every evaluation started so far at its next check point inside a
// pass; evaluations started later run normally. The view's stop command.
void CancelAllBackgroundEvaluations();

// The number of workers running now, counted from their launch, so that a
// caller waiting for it to reach 0 never misses a worker not yet scheduled.
int32_t GetRunningBackgroundEvaluationCount();

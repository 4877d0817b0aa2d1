#pragma once

#include "algebra/simplify/SimplifyOptions.h"
#include "document/results/tqResultSlot.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <wx/thread.h>

class SymExpression;
class tqBackgroundEvaluateHandler;

// The worker of one background evaluation: a joinable thread of the lowest
// priority that reads its private copy of the input, simplifies it in five
// passes and publishes the outcome once, into its output slot and through the
// handler. It never touches items or the document.
class tqBackgroundEvaluateThread : public wxThread
{
public:
    // Takes the next worker serial number; the handler may be empty.
    tqBackgroundEvaluateThread(std::shared_ptr<tqBackgroundEvaluateHandler> handler,
                               const SimplifyOptions& options, bool angleFlag);
    ~tqBackgroundEvaluateThread() override;

    tqResultSlot& InputSlot() { return inputSlot; }
    tqResultSlot& OutputSlot() { return outputSlot; }
    // The request's index, for the output slot and every publication; set
    // before the worker runs.
    void SetRequestIndex(int32_t index);

    // Creates the thread, lowers its priority and runs it; when that fails,
    // publishes a stopped result so that nobody waits for it. False then.
    bool Launch();

    // Asks the worker to stop at the engine's next check point.
    void RequestStop() { stopFlag = true; }
    // Waits up to the given time for the worker to leave its body; true when
    // it did (or never ran), after which Wait may join it at once.
    bool WaitUntilFinished(int milliseconds);
    // The thread ran and has not been joined yet.
    bool NeedsJoin() const { return launched; }
    // Gives the worker up: it publishes to nobody, and a helper joins and
    // deletes it when it ends.
    static void Abandon(std::shared_ptr<tqBackgroundEvaluateThread> worker);

    // The cancel hook's questions, asked on the worker thread.
    bool StopRequested() const { return stopFlag && !delivering; }
    bool IsBetweenPasses() const { return betweenPasses; }
    int32_t GetSerial() const { return serial; }

    // The worker running on the calling thread, or null on any other thread.
    static tqBackgroundEvaluateThread* Current();

    // Every worker constructed so far is cancelled at its next check point
    // inside a pass; later workers are not.
    static void CancelAllStarted();
    // Whether the worker's serial number lies below the cancel threshold.
    bool IsCancelled() const;
    // The number of workers launched whose body has not ended.
    static int32_t RunningCount();

protected:
    ExitCode Entry() override;

private:
    // Reads the input and runs the passes into the working result.
    void Evaluate(tqResult& working);
    // One value made from the expression as form 0, and the state.
    static void Reached(tqResult& working, const SymExpression& expression, int32_t state);
    // The angle flag, the degree form when the document shows degrees, and the
    // publication.
    void Finish(tqResult& working);
    void Publish(const tqResult& result);
    // A stopped result without a value.
    void PublishStopped();
    void MarkFinished();

    std::shared_ptr<tqBackgroundEvaluateHandler> handler;
    SimplifyOptions options;
    tqResultSlot inputSlot{ResultStopped};
    tqResultSlot outputSlot{ResultCalculating};
    std::atomic<bool> stopFlag{false};
    std::atomic<bool> betweenPasses{false};
    // Set once a pass was cancelled: the result reached is then published
    // without further cancelling. Only the worker thread uses it.
    bool delivering = false;
    const int32_t serial;
    const bool angleFlag;
    int32_t requestIndex = -1;
    bool launched = false;
    std::atomic<bool> abandoned{false};

    std::mutex finishLock;
    std::condition_variable finishSignal;
    bool finished = false;
};

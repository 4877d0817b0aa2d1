#pragma once

// A handler that records what workers publish, and waits for it.

#include "document/results/tqBackgroundEvaluate.h"
#include "document/results/tqValueObjectPtr.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>
#include <wx/evtloop.h>

struct Publication
{
    int32_t index;
    int32_t state;
    tqValueRecord record;
};

class RecordingHandler : public tqBackgroundEvaluateHandler
{
public:
    void OnResult(int32_t index, int32_t state, tqValueRecord record) override
    {
        // The record's buffers stay with the worker thread; the kept copy has
        // buffers of its own, which only code under the lock touches.
        std::lock_guard<std::mutex> guard(lock);
        publications.push_back(Publication{index, state, record});
        publications.back().record.MakeUnique();
        arrived.notify_all();
    }

    // Waits (generously, to catch a hang) until a publication for the index
    // has arrived; false when none came.
    bool WaitFor(int32_t index, std::chrono::seconds limit = std::chrono::seconds(120))
    {
        std::unique_lock<std::mutex> guard(lock);
        return arrived.wait_for(guard, limit, [&] { return CountLocked(index) > 0; });
    }

    // The publications for the index, in order, taken out of the handler, so
    // that their records are held by the calling thread alone.
    std::vector<Publication> TakeFor(int32_t index)
    {
        std::lock_guard<std::mutex> guard(lock);
        std::vector<Publication> taken;
        for (const Publication& publication : publications)
            if (publication.index == index)
                taken.push_back(publication);
        std::erase_if(publications, [&](const Publication& publication) { return publication.index == index; });
        takenCounts[index] += static_cast<int>(taken.size());
        return taken;
    }

    std::map<int32_t, int> CountsByIndex()
    {
        std::lock_guard<std::mutex> guard(lock);
        std::map<int32_t, int> counts = takenCounts;
        for (const Publication& publication : publications)
            ++counts[publication.index];
        return counts;
    }

private:
    int CountLocked(int32_t index) const
    {
        int count = 0;
        for (const Publication& publication : publications)
            count += publication.index == index ? 1 : 0;
        return count;
    }

    std::mutex lock;
    std::condition_variable arrived;
    std::vector<Publication> publications;
    std::map<int32_t, int> takenCounts;
};

// Waits (generously) until no worker runs; false when some still do.
inline bool WaitForIdleWorkers(std::chrono::seconds limit = std::chrono::seconds(120))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (GetRunningBackgroundEvaluationCount() > 0)
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Runs the toolkit's event loop until no worker runs (generously, to catch a
// hang): a worker queues its event on the document from its own thread, and
// the toolkit lets another thread wake the GUI thread only while a loop runs.
inline bool RunEventLoopUntilWorkersEnd()
{
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (GetRunningBackgroundEvaluationCount() > 0)
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        loop.DispatchTimeout(10);
    }
    return true;
}

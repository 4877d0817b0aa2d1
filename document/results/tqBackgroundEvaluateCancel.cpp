#include "document/results/tqBackgroundEvaluateCancel.h"

#include "document/results/tqBackgroundEvaluateThread.h"

#include <mutex>

bool tqBackgroundEvaluateCancel::ShouldCancel() const
{
    const tqBackgroundEvaluateThread* worker = tqBackgroundEvaluateThread::Current();
    if (!worker)
        return false;
    if (worker->StopRequested())
        return true;
    return worker->IsCancelled() && !worker->IsBetweenPasses();
}

void tqBackgroundEvaluateCancel::InstallOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { AlgebraCancel::InstallHook(new tqBackgroundEvaluateCancel()); });
}

#pragma once

#include "algebra/base/AlgebraCancel.h"

// The engine's cancel hook for background evaluations: on a worker thread it
// asks to cancel when the worker's stop flag is set, or when the worker was
// started before the last CancelAllBackgroundEvaluations and is inside a
// simplifier pass. Other threads are never cancelled.
class tqBackgroundEvaluateCancel : public AlgebraCancel
{
public:
    bool ShouldCancel() const override;

    // Installs one hook for the process, the first time it is called; every
    // later call does nothing, so the hook is never replaced while workers
    // use it.
    static void InstallOnce();
};

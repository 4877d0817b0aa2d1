#pragma once

#include "document/undo/tqDocUndo.h"

#include <exception>

// Abandons an operation's edit step when the operation is left by an
// exception, or when it ends without its result after it had already
// changed the document, so that nothing half built stays: the step rolls
// the document back when it closes. Declare it after the step.
class tqDocOperationGuard
{
public:
    explicit tqDocOperationGuard(tqDocUndo& step) : step(step), exceptions(std::uncaught_exceptions()) {}
    ~tqDocOperationGuard()
    {
        if (std::uncaught_exceptions() > exceptions || (changed && !succeeded))
            step.Abandon();
    }
    tqDocOperationGuard(const tqDocOperationGuard&) = delete;
    tqDocOperationGuard& operator=(const tqDocOperationGuard&) = delete;

    // Something of the operation is in the document now.
    void Changed() { changed = true; }
    // The operation has its result.
    void Succeeded() { succeeded = true; }

private:
    tqDocUndo& step;
    int exceptions;
    bool changed = false;
    bool succeeded = false;
};

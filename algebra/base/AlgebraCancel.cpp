#include "algebra/base/AlgebraCancel.h"

#include <atomic>

namespace
{
// The counted pointer owns the hook; the atomic copy of its address is what
// the checks on other threads read.
struct InstalledHook
{
    RefCountPtr owner;
    std::atomic<AlgebraCancel*> current{nullptr};
};

InstalledHook& Hook()
{
    static InstalledHook hook;
    return hook;
}

thread_local AlgebraCancel::Budget* currentBudget = nullptr;
} // namespace

void AlgebraCancel::InstallHook(AlgebraCancel* hook)
{
    InstalledHook& installed = Hook();
    installed.current.store(nullptr);
    installed.owner.Assign(hook);
    installed.current.store(hook);
}

void AlgebraCancel::RemoveHook()
{
    InstallHook(nullptr);
}

void AlgebraCancel::CheckCancel()
{
    for (Budget* budget = currentBudget; budget; budget = budget->outer)
    {
        if (--budget->left < 0)
        {
            budget->spent = true;
            throw Exception();
        }
    }
    const AlgebraCancel* hook = Hook().current.load();
    if (hook && hook->ShouldCancel())
        throw Exception();
}

AlgebraCancel::Budget::Budget(int64_t steps) : left(steps), outer(currentBudget)
{
    currentBudget = this;
}

AlgebraCancel::Budget::~Budget()
{
    currentBudget = outer;
}

void AlgebraException::CheckOperandCount(int32_t operandCount)
{
    if (operandCount > MaximumOperandCount)
        throw AlgebraException();
}

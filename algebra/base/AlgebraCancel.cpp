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
    const AlgebraCancel* hook = Hook().current.load();
    if (hook && hook->ShouldCancel())
        throw Exception();
}

void AlgebraException::CheckOperandCount(int32_t operandCount)
{
    if (operandCount > MaximumOperandCount)
        throw AlgebraException();
}

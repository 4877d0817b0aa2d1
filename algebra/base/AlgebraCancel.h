#pragma once

#include "algebra/base/RefCountObject.h"

#include <cstdint>

// The engine-wide cancel hook: the application's way of telling a running
// computation to stop. The engine polls it at its check points.
//
// Threads: worker threads call CheckCancel at any time, so ShouldCancel must be
// safe on every thread. InstallHook and RemoveHook belong to the main thread and
// run while no computation does (at start-up and at shutdown): removing or
// replacing a hook frees the old one, which a running check could still use.
class AlgebraCancel : public RefCountObject
{
public:
    // Thrown by CheckCancel to end the whole computation.
    class Exception
    {
    };

    // Whether the computation running on the calling thread should stop.
    virtual bool ShouldCancel() const = 0;

    // Makes the hook the engine's one cancel hook, holding it by a counted
    // pointer; replaces (and releases) any earlier one.
    static void InstallHook(AlgebraCancel* hook);

    // Releases the installed hook; the engine then never cancels.
    static void RemoveHook();

    // Throws Exception when a hook is installed and it asks to cancel, or
    // when the calling thread's work budget is spent.
    static void CheckCancel();

    // A cap on the work of one computation on the calling thread, counted in
    // check points: while the budget lives, each check point takes one step,
    // and the one past the last step throws Exception as a cancellation
    // does, so the computation ends wherever it is. Budgets nest: an inner
    // one counts its steps against the outer one too.
    class Budget
    {
    public:
        explicit Budget(int64_t steps);
        ~Budget();
        Budget(const Budget&) = delete;
        Budget& operator=(const Budget&) = delete;

        // Whether an Exception came from this budget running out rather
        // than from the hook.
        bool Spent() const { return spent; }

    private:
        friend class AlgebraCancel;

        int64_t left;
        bool spent = false;
        Budget* outer;
    };
};

// Thrown when an expansion would produce more operands than the engine allows;
// the code that started the expansion catches it and keeps the unexpanded form.
class AlgebraException
{
public:
    // The most operands a result may have.
    static constexpr int32_t MaximumOperandCount = 20000;

    // Throws AlgebraException when operandCount exceeds MaximumOperandCount.
    static void CheckOperandCount(int32_t operandCount);
};

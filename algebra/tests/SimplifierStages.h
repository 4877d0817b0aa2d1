#pragma once

#include "algebra/base/AlgebraCancel.h"
#include "algebra/expr/SymExpression.h"
#include "algebra/simplify/BasicMorphers.h"
#include "algebra/simplify/SimplificationStrategies.h"
#include "algebra/simplify/StagedSimplification.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

// The stages through which the simplifier takes an expression: the single
// trigonometric rewriter, the quick and full rewriters, and the five levels
// of the staged simplifier, each level on the previous level's result, with
// full and with partial substitution.

// What one stage made of its input.
struct StageResult
{
    std::string stage;
    // The stage finished (no cancellation from the deadline).
    bool finished = true;
    // The result; the input when the stage ran past the operand limit.
    SymScalar result;
};

// A hook that cancels once its deadline has passed; each stage gets a fresh
// deadline, so a runaway stage is cut off and reported instead of hanging.
// The deadline counts the processor time of the thread that runs the stage,
// not the wall clock, so a machine busy with other tests does not cut off a
// stage that is merely slow.
class StageDeadlineHook : public AlgebraCancel
{
public:
    explicit StageDeadlineHook(std::chrono::milliseconds budget) : budget(budget) { Restart(); }

    bool ShouldCancel() const override { return ThreadTime() > deadline; }

    void Restart() { deadline = ThreadTime() + budget; }

private:
    static std::chrono::nanoseconds ThreadTime()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }

    std::chrono::milliseconds budget;
    std::chrono::nanoseconds deadline;
};

// One stage run on its input under the deadline; an expansion past the
// operand limit keeps the input, as the holder of an expression does.
inline StageResult RunStage(const std::string& name, const SymScalar& input, StageDeadlineHook* hook,
                            const std::function<SymScalar(const SymScalar&)>& stage)
{
    StageResult run{name, true, input};
    if (hook)
        hook->Restart();
    try
    {
        run.result = stage(input);
    }
    catch (const AlgebraException&)
    {
        run.result = input;
    }
    catch (const AlgebraCancel::Exception&)
    {
        run.finished = false;
    }
    return run;
}

// Every stage of the simplifier on the expression, in a fixed order, until
// one does not finish: the single rewriters, then the staged levels of each
// substitution strategy asked for (full, partial). The hook, when given,
// must be the installed one.
inline std::vector<StageResult> RunSimplifierStages(const SymScalar& x, StageDeadlineHook* hook,
                                                    std::vector<bool> strategies = {true, false})
{
    std::vector<StageResult> runs;
    const auto add = [&](const std::string& name, const SymScalar& input,
                         const std::function<SymScalar(const SymScalar&)>& stage)
    {
        runs.push_back(RunStage(name, input, hook, stage));
        return runs.back().finished;
    };
    const bool single =
        add("TrigSimplifyMorpher", x,
            [](const SymScalar& input)
            {
                SymScalar copy = input;
                TrigSimplifyMorpher().TryApply(copy);
                return copy;
            }) &&
        add("QuickSimplifyMorpher", x, [](const SymScalar& input) { return QuickSimplifyMorpher().Morph(input); }) &&
        add("FullSimplifyMorpher", x, [](const SymScalar& input) { return FullSimplifyMorpher().Morph(input); });
    if (!single)
        return runs;
    for (const bool substituteAll : strategies)
    {
        SymScalar current = x;
        for (int32_t level = 0; level < 5; ++level)
        {
            const std::string name = std::string(substituteAll ? "full" : "partial") + " level " +
                                     std::to_string(level);
            const bool finished = add(name, current,
                                      [&](const SymScalar& input)
                                      {
                                          SimplifyOptions options = StagedSimplifyOptions(15, substituteAll, true);
                                          options.level = level;
                                          return SymExpression(input).Simplified(options).Object()->ToScalar();
                                      });
            if (!finished)
                return runs;
            current = runs.back().result;
        }
    }
    return runs;
}

#include "document/results/tqItemSymbolicResult.h"

#include "algebra/scalar/SymScalar.h"

#include <algorithm>
#include <cmath>

tqItemSymbolicResult::tqItemSymbolicResult(std::shared_ptr<tqSymbolicResult::Manager> manager,
                                           std::shared_ptr<tqBackgroundEvaluate::Handler> handler,
                                           const tqResultDisplayOptions& options)
    : symbolicResult(std::move(manager), std::move(handler), options)
{
}

ZRReal tqItemSymbolicResult::GetNumericValue() const
{
    return ZRReal(0);
}

bool tqItemSymbolicResult::HasTwoResults() const
{
    return false;
}

wxString tqItemSymbolicResult::GetResultName() const
{
    return wxString(symbolicResult.GetName().Text());
}

bool tqItemSymbolicResult::SetResultName(const wxString& text)
{
    return symbolicResult.SetName(ZRName::FromText(text.ToStdWstring()));
}

tqResult tqItemSymbolicResult::ResultInMode(int valueMode, const ZRReal& numeric)
{
    if (valueMode != 1)
        return symbolicResult.GetResult(true);
    tqResult result(tqValueObjectPtr(SymExpression(SymScalar(numeric)), 0), ResultComplete);
    result.value.SetAngleFlag(symbolicResult.Evaluation().GetAngleFlag());
    result.name = symbolicResult.GetName();
    result.SetDisplayOptions(symbolicResult.GetDisplayOptions(true));
    return result;
}

bool tqItemSymbolicResult::NeedsEvaluationInMode(int valueMode)
{
    if (valueMode != 0)
        return false;
    if (restartRequested)
        return true;
    const int32_t state = symbolicResult.Evaluation().GetResult().state;
    return state != ResultCalculating && state != ResultComplete;
}

bool tqItemSymbolicResult::NeedsUpdateInMode(int valueMode)
{
    return NeedsEvaluationInMode(valueMode) || !symbolicResult.Evaluation().HasInput();
}

void tqItemSymbolicResult::TakeExactValue(const tqValueObjectPtr& value, bool start)
{
    if (start)
    {
        symbolicResult.StartEvaluation(value);
        restartRequested = false;
    }
    else
        symbolicResult.Evaluation().SetInput(value);
}

void tqItemSymbolicResult::SetKnownResult(const SymExpression& exact, int form)
{
    symbolicResult.SetCompleteResult(tqValueObjectPtr(exact, form));
    restartRequested = false;
}

bool tqItemSymbolicResult::NumericValueMoved()
{
    const double now = GetNumericValue().Value();
    const bool noted = numericNoted;
    const double before = notedNumeric;
    numericNoted = true;
    notedNumeric = now;
    if (!noted)
        return false;
    if (std::isnan(now) || std::isnan(before))
        return std::isnan(now) != std::isnan(before);
    // Ten digits: the value of a figure that did not move comes back within
    // the solver's rounding.
    return std::fabs(now - before) > 1e-10 * std::max(1.0, std::max(std::fabs(now), std::fabs(before)));
}

#include "document/results/tqItemSymbolicResult.h"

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

#include "document/results/tqItemTwoSymbolicResults.h"

tqItemTwoSymbolicResults::tqItemTwoSymbolicResults(const std::shared_ptr<tqSymbolicResult::Manager>& manager,
                                                   const std::shared_ptr<tqBackgroundEvaluate::Handler>& handler,
                                                   const tqResultDisplayOptions& firstOptions,
                                                   const tqResultDisplayOptions& secondOptions)
    : first(manager, handler, firstOptions), second(manager, handler, secondOptions)
{
}

ZRReal tqItemTwoSymbolicResults::GetNumericValue() const
{
    return ZRReal(0);
}

bool tqItemTwoSymbolicResults::HasTwoResults() const
{
    return true;
}

bool tqItemTwoSymbolicResults::SetResultName(int which, const wxString& text)
{
    return (which == 0 ? first : second).SetName(ZRName::FromText(text.ToStdWstring()));
}

void tqItemTwoSymbolicResults::GetResultNames(wxString& firstText, wxString& secondText) const
{
    firstText = wxString(first.GetName().Text());
    secondText = wxString(second.GetName().Text());
}

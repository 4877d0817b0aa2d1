#include "view/core/tqView.h"

bool tqView::ReadViewState(const void*, size_t)
{
    return true;
}

bool tqView::ReadViewStateFrom(wxInputStream&)
{
    return true;
}

bool tqView::WriteViewState(wxXmlOutputStream&, bool)
{
    return true;
}

bool tqView::AssignVariables(SymVariableArray&)
{
    return false;
}

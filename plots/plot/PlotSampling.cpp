#include "plots/plot/PlotSampling.h"

#include "algebra/names/ZRName.h"
#include "algebra/nodes/RVVariable.h"

GetNamedVariableFunctional::GetNamedVariableFunctional(const std::wstring& name) : name(name) {}

void GetNamedVariableFunctional::Walk(SymScalar& handle)
{
    if (done)
        return;
    Visit(handle);
    if (!done && handle.Node())
        handle.Node()->VisitChildren(*this);
}

void GetNamedVariableFunctional::Visit(SymScalar& handle)
{
    if (!HasType(handle, VariableTypeCode))
        return;
    if (static_cast<const RVVariable*>(handle.Node())->GetName().Equals(ZRName::FromText(name)))
    {
        found = handle;
        done = true;
    }
}

bool FindNamedVariable(const SymScalar& expression, const std::wstring& name, SymScalar& variable)
{
    GetNamedVariableFunctional search(name);
    SymScalar root = expression;
    search.Walk(root);
    if (!search.IsDone())
        return false;
    variable = search.GetFound();
    return true;
}

void PadPlotRange(ZRReal& low, ZRReal& high)
{
    const ZRReal width = high - low;
    if (fabs(width) < ZRReal(1e-8))
    {
        high = low + ZRReal(1);
        low = low - ZRReal(1);
        return;
    }
    const ZRReal margin = width * ZRReal(0.05);
    low = low - margin;
    high = high + margin;
}

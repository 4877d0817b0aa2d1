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

namespace
{

// Collects every variable node of a name, through intermediate variables'
// definitions and names as the single search goes.
class NamedVariablesCollector : public SymScalarFunctional
{
public:
    explicit NamedVariablesCollector(const std::wstring& name) : name(ZRName::FromText(name)) {}

    bool EntersDefinitions() const override { return true; }
    bool EntersNames() const override { return true; }
    void Walk(SymScalar& handle) override
    {
        Visit(handle);
        if (handle.Node())
            handle.Node()->VisitChildren(*this);
    }
    void Visit(SymScalar& handle) override
    {
        if (!HasType(handle, VariableTypeCode) ||
            !static_cast<const RVVariable*>(handle.Node())->GetName().Equals(name))
            return;
        for (const SymScalar& known : found)
            if (known.Node() == handle.Node())
                return;
        found.push_back(handle);
    }

    std::vector<SymScalar> found;

private:
    ZRName name;
};

} // namespace

std::vector<SymScalar> FindNamedVariables(const SymScalar& expression, const std::wstring& name)
{
    NamedVariablesCollector collector(name);
    SymScalar root = expression;
    collector.Walk(root);
    return collector.found;
}

NamedVariableFunction::NamedVariableFunction(const SymScalar& expression, std::vector<SymScalar> variables)
    : expression(expression), variables(std::move(variables)), values(this->variables.size())
{
}

ZRReal NamedVariableFunction::Evaluate(ZRReal x)
{
    for (ZRReal& value : values)
        value = x;
    return expression.EvaluateAtValues(variables.data(), values.data(), static_cast<int>(variables.size()));
}

std::unique_ptr<ZRFunction> NamedVariableFunction::Clone() const
{
    return std::make_unique<NamedVariableFunction>(expression, variables);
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

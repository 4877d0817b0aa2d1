#include "document/variables/tqFunctionContainer.h"

#include "algebra/nodes/RVVariable.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "document/core/tqDoc.h"
#include "document/variables/SymFunctionArray.h"
#include "document/variables/SymVariableArray.h"

#include <algorithm>
#include <vector>

namespace
{
// The value a new parameter of an edited definition starts with.
constexpr double NewParameterValue = 0.7;

SymScalar NewParameter()
{
    return SymScalar(ZRName::FromText(L"X"), ZRReal(0));
}

// The variables of the expression, each once, in canonical order.
std::vector<SymScalar> VariablesOf(const SymScalar& expression)
{
    OrderedSymScalarList list;
    expression.CollectVariables(list);
    std::vector<SymScalar> variables;
    SymScalar variable;
    while (list.PopFront(variable))
        variables.push_back(variable);
    return variables;
}

bool SameVariable(const SymScalar& a, const SymScalar& b)
{
    return a.Node() && b.Node() && a.Node()->IsVariable() && b.Node()->IsVariable() &&
           static_cast<const RVVariable&>(*a.Node()).IsSameVariable(
               static_cast<const RVVariable&>(*b.Node()));
}

// The edited body takes the engine body's variable objects where their names
// agree, so that existing parameters keep their identity and value; its new
// variables start at a value of their own. The function's parameter and the
// document's variables are not new and keep their values.
void AdoptEngineVariables(SymScalar& edited, const SymScalar& engineBody, const SymScalar& parameter,
                          const SymVariableArray& documentVariables)
{
    const std::vector<SymScalar> engineVariables = VariablesOf(engineBody);
    for (SymScalar variable : VariablesOf(edited))
    {
        if (!variable.Node()->IsVariable() || SameVariable(variable, parameter))
            continue;
        const auto same = std::find_if(engineVariables.begin(), engineVariables.end(),
                                       [&](const SymScalar& known) { return SameVariable(known, variable); });
        if (same != engineVariables.end())
            edited.UseVariableInstance(*same);
        else if (documentVariables.IndexOf(
                     static_cast<const RVVariable&>(*variable.Node()).GetName().Text()) < 0)
            variable.SetValue(ZRReal(NewParameterValue));
    }
    edited.Reevaluate();
}
} // namespace

bool tqFunctionContainer::UpdateVariable(const std::wstring& name)
{
    const auto found = functions.find(name);
    if (!document || found == functions.end())
        return false;
    const SymFunction function = found->second.GetFunction();
    if (!function.Get() || !function->Definition().Get())
        return false;
    SymFunctionArray engineTable;
    document->GetEngineFunctions(engineTable);
    const int32_t engineIndex = engineTable.IndexOf(name);

    const SymScalar parameter = NewParameter();
    SymScalar body = function->Definition()->Apply(parameter);
    const SymFunction engineDefinition = engineTable.DefinitionAt(engineIndex);
    if (engineIndex >= 0 && engineDefinition.Get())
    {
        SymVariableArray documentVariables;
        document->GetEngineVariables(documentVariables);
        AdoptEngineVariables(body, engineDefinition->Apply(parameter), parameter, documentVariables);
    }

    SymFunctionArray table;
    table.Resize(1);
    table.SetFunction(0, function);
    table.SetDefinition(0, SymFunction(new SymFunctionBody(body, parameter)));
    document->SetEngineFunctions(table);
    document->Modify(true);
    return true;
}

void tqFunctionContainer::UpdateAll()
{
    if (!document)
        return;
    SymFunctionArray table;
    MergeInto(table);
    document->SetEngineFunctions(table);
}

void tqFunctionContainer::MergeInto(SymFunctionArray& table) const
{
    if (!document)
        return;
    document->GetEngineFunctions(table);
    for (int32_t i = 0; i < table.Count(); ++i)
    {
        const auto found = functions.find(table.NameAt(i).Text());
        if (found == functions.end())
            continue;
        const SymFunction own = found->second.GetFunction();
        if (!own.Get())
            continue;
        table.SetFunction(i, own);
        table.SetDefinition(i, own->Definition());
    }
}

void tqFunctionContainer::SyncFromEngine()
{
    if (!document)
        return;
    SymFunctionArray table;
    document->GetEngineFunctions(table);
    for (int32_t i = 0; i < table.Count(); ++i)
    {
        const SymFunction function = table.FunctionAt(i);
        const SymFunction definition = table.DefinitionAt(i);
        if (!function.Get() || !definition.Get() || definition->Kind() != SymFunction::FunctionBodyKind)
            continue;
        const SymScalar value = function->Apply(NewParameter());
        const ZRName name = table.NameAt(i);
        const auto found = functions.find(name.Text());
        if (found == functions.end())
        {
            functions.emplace(name.Text(), tqFunctionVariable(name, value));
            continue;
        }
        found->second.SetValue(value);
        found->second.SetStale(false);
    }
}

bool tqFunctionContainer::GetFunction(const std::wstring& name, tqFunctionVariable& out) const
{
    const auto found = functions.find(name);
    if (found == functions.end())
        return false;
    out = found->second;
    return true;
}

tqFunctionVariable* tqFunctionContainer::GetFunctionRef(const std::wstring& name)
{
    const auto found = functions.find(name);
    return found == functions.end() ? nullptr : &found->second;
}

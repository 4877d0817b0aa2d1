#include "document/variables/tqVariableContainer.h"

#include "document/core/tqDoc.h"
#include "document/variables/SymVariableArray.h"

namespace
{
// The range of a variable the engine gave no range: around its value.
void SetRangeAroundValue(tqVariable& variable, double value)
{
    variable.SetBounds(ZRReal(0), ZRReal(1));
    if (value > 0)
        variable.SetBounds(ZRReal(value / 2), ZRReal(2 * value));
    else if (value < 0)
        variable.SetBounds(ZRReal(2 * value), ZRReal(value / 2));
}

// The engine's own working variables (the mechanics' time and the stand-ins
// of freed constraints) are named with four leading underscores; they are
// no variables of the user's.
bool IsEngineWorkingVariable(const std::wstring& name)
{
    return name.rfind(L"____", 0) == 0;
}
} // namespace

bool tqVariableContainer::UpdateVariable(const std::wstring& name)
{
    const auto found = variables.find(name);
    if (!document || found == variables.end())
        return false;
    const tqVariable& variable = found->second;
    SymVariableArray table;
    table.Resize(1);
    // The value normally holds the engine's node; a value that lost it
    // still reaches the engine's variable by name.
    SymScalar entry = variable.GetValue();
    if (!entry.Node() || !entry.Node()->IsVariable())
        entry = SymScalar(variable.GetName(), variable.GetNumber());
    table.SetEntry(0, entry);
    table.SetLocked(0, variable.IsLocked());
    table.SetRange(0, variable.GetMinimum(), variable.GetMaximum());
    document->SetEngineVariables(table);
    document->Modify(true);
    return true;
}

void tqVariableContainer::UpdateAll()
{
    if (!document)
        return;
    SymVariableArray table;
    MergeInto(table);
    document->SetEngineVariables(table);
}

void tqVariableContainer::MergeInto(SymVariableArray& table) const
{
    if (!document)
        return;
    document->GetEngineVariables(table);
    for (int32_t i = 0; i < table.Count(); ++i)
    {
        const auto found = variables.find(table.NameAt(i).Text());
        if (found == variables.end())
            continue;
        table.SetLocked(i, found->second.IsLocked());
        table.SetValue(i, found->second.GetNumber());
    }
}

void tqVariableContainer::SyncFromEngine()
{
    if (!document)
        return;
    SymVariableArray table;
    document->GetEngineVariables(table);
    for (int32_t i = 0; i < table.Count(); ++i)
    {
        const ZRName name = table.NameAt(i);
        if (IsEngineWorkingVariable(name.Text()))
            continue;
        const SymScalar value = table.ScalarAt(i);
        const bool locked = table.IsLocked(i);
        const auto found = variables.find(name.Text());
        if (found != variables.end())
        {
            found->second.SetValue(value);
            found->second.SetLocked(locked);
            found->second.SetStale(false);
            continue;
        }
        tqVariable variable(name, value, locked);
        ZRReal lower;
        ZRReal upper;
        if (table.GetRange(i, lower, upper))
            variable.SetBounds(lower, upper);
        else
            SetRangeAroundValue(variable, table.EvaluateAt(i).Value());
        variables.emplace(name.Text(), variable);
    }
}

bool tqVariableContainer::GetVariable(const std::wstring& name, tqVariable& out) const
{
    const auto found = variables.find(name);
    if (found == variables.end())
        return false;
    out = found->second;
    return true;
}

tqVariable* tqVariableContainer::GetVariableRef(const std::wstring& name)
{
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : &found->second;
}

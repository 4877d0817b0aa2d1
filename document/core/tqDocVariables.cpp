#include "algebra/expr/LookupMaps.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/scalar/AngleScalar.h"
#include "document/core/tqDoc.h"
#include "document/properties/AngleMode.h"
#include "document/variables/SymFunctionArray.h"
#include "document/variables/SymVariableArray.h"
#include "geometry/engine/EngineFacade.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
// The upper bound of an angle variable's range in degrees.
constexpr double FullTurnDegrees = 360;

RVVariable* VariableNode(const SymScalar& value)
{
    return value.Node() && value.Node()->IsVariable() ? static_cast<RVVariable*>(value.Node()) : nullptr;
}

// The engine variable takes the entry's number, locked flag and, when the
// entry has one, its range.
void TakeEntry(SymScalar& target, const SymVariableArray& table, int32_t i)
{
    RVVariable* variable = VariableNode(target);
    if (!variable)
        return;
    ZRReal lower;
    ZRReal upper;
    if (table.GetRange(i, lower, upper))
        variable->SetRange(lower, upper);
    target.SetValue(table.EvaluateAt(i));
    variable->SetFixed(table.IsLocked(i));
}
} // namespace

void tqDoc::GetEngineVariables(SymVariableArray& table)
{
    const EngineFacade* facade = ExistingEngine();
    if (!facade)
        return;
    const std::vector<SymScalar> engineVariables = facade->GetVariables();
    table.Resize(static_cast<int32_t>(engineVariables.size()));
    for (int32_t i = 0; i < table.Count(); ++i)
    {
        table.SetEntry(i, engineVariables[i]);
        const RVVariable* variable = VariableNode(engineVariables[i]);
        table.SetLocked(i, variable && variable->IsFixed());
    }
}

void tqDoc::SetEngineVariables(const SymVariableArray& table)
{
    if (EngineFacade* facade = ExistingEngine())
    {
        // Only the variables the engine has take the table's entries; the
        // engine keeps every other variable as it is.
        std::vector<SymScalar> engineVariables = facade->GetVariables();
        for (SymScalar& engineVariable : engineVariables)
        {
            const int32_t i = table.IndexOf(SymScalarLookupMap::KeyOf(engineVariable));
            if (i >= 0)
                TakeEntry(engineVariable, table, i);
        }
        facade->SetVariables(engineVariables);
    }
    RefreshAfterVariableChange();
}

void tqDoc::GetEngineFunctions(SymFunctionArray& table)
{
    const EngineFacade* facade = ExistingEngine();
    if (!facade)
        return;
    const std::vector<SymFunction> engineFunctions = facade->GetFunctions();
    table.Resize(static_cast<int32_t>(engineFunctions.size()));
    for (int32_t i = 0; i < table.Count(); ++i)
        table.SetFunction(i, engineFunctions[i]);
}

void tqDoc::SetEngineFunctions(const SymFunctionArray& table)
{
    if (EngineFacade* facade = ExistingEngine())
    {
        // The engine's function of an entry's name takes the entry's
        // definition, so that the applications that use it follow; a
        // function the engine lacks joins it.
        std::vector<SymFunction> engineFunctions = facade->GetFunctions();
        for (int32_t i = 0; i < table.Count(); ++i)
        {
            const SymFunction function = table.FunctionAt(i);
            if (!function.Get())
                continue;
            const std::wstring name = function->Name().Text();
            const auto same =
                std::find_if(engineFunctions.begin(), engineFunctions.end(),
                             [&](const SymFunction& known) { return known->Name().Text() == name; });
            if (same == engineFunctions.end())
                engineFunctions.push_back(function);
            else if (same->Get() != function.Get())
                (*same)->SetDefinition(function->Definition());
        }
        facade->SetFunctions(engineFunctions);
    }
    RefreshAfterVariableChange();
}

void tqDoc::SetAngleVariableRange(const SymScalar& value)
{
    if (GetCurrentAngleMode() != 1)
        return;
    SymScalar degrees = RadiansToDegrees(value);
    if (degrees.Node())
        degrees = degrees.Node()->Normalize();
    if (RVVariable* variable = VariableNode(degrees))
        variable->SetRange(ZRReal(0), ZRReal(FullTurnDegrees));
    variables.SyncAndPrune();
}

void tqDoc::ApplyVariablesAndFunctions()
{
    EngineFacade* facade = GetEngine();
    // The entries as they are now: handing the functions over prunes the
    // container to the engine's variables, which would drop the entries the
    // engine does not know yet (every variable of a file being opened).
    const std::map<std::wstring, tqVariable> entries = variables.Variables();
    SymVariableArray variableTable;
    SymFunctionArray functionTable;
    variables.MergeInto(variableTable);
    functions.MergeInto(functionTable);
    std::vector<SymScalar> values;
    std::set<std::wstring> known;
    for (int32_t i = 0; i < variableTable.Count(); ++i)
    {
        SymScalar entry = variableTable.ScalarAt(i);
        if (RVVariable* variable = VariableNode(entry))
            variable->SetFixed(variableTable.IsLocked(i));
        values.push_back(entry);
        known.insert(variableTable.NameAt(i).Text());
    }
    // An entry the engine lacks joins it as a variable of its own.
    for (const auto& [name, entry] : entries)
    {
        if (known.count(name) != 0)
            continue;
        SymScalar joined(name, entry.GetNumber());
        if (RVVariable* variable = VariableNode(joined))
        {
            variable->SetRange(entry.GetMinimum(), entry.GetMaximum());
            variable->SetFixed(entry.IsLocked());
        }
        values.push_back(joined);
    }
    std::vector<SymFunction> functionList;
    std::set<std::wstring> knownFunctions;
    for (int32_t i = 0; i < functionTable.Count(); ++i)
    {
        functionList.push_back(functionTable.FunctionAt(i));
        knownFunctions.insert(functionTable.NameAt(i).Text());
    }
    // So does a user function the engine lacks (every function of a file
    // being opened).
    for (const auto& [name, entry] : functions.Functions())
    {
        const SymFunction own = entry.GetFunction();
        if (knownFunctions.count(name) == 0 && own.Get() && own->Definition().Get())
            functionList.push_back(own);
    }
    // Closing the update batch solves and evaluates the whole figure: an
    // evaluation here would be thrown away (a file being read or restored).
    const bool evaluateAtBatchEnd = updateBatchDepth > 0 && !editStepFailed;
    evaluationOwed = evaluationOwed || evaluateAtBatchEnd;
    facade->SetFunctionsAndVariables(values, functionList, !evaluateAtBatchEnd);
    // The entries keep their range, lock and animation; the value is the
    // engine's variable.
    for (const auto& [name, entry] : entries)
        if (tqVariable* kept = variables.GetVariableRef(name))
        {
            tqVariable restored = entry;
            restored.SetValue(kept->GetValue());
            restored.SetStale(false);
            *kept = restored;
        }
    RefreshAfterVariableChange();
    Modify(true);
}

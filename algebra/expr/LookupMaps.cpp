#include "algebra/expr/LookupMaps.h"

#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/poly/DefaultFunctionDefinitions.h"

SymScalarLookupMap::~SymScalarLookupMap() = default;

std::wstring SymScalarLookupMap::KeyOf(const SymScalar& value)
{
    // A bound variable prints its binding, but it is registered by its name.
    if (value.Node()->IsVariable())
        return static_cast<const RVVariable*>(value.Node())->GetName().Text();
    return value.AsString(15);
}

bool SymScalarLookupMap::Insert(const SymScalar& value)
{
    return entries.emplace(KeyOf(value), value).second;
}

SymScalar SymScalarLookupMap::Lookup(const std::wstring& text, bool& found) const
{
    const auto entry = entries.find(text);
    found = entry != entries.end();
    return found ? entry->second : SymScalar();
}

std::vector<SymScalar> SymScalarLookupMap::CopyAll() const
{
    std::vector<SymScalar> values;
    values.reserve(entries.size());
    for (const auto& entry : entries)
        values.push_back(entry.second);
    return values;
}

SymFunctionLookupMap::~SymFunctionLookupMap() = default;

bool SymFunctionLookupMap::Insert(const SymFunction& function)
{
    if (!function.Get())
        return false;
    PrepareGeneric(function);
    return entries.emplace(function->Name().Text(), function).second;
}

void SymFunctionLookupMap::Replace(const SymFunction& function)
{
    if (!function.Get())
        return;
    PrepareGeneric(function);
    entries.insert_or_assign(function->Name().Text(), function);
}

void SymFunctionLookupMap::PrepareGeneric(const SymFunction& function) const
{
    if (function->Kind() != SymFunction::GenericFunctionKind)
        return;
    const auto& generic = static_cast<const SymGenericFunction&>(*function.Get());
    if (generic.IsDefined())
        return;
    const FunctionDomain& domain = generic.Domain();
    const std::wstring name = generic.Name().Text();
    const SymFunction definition =
        domain.type == 2
            ? MakeDefaultSineDefinition(name, Count(), domain.x0, domain.x1, domain.y0, domain.y1)
            : MakeDefaultBumpDefinition(name, Count(), domain.x0, domain.x1, domain.y0, domain.y1);
    function->SetDefinition(definition);
}

SymFunction SymFunctionLookupMap::Lookup(const std::wstring& text, bool& found) const
{
    const auto entry = entries.find(text);
    found = entry != entries.end();
    return found ? entry->second : SymFunction();
}

std::vector<SymFunction> SymFunctionLookupMap::CopyAll() const
{
    std::vector<SymFunction> functions;
    functions.reserve(entries.size());
    for (const auto& entry : entries)
        functions.push_back(entry.second);
    return functions;
}

VariableConsolidationFunctional::VariableConsolidationFunctional(SymScalarLookupMap& map) : map(&map) {}

bool VariableConsolidationFunctional::EntersDefinitions() const
{
    return true;
}

void VariableConsolidationFunctional::AlreadySeen(SymScalar& handle)
{
    Visit(handle);
}

void VariableConsolidationFunctional::Visit(SymScalar& handle)
{
    RValue* node = handle.Node();
    if (!node || !node->IsVariable())
        return;
    bool found = false;
    const SymScalar registered = map->Lookup(SymScalarLookupMap::KeyOf(handle), found);
    if (!found)
    {
        map->Insert(handle);
        return;
    }
    // The node word (its stored sign code) travels to the registered variable
    // when only the visited one carries it.
    RValue* kept = registered.Node();
    if (kept->StoredSignCode() == SignUnknown && node->StoredSignCode() != SignUnknown)
        kept->SetSignCode(node->StoredSignCode());
    handle = registered;
}

FunctionConsolidationFunctional::FunctionConsolidationFunctional(SymFunctionLookupMap& map) : map(&map) {}

bool FunctionConsolidationFunctional::EntersDefinitions() const
{
    return true;
}

void FunctionConsolidationFunctional::Visit(SymScalar& handle)
{
    const int32_t type = handle.Node() ? handle.Node()->TypeCode() : NoTypeCode;
    if (type == FunctionApplicationTypeCode)
        ConsolidateApplication(handle);
    else if (type == FunctionDefinitionTypeCode)
        RebuildDefinition(handle);
}

void FunctionConsolidationFunctional::ConsolidateApplication(SymScalar& handle)
{
    const auto& application = static_cast<const FunctionApplication&>(*handle.Node());
    if (!application.Function().Get())
        return;
    const SymFunction consolidated = application.Function()->Consolidate(*map);
    if (consolidated.Get() != application.Function().Get())
        handle = SymScalar(new FunctionApplication(application.Operand1(), consolidated));
}

void FunctionConsolidationFunctional::RebuildDefinition(SymScalar& handle)
{
    const SymScalar head = handle.Node()->Operand1();
    if (head.Node()->TypeCode() != FunctionApplicationTypeCode)
        return;
    const SymFunction& function = static_cast<const FunctionApplication&>(*head.Node()).Function();
    const SymFunction resolved = function.Get() ? function->Definition() : SymFunction();
    if (!resolved.Get())
        return;
    const SymScalar application(new FunctionApplication(head.Node()->Operand1(), resolved));
    handle = SymScalar(new FunctionDefinition(head, application.Node()->PerformOwn()));
}

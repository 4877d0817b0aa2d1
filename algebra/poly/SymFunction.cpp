#include "algebra/poly/SymFunction.h"

#include "algebra/base/ZRFile.h"
#include "algebra/expr/LookupMaps.h"
#include "algebra/nodes/FunctionNodes.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/BookkeepingFunctionals.h"

#include <memory>

namespace
{
// A new empty function object of the kind, or null for a kind without a
// class.
SymBaseFunction* NewFunctionOfKind(int32_t kind)
{
    switch (kind)
    {
    case SymFunction::FunctionBodyKind:
        return new SymFunctionBody();
    case SymFunction::GenericFunctionKind:
        return new SymGenericFunction();
    case SymFunction::DerivativeFunctionKind:
        return new SymDerivativeFunction();
    default:
        return nullptr;
    }
}

// The value of a resolved function at x; indeterminate without one.
ZRReal ValueOf(const SymFunction& resolved, const ZRReal& x)
{
    return resolved.Get() ? resolved->EvaluateAt(x) : ZRReal(ZRReal::Indeterminate);
}
} // namespace

// Function objects.

void SymBaseFunction::ResolveNodes() {}

SymFunction SymBaseFunction::Clone() const
{
    return SymFunction(const_cast<SymBaseFunction*>(this));
}

void SymBaseFunction::ReadFrom(ZRReadFile&) {}

bool SymBaseFunction::CheckRead() const
{
    return true;
}

int32_t SymBaseFunction::DerivativeOrder() const
{
    return 0;
}

void SymBaseFunction::WriteTo(ZRWriteFile&) {}

void SymBaseFunction::ZeroIndexes() {}

int32_t SymBaseFunction::Kind() const
{
    return SymFunction::NoFunctionKind;
}

ZRName SymBaseFunction::Name() const
{
    return ZRName();
}

int SymBaseFunction::Compare(const SymBaseFunction& other) const
{
    return CompareKind(other);
}

std::wstring SymBaseFunction::IdentifierText() const
{
    return Name().Text();
}

std::wstring SymBaseFunction::MapleName() const
{
    return Name().Text();
}

std::wstring SymBaseFunction::DefinitionText() const
{
    return std::wstring();
}

SymFunction SymBaseFunction::Definition()
{
    return Self();
}

int32_t SymBaseFunction::Version() const
{
    return 0;
}

void SymBaseFunction::SetDefinition(const SymFunction&) {}

SymFunction SymBaseFunction::Consolidate(SymFunctionLookupMap&)
{
    return Self();
}

SymFunction SymBaseFunction::Self()
{
    return SymFunction(this);
}

SymBaseFunction::ReentryGuard::ReentryGuard(SymBaseFunction& function)
    : function(function), reentered(function.busy)
{
    function.busy = true;
}

SymBaseFunction::ReentryGuard::~ReentryGuard()
{
    if (!reentered)
        function.busy = false;
}

int SymBaseFunction::CompareKind(const SymBaseFunction& other) const
{
    if (other.Kind() < Kind())
        return 1;
    return Kind() < other.Kind() ? 2 : 0;
}

// Handles.

SymFunction::SymFunction(SymBaseFunction* function) : function(function)
{
    if (function)
        ++function->shareCount;
}

SymFunction::SymFunction(const SymFunction& other) : SymFunction(other.function) {}

SymFunction& SymFunction::operator=(const SymFunction& other)
{
    if (other.function == function)
        return *this;
    if (other.function)
        ++other.function->shareCount;
    Release();
    function = other.function;
    return *this;
}

SymFunction::~SymFunction()
{
    Release();
}

void SymFunction::Release()
{
    if (!function)
        return;
    if (function->shareCount < 2)
        delete function;
    else
        --function->shareCount;
}

void SymFunction::WriteTo(ZRWriteFile& file) const
{
    file.WriteInt(function ? function->Kind() : NoFunctionKind);
    if (function)
        function->WriteTo(file);
}

void SymFunction::ReadFrom(ZRReadFile& file)
{
    *this = SymFunction();
    const ZRReadFile::Nesting nesting(file);
    if (nesting.Refused())
        return;
    const int32_t kind = file.ReadInt();
    *this = SymFunction(NewFunctionOfKind(kind));
    if (function)
        function->ReadFrom(file);
    else if (kind != NoFunctionKind)
        file.Fail();
}

bool SymFunction::CheckRead() const
{
    return !function || (function->DerivativeOrder() <= MaxReadDerivativeOrder && function->CheckRead());
}


void SymFunction::ZeroIndexes() const
{
    if (function)
        function->ZeroIndexes();
}

// Function bodies.

SymFunctionBody::SymFunctionBody(const SymScalar& body, const SymScalar& variable)
    : body(body), variable(variable)
{
}

void SymFunctionBody::ResolveNodes()
{
    variable.ResolveNode();
    body.ResolveNode();
}

SymFunction SymFunctionBody::Clone() const
{
    return SymFunction(new SymFunctionBody(body, variable));
}

void SymFunctionBody::ReadFrom(ZRReadFile& file)
{
    body.ReadFrom(file);
    variable.ReadFrom(file);
}

bool SymFunctionBody::CheckRead() const
{
    return body.Node() && variable.Node();
}

void SymFunctionBody::WriteTo(ZRWriteFile& file)
{
    body.WriteTo(file);
    variable.WriteTo(file);
}

void SymFunctionBody::ZeroIndexes()
{
    body.ZeroIndexes();
    variable.ZeroIndexes();
}

int32_t SymFunctionBody::Kind() const
{
    return SymFunction::FunctionBodyKind;
}

SymScalar SymFunctionBody::Apply(const SymScalar& argument)
{
    return body.Substitute(variable, argument, 1);
}

ZRReal SymFunctionBody::EvaluateAt(const ZRReal& x)
{
    return body.Node()->EvaluateSubstituted(variable, x);
}

SymFunction SymFunctionBody::Differentiate()
{
    // The derivative rules skip the parts whose dependence state says they
    // are free of the variable, so the states are computed afresh first.
    SymScalar copy = body;
    ClearDependenciesFunctional clear;
    clear.Walk(copy);
    copy.Node()->ComputeDependence(variable);
    const SymScalar derivative = copy.Node()->Differentiate(variable).Node()->Perform();
    return SymFunction(new SymFunctionBody(derivative, variable));
}

int SymFunctionBody::Compare(const SymBaseFunction& other) const
{
    if (other.Kind() != Kind())
        return CompareKind(other);
    return body.CompareWith(static_cast<const SymFunctionBody&>(other).body, CanonicalComparison());
}

std::wstring SymFunctionBody::DefinitionText() const
{
    return body.AsString(15);
}

// Named user functions.

SymGenericFunction::SymGenericFunction(const ZRName& name, const SymFunction& definition, bool defined)
    : name(name), definition(definition), defined(defined)
{
}

void SymGenericFunction::ResolveNodes()
{
    ReentryGuard guard(*this);
    if (!guard.Reentered() && definition.Get())
        definition->ResolveNodes();
}

SymFunction SymGenericFunction::Clone() const
{
    return SymFunction(new SymGenericFunction(name, definition, defined));
}

void SymGenericFunction::ReadFrom(ZRReadFile& file)
{
    name.Read(file);
    definition.ReadFrom(file);
    defined = file.ReadInt() != 0;
}

bool SymGenericFunction::CheckRead() const
{
    return definition.CheckRead();
}

int32_t SymGenericFunction::DerivativeOrder() const
{
    return definition.Get() ? definition->DerivativeOrder() : 0;
}

void SymGenericFunction::WriteTo(ZRWriteFile& file)
{
    name.Write(file);
    definition.WriteTo(file);
    file.WriteInt(defined ? 1 : 0);
}

void SymGenericFunction::ZeroIndexes()
{
    ReentryGuard guard(*this);
    if (!guard.Reentered())
        definition.ZeroIndexes();
}

int32_t SymGenericFunction::Kind() const
{
    return SymFunction::GenericFunctionKind;
}

SymScalar SymGenericFunction::Apply(const SymScalar& argument)
{
    return SymScalar(new FunctionApplication(argument, Self()));
}

ZRReal SymGenericFunction::EvaluateAt(const ZRReal& x)
{
    ReentryGuard guard(*this);
    return guard.Reentered() ? ZRReal(ZRReal::Indeterminate) : ValueOf(definition, x);
}

SymFunction SymGenericFunction::Differentiate()
{
    return SymFunction(new SymDerivativeFunction(Self()));
}

ZRName SymGenericFunction::Name() const
{
    return name;
}

int SymGenericFunction::Compare(const SymBaseFunction& other) const
{
    if (other.Kind() != Kind())
        return CompareKind(other);
    return name.Compare(static_cast<const SymGenericFunction&>(other).name);
}

std::wstring SymGenericFunction::DefinitionText() const
{
    return name.Text();
}

SymFunction SymGenericFunction::Definition()
{
    return definition;
}

int32_t SymGenericFunction::Version() const
{
    return version;
}

void SymGenericFunction::SetDefinition(const SymFunction& newDefinition)
{
    definition = newDefinition;
    ++version;
    defined = true;
}

SymFunction SymGenericFunction::Consolidate(SymFunctionLookupMap& map)
{
    bool found = false;
    SymFunction registered = map.Lookup(name.Text(), found);
    if (found)
        return registered;
    SymFunction self = Self();
    map.Insert(self);
    return self;
}

// Derivative functions.

SymDerivativeFunction::SymDerivativeFunction(const SymFunction& function) : function(function)
{
    if (!function.Get())
        return;
    Recompute(function->Definition());
    version = function->Version();
}

void SymDerivativeFunction::Recompute(const SymFunction& resolved)
{
    ReentryGuard guard(*function.Get());
    derivative = resolved.Get() && !guard.Reentered() ? resolved->Differentiate() : SymFunction();
}

void SymDerivativeFunction::ResolveNodes()
{
    if (function.Get())
        function->ResolveNodes();
}

SymFunction SymDerivativeFunction::Clone() const
{
    return SymFunction(new SymDerivativeFunction(function));
}

void SymDerivativeFunction::ReadFrom(ZRReadFile& file)
{
    function.ReadFrom(file);
    pending = true;
}

bool SymDerivativeFunction::CheckRead() const
{
    return function.Get() && function.CheckRead();
}

int32_t SymDerivativeFunction::DerivativeOrder() const
{
    return 1 + (function.Get() ? function->DerivativeOrder() : 0);
}

void SymDerivativeFunction::WriteTo(ZRWriteFile& file)
{
    function.WriteTo(file);
}

void SymDerivativeFunction::ZeroIndexes()
{
    function.ZeroIndexes();
}

int32_t SymDerivativeFunction::Kind() const
{
    return SymFunction::DerivativeFunctionKind;
}

SymScalar SymDerivativeFunction::Apply(const SymScalar& argument)
{
    return SymScalar(new FunctionApplication(argument, Self()));
}

ZRReal SymDerivativeFunction::EvaluateAt(const ZRReal& x)
{
    return ValueOf(Definition(), x);
}

SymFunction SymDerivativeFunction::Differentiate()
{
    return SymFunction(new SymDerivativeFunction(Self()));
}

ZRName SymDerivativeFunction::Name() const
{
    // A plain name: the apostrophe must stay even after a subscripted name.
    const std::wstring inner = function.Get() ? function->Name().Text() : std::wstring();
    return ZRName(std::make_unique<StringName>(inner + L"'"));
}

int SymDerivativeFunction::Compare(const SymBaseFunction& other) const
{
    if (other.Kind() != Kind())
        return CompareKind(other);
    const SymFunction& otherFunction = static_cast<const SymDerivativeFunction&>(other).function;
    if (!function.Get() || !otherFunction.Get())
        return function.Get() ? 1 : otherFunction.Get() ? 2 : 0;
    return function->Compare(*otherFunction.Get());
}

std::wstring SymDerivativeFunction::IdentifierText() const
{
    return L"D_" + (function.Get() ? function->IdentifierText() : std::wstring());
}

std::wstring SymDerivativeFunction::MapleName() const
{
    return L"D(" + (function.Get() ? function->MapleName() : std::wstring()) + L")";
}

SymFunction SymDerivativeFunction::Definition()
{
    if (!function.Get())
        return SymFunction();
    // The differentiated function refreshes itself first, so a second
    // derivative follows a redefinition through the first.
    const SymFunction resolved = function->Definition();
    if (pending || function->Version() != version)
    {
        Recompute(resolved);
        version = function->Version();
        pending = false;
    }
    return derivative;
}

int32_t SymDerivativeFunction::Version() const
{
    return version;
}

SymFunction SymDerivativeFunction::Consolidate(SymFunctionLookupMap& map)
{
    if (!function.Get())
        return Self();
    return SymFunction(new SymDerivativeFunction(function->Consolidate(map)));
}

#include "algebra/calculus/SymFunction.h"

#include "algebra/expr/LookupMaps.h"

#include <memory>

SymFunction::SymFunction(SymBaseFunction* function) : target(function)
{
    if (target)
        ++target->shareCount;
}

SymFunction::SymFunction(const SymFunction& other) : SymFunction(other.target) {}

SymFunction& SymFunction::operator=(const SymFunction& other)
{
    if (other.target == target)
        return *this;
    if (other.target)
        ++other.target->shareCount;
    Release();
    target = other.target;
    return *this;
}

SymFunction::~SymFunction()
{
    Release();
}

void SymFunction::Release()
{
    if (!target)
        return;
    if (target->shareCount < 2)
        delete target;
    else
        --target->shareCount;
    target = nullptr;
}

SymBaseFunction::~SymBaseFunction() = default;

int32_t SymBaseFunction::Kind() const
{
    return BaseFunctionKind;
}

ZRName SymBaseFunction::Name() const
{
    return ZRName();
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

SymFunctionBody::SymFunctionBody(const SymScalar& body, const SymScalar& variable)
    : body(body), variable(variable)
{
}

int32_t SymFunctionBody::Kind() const
{
    return FunctionBodyKind;
}

SymScalar SymFunctionBody::Apply(const SymScalar& argument) const
{
    return body.Substitute(variable, argument, 1);
}

SymFunction SymFunctionBody::Differentiate()
{
    const SymScalar derivative = body.Node()->Differentiate(variable);
    return SymFunction(new SymFunctionBody(derivative.Node()->Perform(), variable));
}

SymGenericFunction::SymGenericFunction(const ZRName& name, const SymFunction& definition, bool defined)
    : name(name), definition(definition), defined(defined)
{
}

int32_t SymGenericFunction::Kind() const
{
    return GenericFunctionKind;
}

SymFunction SymGenericFunction::Differentiate()
{
    return SymFunction(new SymDerivativeFunction(Self()));
}

ZRName SymGenericFunction::Name() const
{
    return name;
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

SymDerivativeFunction::SymDerivativeFunction(const SymFunction& function)
    : function(function), derivative(DerivativeOf(function->Definition())), version(function->Version())
{
}

SymFunction SymDerivativeFunction::DerivativeOf(const SymFunction& resolved)
{
    return resolved.IsEmpty() ? SymFunction() : resolved->Differentiate();
}

int32_t SymDerivativeFunction::Kind() const
{
    return DerivativeFunctionKind;
}

SymFunction SymDerivativeFunction::Differentiate()
{
    return SymFunction(new SymDerivativeFunction(Self()));
}

ZRName SymDerivativeFunction::Name() const
{
    // A plain name: the apostrophe must stay even after a subscripted name.
    return ZRName(std::make_unique<StringName>(function->Name().Text() + L"'"));
}

SymFunction SymDerivativeFunction::Definition()
{
    const SymFunction resolved = function->Definition();
    if (function->Version() != version)
    {
        derivative = DerivativeOf(resolved);
        version = function->Version();
    }
    return derivative;
}

int32_t SymDerivativeFunction::Version() const
{
    return version;
}

SymFunction SymDerivativeFunction::Consolidate(SymFunctionLookupMap& map)
{
    return SymFunction(new SymDerivativeFunction(function->Consolidate(map)));
}

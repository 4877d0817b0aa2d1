#include "algebra/poly/SymFunction.h"

#include "algebra/base/ZRFile.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/BookkeepingFunctionals.h"

// Function objects.

void SymBaseFunction::ReadFrom(ZRReadFile&) {}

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

std::wstring SymBaseFunction::MapleName() const
{
    return Name().Text();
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
    const int32_t kind = file.ReadInt();
    *this = SymFunction(kind == FunctionBodyKind ? new SymFunctionBody() : nullptr);
    if (function)
        function->ReadFrom(file);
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

void SymFunctionBody::ReadFrom(ZRReadFile& file)
{
    body.ReadFrom(file);
    variable.ReadFrom(file);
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

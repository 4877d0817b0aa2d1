#include "algebra/simplify/SymScalarFunctional.h"

#include "algebra/scalar/SymScalar.h"

bool SymScalarFunctional::EntersDefinitions() const
{
    return false;
}

bool SymScalarFunctional::EntersNames() const
{
    return true;
}

void SymScalarFunctional::Walk(SymScalar& handle)
{
    Visit(handle);
}

void RecurseFirstSymScalarFunctional::Walk(SymScalar& handle)
{
    if (!handle.Node() || !ShouldDescend(handle))
        return;
    handle.Node()->VisitChildren(*this);
    WalkDefinition(handle);
    Visit(handle);
}

bool RecurseFirstSymScalarFunctional::ShouldDescend(SymScalar&)
{
    return true;
}

void RecurseFirstSymScalarFunctional::WalkDefinition(SymScalar& handle)
{
    RValue* node = handle.Node();
    if (node->TypeCode() != IntermediateVariableTypeCode || !EntersDefinitions())
        return;
    // An intermediate variable keeps its name where a binary node keeps its
    // first operand and its definition where it keeps its second; the copies
    // are walked and stored back, so every expression sharing the variable
    // sees the walked definition.
    SymScalar definition = node->Operand2();
    Walk(definition);
    *node->SecondOperandRef() = definition;
    if (!EntersNames())
        return;
    SymScalar name = node->Operand1();
    Walk(name);
    *node->FirstOperandRef() = name;
}

ConservativeRecurseFirstSymScalarFunctional::ConservativeRecurseFirstSymScalarFunctional()
    : pass(RValue::StartEvaluationPass())
{
}

void ConservativeRecurseFirstSymScalarFunctional::Walk(SymScalar& handle)
{
    RValue* node = handle.Node();
    if (!node)
        return;
    if (node->EvaluationStamp() == pass)
    {
        AlreadySeen(handle);
        return;
    }
    node->SetEvaluationStamp(pass);
    RecurseFirstSymScalarFunctional::Walk(handle);
}

void ConservativeRecurseFirstSymScalarFunctional::AlreadySeen(SymScalar&) {}

void PolyRecurseFirstSymScalarFunctional::Walk(SymScalar& handle)
{
    if (!handle.Node())
        return;
    if (handle.Node()->IsPolynomialForm())
        handle.Node()->VisitChildren(*this);
    Visit(handle);
}

#include "algebra/simplify/SymScalarFunctional.h"

#include "algebra/scalar/SymScalarComparison.h"

// Node sets.

bool NodeSet::Contains(const RValue* node) const
{
    return nodes.count(node) != 0;
}

bool NodeSet::Insert(const SymScalar& handle)
{
    if (!nodes.insert(handle.Node()).second)
        return false;
    handles.push_back(handle);
    return true;
}

// A single node.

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

bool SymScalarFunctional::IsIntermediateVariable(const RValue& node)
{
    return node.TypeCode() == IntermediateVariableTypeCode;
}

bool SymScalarFunctional::IsCanonicallyEqual(const SymScalar& a, const SymScalar& b)
{
    return CanonicalComparison().Compare(*a.Node(), *b.Node()) == 0;
}

// Children first.

void RecurseFirstSymScalarFunctional::Walk(SymScalar& handle)
{
    if (!handle.Node() || !ShouldDescend(handle))
        return;
    // A tree too high to walk is beyond the engine's limits, like an
    // expansion with too many operands.
    if (handle.Node()->IsTooHigh())
        throw AlgebraException();
    WalkChildrenThenVisit(handle);
}

bool RecurseFirstSymScalarFunctional::ShouldDescend(SymScalar&)
{
    return true;
}

void RecurseFirstSymScalarFunctional::WalkChildrenThenVisit(SymScalar& handle)
{
    handle.Node()->VisitChildren(*this);
    WalkDefinition(handle);
    Visit(handle);
}

void RecurseFirstSymScalarFunctional::WalkDefinition(SymScalar& handle)
{
    RValue* node = handle.Node();
    if (!IsIntermediateVariable(*node) || !EntersDefinitions())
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

// Once per pass.

ConservativeRecurseFirstSymScalarFunctional::ConservativeRecurseFirstSymScalarFunctional()
    : pass(RValue::StartEvaluationPass())
{
}

bool ConservativeRecurseFirstSymScalarFunctional::FirstMeeting(RValue& node) const
{
    if (node.EvaluationStamp() == pass)
        return false;
    node.SetEvaluationStamp(pass);
    return true;
}

void ConservativeRecurseFirstSymScalarFunctional::Walk(SymScalar& handle)
{
    RValue* node = handle.Node();
    if (!node)
        return;
    if (!FirstMeeting(*node))
    {
        AlreadySeen(handle);
        return;
    }
    RecurseFirstSymScalarFunctional::Walk(handle);
}

void ConservativeRecurseFirstSymScalarFunctional::AlreadySeen(SymScalar&) {}

// Once into each intermediate variable.

void OnceIntoEachIVRecurseFirstSymScalarFunctional::Walk(SymScalar& handle)
{
    RValue* node = handle.Node();
    if (!node || !IsIntermediateVariable(*node))
    {
        RecurseFirstSymScalarFunctional::Walk(handle);
        return;
    }
    if (walked.Contains(node))
    {
        AlreadySeen(handle);
        return;
    }
    // The visit may replace the handle's node; the variable walked is the
    // one met.
    const SymScalar variable = handle;
    RecurseFirstSymScalarFunctional::Walk(handle);
    walked.Insert(variable);
}

void OnceIntoEachIVRecurseFirstSymScalarFunctional::AlreadySeen(SymScalar&) {}

// The polynomial skeleton.

void PolyRecurseFirstSymScalarFunctional::Walk(SymScalar& handle)
{
    if (!handle.Node())
        return;
    if (handle.Node()->IsPolynomialForm())
        handle.Node()->VisitChildren(*this);
    Visit(handle);
}

// Operands outside the polynomial skeleton.

void NonPolyRecurseFirstSymScalarFunctional::Walk(SymScalar& handle)
{
    RValue* node = handle.Node();
    if (!node)
        return;
    node->VisitChildren(*this);
    if (node->IsPolynomialForm())
        return;
    NonRecursiveHelperFunctional visitOperands(*this);
    node->VisitChildren(visitOperands);
}

void NonRecursiveHelperFunctional::Visit(SymScalar& handle)
{
    owner.Visit(handle);
}

// The node before its children.

void RecurseLastSymScalarFunctional::Walk(SymScalar& handle)
{
    if (!handle.Node())
        return;
    Visit(handle);
    RValue* node = handle.Node();
    node->VisitChildren(*this);
    if (!IsIntermediateVariable(*node) || !EntersDefinitions())
        return;
    // The copies share the definition's and name's nodes, so what the walk
    // changes inside them stays; the handles themselves are not stored back.
    SymScalar definition = node->Operand2();
    Walk(definition);
    SymScalar name = node->Operand1();
    Walk(name);
}

// Searches.

void OrSymScalarFunctional::Walk(SymScalar& handle)
{
    if (found || !handle.Node())
        return;
    Visit(handle);
    if (!found)
        handle.Node()->VisitChildren(*this);
}

void OrSymScalarFunctional::Visit(SymScalar& handle)
{
    found = found || Matches(handle);
}

void PolyOrSymScalarFunctional::Walk(SymScalar& handle)
{
    if (found || !handle.Node())
        return;
    Visit(handle);
    if (!found && handle.Node()->IsPolynomialForm())
        handle.Node()->VisitChildren(*this);
}

void PolyOrSymScalarFunctional::Visit(SymScalar& handle)
{
    found = found || Matches(handle);
}

bool RecursiveOrSymScalarFunctional::EntersDefinitions() const
{
    return true;
}

void RecursiveOrSymScalarFunctional::Walk(SymScalar& handle)
{
    RValue* node = handle.Node();
    if (!node)
        return;
    if (found)
    {
        AlreadySeen(handle);
        return;
    }
    if (!FirstMeeting(*node))
        return;
    Visit(handle);
    if (!found)
        node->VisitChildren(*this);
}

void RecursiveOrSymScalarFunctional::Visit(SymScalar& handle)
{
    found = found || Matches(handle);
}

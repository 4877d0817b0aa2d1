#include "algebra/simplify/IntermediateVariableFunctionals.h"

#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/simplify/ExpressionMorpher.h"

namespace
{
// Creators mark the variables they want kept with a flag of 100 or more.
constexpr int32_t KeptFlag = 100;

RVIntermediateVariable& VariableOf(const SymScalar& handle)
{
    return static_cast<RVIntermediateVariable&>(*handle.Node());
}

bool IsSubstitutable(const SymScalar& variable)
{
    return VariableOf(variable).Flag() < KeptFlag;
}

SymScalar DefinitionOf(const SymScalar& variable)
{
    return variable.Node()->Operand2();
}

// Replaces the definition, for every expression that shares the variable.
void Redefine(const SymScalar& variable, const SymScalar& definition)
{
    VariableOf(variable).SetOperand2(definition);
}
} // namespace

// Substitution.

bool SubstituteIVFunctional::EntersDefinitions() const
{
    return true;
}

void SubstituteIVFunctional::Visit(SymScalar& handle)
{
    if (!IsIntermediateVariable(*handle.Node()) || !ShouldSubstitute(handle))
        return;
    handle = DefinitionOf(handle);
    ++count;
}

void SubstituteIVFunctional::AlreadySeen(SymScalar& handle)
{
    Visit(handle);
}

bool SubstituteIVFunctional::ShouldSubstitute(const SymScalar& variable)
{
    return IsSubstitutable(variable);
}

bool NonRecursiveSubstituteIVFunctional::EntersDefinitions() const
{
    return false;
}

bool SubstituteIVContainingFunctional::ShouldSubstitute(const SymScalar& variable)
{
    return DefinitionOf(variable).Contains(sought, false);
}

bool SubstituteIVListFunctional::ShouldSubstitute(const SymScalar& variable)
{
    return variables.ContainsNode(variable) != 0;
}

bool SubstituteSimpleIVFunctional::ShouldSubstitute(const SymScalar& variable)
{
    return DefinitionOf(variable).NodeCount() <= limit;
}

// Rewriting definitions.

bool EvaluateIVFunctional::EntersDefinitions() const
{
    return true;
}

void EvaluateIVFunctional::Visit(SymScalar& handle)
{
    if (IsIntermediateVariable(*handle.Node()))
        Redefine(handle, DefinitionOf(handle).Node()->Perform());
}

bool SimplifyIVFunctional::EntersDefinitions() const
{
    return true;
}

void SimplifyIVFunctional::Visit(SymScalar& handle)
{
    if (IsIntermediateVariable(*handle.Node()) && treated.Insert(handle))
        Redefine(handle, morpher.Morph(DefinitionOf(handle)));
}

bool SimplifyAndSubstituteIVFunctional::EntersDefinitions() const
{
    return true;
}

void SimplifyAndSubstituteIVFunctional::Visit(SymScalar& handle)
{
    if (!IsIntermediateVariable(*handle.Node()) || !IsSubstitutable(handle))
        return;
    if (treated.Insert(handle))
        Redefine(handle, morpher.Morph(DefinitionOf(handle)));
    handle = DefinitionOf(handle);
}

bool SelectivelySimplifyAndSubstituteIVFunctional::EntersDefinitions() const
{
    return true;
}

void SelectivelySimplifyAndSubstituteIVFunctional::Visit(SymScalar& handle)
{
    if (!IsIntermediateVariable(*handle.Node()))
        return;
    if (!ShouldSubstitute(handle))
    {
        if (!treated.Contains(handle.Node()))
            NotSubstituted(handle);
        return;
    }
    if (treated.Insert(handle))
        Redefine(handle, morpher.Morph(DefinitionOf(handle)));
    handle = DefinitionOf(handle);
}

bool SelectivelySimplifyAndSubstituteIVFunctional::ShouldSubstitute(const SymScalar&)
{
    return false;
}

void SelectivelySimplifyAndSubstituteIVFunctional::NotSubstituted(SymScalar&) {}

bool SimplifyAndSubstituteSpecificIVFunctional::ShouldSubstitute(const SymScalar& candidate)
{
    return candidate.Node() == variable.Node();
}

// Substitution into definitions.

bool SelectivelySimplifyAndSubstituteIntoIVFunctional::EntersDefinitions() const
{
    return true;
}

void SelectivelySimplifyAndSubstituteIntoIVFunctional::Visit(SymScalar& handle)
{
    if (!IsIntermediateVariable(*handle.Node()) || treated.Contains(handle.Node()))
        return;
    const SymScalar definition = DefinitionOf(handle);
    if (!ShouldSubstitute(definition))
        return;
    treated.Insert(handle);
    Redefine(handle, SubstituteInto(definition));
}

bool SelectivelySimplifyAndSubstituteIntoIVFunctional::ShouldSubstitute(const SymScalar&)
{
    return false;
}

SymScalar SelectivelySimplifyAndSubstituteIntoIVFunctional::SubstituteInto(const SymScalar& x)
{
    SymScalar result = x;
    if (!ShouldSubstitute(result))
        return result;
    // The substitution works in place: on a private copy.
    result.ResolveNode();
    NonRecursiveSubstituteIVFunctional substitute;
    substitute.Walk(result);
    return morpher.Morph(result);
}

bool SubstituteIntoTooSimpleIVFunctional::ShouldSubstitute(const SymScalar& expression)
{
    return expression.ContainsType(IntermediateVariableTypeCode) && expression.NodeCount() < limit;
}

// Unifying definitions and instances.

bool FindIdenticalIVsFunctional::EntersDefinitions() const
{
    return true;
}

void FindIdenticalIVsFunctional::Visit(SymScalar& handle)
{
    if (!IsIntermediateVariable(*handle.Node()) || !treated.Insert(handle))
        return;
    const SymScalar definition = DefinitionOf(handle);
    bool matched = false;
    seen.ForEach(
        [&](const SymScalar& earlier)
        {
            if (matched || !IsCanonicallyEqual(DefinitionOf(earlier), definition))
                return;
            Redefine(handle, DefinitionOf(earlier));
            if (!unified.ContainsNode(handle))
                unified.AppendCopy(handle);
            matched = true;
        });
    seen.AppendCopy(handle);
}

bool UseVariableInstanceFunctional::EntersDefinitions() const
{
    return true;
}

bool UseVariableInstanceFunctional::EntersNames() const
{
    return false;
}

void UseVariableInstanceFunctional::Visit(SymScalar& handle)
{
    if (handle.Node()->TypeCode() == VariableTypeCode && IsCanonicallyEqual(handle, instance))
        handle = instance;
}

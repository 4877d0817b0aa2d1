#include "algebra/simplify/RewritingFunctionals.h"

#include "algebra/names/ZRName.h"
#include "algebra/nodes/BinaryNodes.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/PiecewiseRValue.h"
#include "algebra/nodes/PowerRValue.h"
#include "algebra/nodes/Relations.h"
#include "algebra/poly/TrigExpander.h"
#include "algebra/simplify/ExpressionMorpher.h"

void ExpandFunctional::Visit(SymScalar& handle)
{
    handle = handle.Node()->ExpandOnce();
}

void ExpandNumDenFunctional::Visit(SymScalar& handle)
{
    handle = handle.Node()->ExpandFull();
}

void TrigCombineFunctional::Visit(SymScalar& handle)
{
    handle = handle.Node()->ExpandOnce().Node()->TrigCombine();
}

void RecursiveTrigCombineFunctional::Visit(SymScalar& handle)
{
    handle = handle.Node()->ExpandOnce().Node()->TrigCombine();
}

void ExpCombineFunctional::Visit(SymScalar& handle)
{
    handle = handle.Node()->ExpandOnce().Node()->ExpCombine();
}

void RecursiveExpCombineFunctional::Visit(SymScalar& handle)
{
    handle = handle.Node()->ExpandOnce().Node()->ExpCombine();
}

void TrigExpandFunctional::Visit(SymScalar& handle)
{
    const RValue& node = *handle.Node();
    const int32_t code = node.TypeCode();
    if ((code != SinTypeCode && code != CosTypeCode) ||
        static_cast<const TrigonometricRValue&>(node).InDegrees())
        return;
    const SymScalar argument = node.Operand1();
    if (code == SinTypeCode)
        handle = argument.Node()->ApplySplit(SinTrigExpander());
    else
        handle = argument.Node()->ApplySplit(CosTrigExpander());
}

void DegreeTrigsToRadianTrigsFunctional::Visit(SymScalar& handle)
{
    handle = handle.Node()->DegreeTrigToRadianTrig();
}

void RadianTrigsToDegreeTrigsFunctional::Visit(SymScalar& handle)
{
    handle = handle.Node()->RadianTrigToDegreeTrig();
}

void RemoveEitherOrFunctional::Visit(SymScalar& handle)
{
    if (handle.Node()->TypeCode() == EitherOrTypeCode)
        handle = static_cast<const EitherOrRValue&>(*handle.Node()).SimplerAlternative();
}

void RemoveIfZeroFunctional::Visit(SymScalar& handle)
{
    if (handle.Node()->TypeCode() == IfZeroTypeCode)
        handle = handle.Node()->Operand3();
}

namespace
{
// Everything but an equation that keeps its denominators is entered by the
// rewriters of fractions and factors.
bool EntersForFractions(const SymScalar& handle)
{
    const RValue& node = *handle.Node();
    return node.TypeCode() != EqualTypeCode ||
           static_cast<const EqualRValue&>(node).GetClearDenominators() != 0;
}
} // namespace

bool RationalSimplifyFunctional::ShouldDescend(SymScalar& handle)
{
    return EntersForFractions(handle);
}

void RationalSimplifyFunctional::Visit(SymScalar& handle)
{
    handle = handle.Normalized();
}

bool FactorLiteFunctional::ShouldDescend(SymScalar& handle)
{
    return EntersForFractions(handle);
}

void FactorLiteFunctional::Visit(SymScalar& handle)
{
    if (handle.Node()->TypeCode() == SumTypeCode)
        handle = handle.SquareFreeFactored(false, false);
}

// Inert wrapping.

void MakeInertFunctional::Walk(SymScalar& handle)
{
    if (!handle.Node())
        return;
    Visit(handle);
    RValue* node = handle.Node();
    if (node->TypeCode() != InertTypeCode && node->IsPolynomialForm())
        node->VisitChildren(*this);
}

void MakeInertFunctional::Visit(SymScalar& handle)
{
    const RValue& node = *handle.Node();
    switch (node.TypeCode())
    {
    case PowerTypeCode:
        if (node.IsPolynomialForm())
            return;
        break;
    case RealTypeCode:
    case FabsTypeCode:
    case IndeterminateTypeCode:
        break;
    default:
        return;
    }
    handle = SymScalar(new InertRValue(handle, tag), handle.Value());
}

void RemoveInertFunctional::Walk(SymScalar& handle)
{
    RValue* node = handle.Node();
    if (!node)
        return;
    if (node->TypeCode() == InertTypeCode)
        Visit(handle);
    else if (node->IsPolynomialForm())
        node->VisitChildren(*this);
}

void RemoveInertFunctional::Visit(SymScalar& handle)
{
    const RValue& node = *handle.Node();
    if (node.TypeCode() == InertTypeCode && static_cast<const InertRValue&>(node).Tag() == tag)
        handle = node.Operand1();
}

// Numbers for variables.

bool ZRReplaceVariablesExceptFunctional::EntersDefinitions() const
{
    return true;
}

bool ZRReplaceVariablesExceptFunctional::EntersNames() const
{
    return false;
}

void ZRReplaceVariablesExceptFunctional::Visit(SymScalar& handle)
{
    if (handle.Node()->TypeCode() == VariableTypeCode && !IsCanonicallyEqual(handle, kept))
        handle = SymScalar(handle.Value());
}

bool AppendToJavaIVNameFunctional::EntersDefinitions() const
{
    return true;
}

bool AppendToJavaIVNameFunctional::EntersNames() const
{
    return false;
}

void AppendToJavaIVNameFunctional::Visit(SymScalar& handle)
{
    RValue* node = handle.Node();
    if (!node || node->TypeCode() != IntermediateVariableTypeCode)
        return;
    SymScalar* name = node->FirstOperandRef();
    const std::wstring java = name->PrintJavaDefault();
    // A suffix that starts with "_" becomes a subscript: Java and the other
    // programming languages print the name joined by "_" all the same, and
    // the algebra systems, which read "_" otherwise, get names of their own.
    if (suffix.size() > 1 && suffix[0] == L'_')
        *name = SymScalar(ZRName::FromParts(java, suffix.substr(1)), ZRReal(0));
    else
        *name = SymScalar(ZRName::FromText(java + suffix), ZRReal(0));
}

// Arithmetic on each handle.

void DistributeFunctional::Visit(SymScalar& handle)
{
    handle = factor.Node()->MultiplyAndExpand(handle);
}

void PowerFunctional::Visit(SymScalar& handle)
{
    const SymScalar power(new PowerRValue(handle, exponent));
    handle = power.Node()->PerformOwn();
}

// Rewriters applied throughout.

bool RecursiveApplyMorpherFunctional::EntersDefinitions() const
{
    return entersDefinitions;
}

void RecursiveApplyMorpherFunctional::Visit(SymScalar& handle)
{
    handle = morpher.Morph(handle);
}

void RecursiveTrySimplificationFunctional::Visit(SymScalar& handle)
{
    morpher.TryApply(handle);
}

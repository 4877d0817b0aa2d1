#include "algebra/simplify/AlgebraicRewritingFunctionals.h"

#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/PowerRValue.h"
#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/SumRValue.h"

#include <vector>

std::vector<SymScalar> FactorsOf(const SymScalar& product)
{
    std::vector<SymScalar> factors;
    static_cast<const NaryRValue&>(*product.Node())
        .OperandList()
        .ForEach([&](const SymScalar& factor) { factors.push_back(factor); });
    return factors;
}

namespace
{

// Replaces the handle by the performed expression.
void ReplaceByPerformed(SymScalar& handle, const SymScalar& expression)
{
    handle = expression.Node()->Perform();
}

// An absolute value, or the power -1 of one.
bool IsAbsoluteValue(const SymScalar& x)
{
    return x.Node()->TypeCode() == FabsTypeCode;
}

bool IsReciprocalAbsoluteValue(const SymScalar& x)
{
    const RValue& node = *x.Node();
    return node.TypeCode() == PowerTypeCode && IsAbsoluteValue(node.Operand1()) &&
           node.Operand2().Node()->IsMinusOne();
}

// The power that an even root stands for: an intermediate variable answers
// for its definition, whose operands are the base and exponent.
SymScalar EvenRootPower(const SymScalar& root)
{
    const RValue& node = *root.Node();
    return node.TypeCode() == IntermediateVariableTypeCode ? node.Operand2() : root;
}

// f(x) for the sine, cosine or tangent by type code, in the unit (radians or
// degrees) of the given trigonometric node, so that an argument in degrees
// stays one.
SymScalar TrigInUnitOf(const RValue& model, int32_t typeCode, const SymScalar& x)
{
    const bool degrees = static_cast<const TrigonometricRValue&>(model).InDegrees();
    switch (typeCode)
    {
    case SinTypeCode:
        return SymScalar(new SinRValue(x, degrees));
    case CosTypeCode:
        return SymScalar(new CosRValue(x, degrees));
    default:
        return SymScalar(new TanRValue(x, degrees));
    }
}
} // namespace

// Roots of negative quantities.

void CombineNegativeRootsFunctional::Visit(SymScalar& handle)
{
    if (!HasType(handle, ProductTypeCode))
        return;
    std::vector<SymScalar> roots;
    SymScalar rest(1);
    for (const SymScalar& factor : FactorsOf(handle))
    {
        if (factor.IsRootOfNegative())
            roots.push_back(factor);
        else
            rest = rest * factor;
    }
    if (roots.size() < 2 || roots.size() % 2 != 0)
        return;
    SymScalar combined(1);
    int powerOfI = 0;
    for (const SymScalar& root : roots)
    {
        const SymScalar positiveRoot = sqrt(-root.Node()->Operand1());
        if (root.Node()->Operand2().Node()->IsMinusOneHalf())
        {
            combined = SymScalarDivide(combined, positiveRoot);
            --powerOfI;
        }
        else
        {
            combined = combined * positiveRoot;
            ++powerOfI;
        }
    }
    SymScalar result = rest * combined;
    // i^n is -1 exactly when n leaves 2 modulo 4.
    if (powerOfI % 4 == 2 || powerOfI % 4 == -2)
        result = -result;
    result.ResolveNode();
    ReplaceByPerformed(handle, result);
}

// Absolute values.

void CombineAbsoluteValuesFunctional::Visit(SymScalar& handle)
{
    if (!HasType(handle, ProductTypeCode))
        return;
    const std::vector<SymScalar> factors = FactorsOf(handle);
    int count = 0;
    for (const SymScalar& factor : factors)
        count += IsAbsoluteValue(factor) || IsReciprocalAbsoluteValue(factor) ? 1 : 0;
    if (count < 2)
        return;
    SymScalar inside(1);
    SymScalar outside(1);
    for (const SymScalar& factor : factors)
    {
        if (IsAbsoluteValue(factor))
            inside = inside * factor.Node()->Operand1();
        else if (IsReciprocalAbsoluteValue(factor))
            inside = SymScalarDivide(inside, factor.Node()->Operand1().Node()->Operand1());
        else
            outside = outside * factor;
    }
    ReplaceByPerformed(handle, fabs(inside) * outside);
}

// Square roots.

void CombineSqrtFunctional::Visit(SymScalar& handle)
{
    if (!HasType(handle, ProductTypeCode))
        return;
    const std::vector<SymScalar> factors = FactorsOf(handle);
    int count = 0;
    for (const SymScalar& factor : factors)
        count += factor.IsEvenRoot() ? 1 : 0;
    if (count < 2)
        return;
    SymScalar radicand(1);
    SymScalar rest(1);
    for (const SymScalar& factor : factors)
    {
        if (!factor.IsEvenRoot())
        {
            rest = rest * factor;
            continue;
        }
        const SymScalar power = EvenRootPower(factor);
        const SymScalar base = power.Node()->Operand1();
        const SymScalar exponent = power.Node()->Operand2();
        if (exponent.Node()->IsOneHalf())
            radicand = radicand * base;
        else if (exponent.Node()->IsMinusOneHalf())
            radicand = SymScalarDivide(radicand, base);
        else
            radicand = radicand * pow(base, exponent * SymScalar(2));
    }
    // The radicand shares the nodes of the factors (and of definitions), and
    // the expansion works in place: it expands a rebuilt copy.
    radicand.ResolveNode();
    radicand = radicand.Expanded();
    ReplaceByPerformed(handle, sqrt(radicand) * rest);
}

// Even powers of sines, cosines and their hyperbolic kin.

SymScalar SinSquaredRemovalFunctional::SquareReplacement(const RValue& function) const
{
    const SymScalar x = function.Operand1();
    switch (typeCode)
    {
    case SinTypeCode:
        return SymScalar(1) - pow(TrigInUnitOf(function, CosTypeCode, x), SymScalar(2));
    case CosTypeCode:
        return SymScalar(1) - pow(TrigInUnitOf(function, SinTypeCode, x), SymScalar(2));
    case SinhTypeCode:
        return SymScalar(-1) + pow(cosh(x), SymScalar(2));
    default:
        return SymScalar(1) + pow(sinh(x), SymScalar(2));
    }
}

void SinSquaredRemovalFunctional::Visit(SymScalar& handle)
{
    const RValue& node = *handle.Node();
    if (node.TypeCode() != PowerTypeCode)
        return;
    const SymScalar function = node.Operand1();
    const SymScalar exponent = node.Operand2();
    if (function.Node()->TypeCode() != typeCode || exponent.Node()->TypeCode() != IntegerTypeCode ||
        !exponent.Node()->IsSmallInteger())
        return;
    const int n = static_cast<const RVInteger&>(*exponent.Node()).GetValue().ToShort();
    const int magnitude = n < 0 ? -n : n;
    if (magnitude < 2)
        return;
    SymScalar replacement = SquareReplacement(*function.Node());
    if (magnitude / 2 > 1)
        replacement = pow(replacement, SymScalar(magnitude / 2));
    if (magnitude % 2 != 0)
        replacement = replacement * function;
    if (n < 0)
        replacement = pow(replacement, SymScalar(-1));
    ReplaceByPerformed(handle, replacement);
}

// Tangent of the half angle.

void SpecificAngleTanHalfAngleSubstitutionFunctional::Visit(SymScalar& handle)
{
    const RValue& node = *handle.Node();
    const int32_t code = node.TypeCode();
    const bool circular = code == SinTypeCode || code == CosTypeCode;
    if (!circular && code != SinhTypeCode && code != CoshTypeCode)
        return;
    const SymScalar x = node.Operand1();
    if (!x.Contains(angle, false))
        return;
    const SymScalar half = SymScalarDivide(x, SymScalar(2));
    const SymScalar s = circular ? TrigInUnitOf(node, TanTypeCode, half) : tanh(half);
    const SymScalar square = pow(s, SymScalar(2));
    SymScalar replacement;
    switch (code)
    {
    case SinTypeCode:
        replacement = SymScalarDivide(SymScalar(2) * s, SymScalar(1) + square);
        break;
    case CosTypeCode:
        replacement = SymScalarDivide(SymScalar(1) - square, SymScalar(1) + square);
        break;
    case SinhTypeCode:
        replacement = SymScalarDivide(SymScalar(2) * s, SymScalar(1) - square);
        break;
    default:
        replacement = SymScalarDivide(SymScalar(1) + square, SymScalar(1) - square);
        break;
    }
    ReplaceByPerformed(handle, replacement);
}

// Fractional powers of sums.

void ExpandFractionalPowersFunctional::Visit(SymScalar& handle)
{
    const RValue& node = *handle.Node();
    if (node.TypeCode() != PowerTypeCode)
        return;
    SymScalar base = node.Operand1();
    const SymScalar exponent = node.Operand2();
    if (base.Node()->TypeCode() != SumTypeCode || exponent.Node()->TypeCode() != RationalTypeCode)
        return;
    int16_t p = 0;
    int16_t q = 0;
    if (!static_cast<const RVRational&>(*exponent.Node()).AsShortFraction(p, q) || !(q < p))
        return;
    const SymScalar wholePower = pow(base, SymScalar(p / q));
    base.ResolveNode();
    const SymScalar fractionalPower = pow(base, SymScalar(new RVRational(p % q, q)));
    handle = fractionalPower.Node()->MultiplyAndExpand(wholePower.Node()->ExpandOnce());
}

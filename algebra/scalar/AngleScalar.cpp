#include "algebra/scalar/AngleScalar.h"

#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/scalar/SymScalarComparison.h"

#include <numbers>

namespace
{
const ZRReal pi(std::numbers::pi);

SymScalar Degrees180()
{
    return SymScalar(180);
}

// A sine, cosine or tangent (by the type code) of an angle in radians.
bool IsTrigonometric(const RValue& node, int32_t typeCode)
{
    return node.TypeCode() == typeCode && !static_cast<const TrigonometricRValue&>(node).InDegrees();
}

// The two function nodes have canonically equal arguments.
bool HaveSameArgument(const RValue& a, const RValue& b)
{
    return CanonicalComparison().Compare(*a.Operand1().Node(), *b.Operand1().Node()) == 0;
}

// The multiple of a right angle nearest the direction v, given in [0, 2pi];
// boundary values go down, and everything from 7pi/4 on is 0.
SymScalar NearestRightAngle(const ZRReal& v)
{
    const ZRReal quarterPi(0.7853981633974483);
    if (!v.IsFinite() || !(v < quarterPi * ZRReal(7)))
        return SymScalar(0);
    if (v > quarterPi * ZRReal(5))
        return SymScalarDivide(SymScalar(3) * SymScalar::Pi(), SymScalar(2));
    if (v > quarterPi * ZRReal(3))
        return SymScalar::Pi();
    if (v > quarterPi)
        return SymScalarDivide(SymScalar::Pi(), SymScalar(2));
    return SymScalar(0);
}
} // namespace

SymScalar DegreesToRadians(const SymScalar& x)
{
    return SymScalarDivide(SymScalar::Pi() * x, Degrees180());
}

SymScalar RadiansToDegrees(const SymScalar& x)
{
    RValue* node = x.Node();
    if (node->TypeCode() != ExpressionWithAssumptionsTypeCode)
        return SymScalarDivide(Degrees180() * x, SymScalar::Pi());
    const SymScalar converted = RadiansToDegrees(node->Operand1());
    return SymScalar(static_cast<const UnaryRValue&>(*node).Rebuild(converted));
}

FlaggedSymScalar::FlaggedSymScalar(const SymScalar& scalar, uint8_t flags)
    : scalar(scalar), flags(flags & (Supplement | Degrees))
{
}

ZRReal FlaggedSymScalar::AngleValue() const
{
    ZRReal angle = scalar.Value();
    if (flags & Degrees)
        angle = DegreesToRadians(angle);
    if (flags & Supplement)
        angle = pi - angle;
    return angle;
}

SymScalar FlaggedSymScalar::RadianExpression() const
{
    if (!(flags & Degrees))
        return scalar;
    return SymScalarDivide(scalar * SymScalar::Pi(), Degrees180());
}

SymScalar FlaggedSymScalar::AngleExpression() const
{
    const SymScalar radians = RadianExpression();
    return flags & Supplement ? SymScalar::Pi() - radians : radians;
}

SymScalar SymScalar::QuotientAsTangent() const
{
    SymScalar numerator;
    SymScalar denominator;
    node->SplitFraction(numerator, denominator, 0);
    const bool negative = numerator.Node()->NumericCoefficient().Node()->IsMinusOne();
    if (negative)
        numerator = numerator.Node()->AllButLast();
    const RValue& top = *numerator.Node();
    const RValue& bottom = *denominator.Node();
    SymScalar argument;
    if (IsTrigonometric(top, SinTypeCode) && IsTrigonometric(bottom, CosTypeCode) &&
        HaveSameArgument(top, bottom))
        argument = top.Operand1();
    else if (IsTrigonometric(top, CosTypeCode) && IsTrigonometric(bottom, SinTypeCode) &&
             HaveSameArgument(top, bottom))
        argument = SymScalarDivide(SymScalar::Pi(), SymScalar(2)) - top.Operand1();
    else
        return *this;
    return tan(negative ? -argument : argument);
}

void SymScalar::BindToNearestRightAngle()
{
    // The normalisation leaves a value that is not finite as it is, and then
    // the variable binds to 0.
    ZRReal direction = value;
    direction.NormalizeAngle2Pi();
    node->Bind(NearestRightAngle(direction));
}

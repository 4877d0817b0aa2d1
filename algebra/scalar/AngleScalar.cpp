#include "algebra/scalar/AngleScalar.h"

#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/scalar/SymScalarComparison.h"

namespace
{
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

// The argument t with tan(t) = top / bottom: u for sin(u)/cos(u) and
// pi/2 - u for cos(u)/sin(u); false for any other quotient.
bool TangentArgument(const RValue& top, const RValue& bottom, SymScalar& argument)
{
    const bool sineOverCosine = IsTrigonometric(top, SinTypeCode) && IsTrigonometric(bottom, CosTypeCode);
    const bool cosineOverSine = IsTrigonometric(top, CosTypeCode) && IsTrigonometric(bottom, SinTypeCode);
    if (!(sineOverCosine || cosineOverSine) || !HaveSameArgument(top, bottom))
        return false;
    argument =
        sineOverCosine ? top.Operand1() : SymScalarDivide(SymScalar::Pi(), SymScalar(2)) - top.Operand1();
    return true;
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
    return SymScalarDivide(SymScalar::Pi() * x, SymScalar(180));
}

SymScalar RadiansToDegrees(const SymScalar& x)
{
    RValue* node = x.Node();
    if (node->TypeCode() != ExpressionWithAssumptionsTypeCode)
        return SymScalarDivide(SymScalar(180) * x, SymScalar::Pi());
    const SymScalar converted = RadiansToDegrees(node->Operand1());
    return SymScalar(static_cast<const UnaryRValue&>(*node).Rebuild(converted));
}

SymScalar SymScalar::QuotientAsTangent() const
{
    SymScalar numerator;
    SymScalar denominator;
    node->SplitFraction(numerator, denominator, 0);
    const bool negative = numerator.Node()->NumericCoefficient().Node()->IsMinusOne();
    if (negative)
        numerator = numerator.Node()->AllButLast();
    SymScalar argument;
    if (!TangentArgument(*numerator.Node(), *denominator.Node(), argument))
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

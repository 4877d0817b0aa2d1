#include "algebra/nodes/PowerRValue.h"

#include "algebra/nodes/ExpansionEstimate.h"
#include "algebra/poly/PolynomialKernel.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/print/PlainSyntax.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/RewritingFunctionals.h"

namespace
{
const BigInteger& IntegerOf(const RValue& integer)
{
    return static_cast<const RVInteger&>(integer).GetValue();
}

// The least significant 16-bit limb of the magnitude, read off in two bytes.
uint16_t LowestLimb(const BigInteger& value)
{
    BigInteger rest = value;
    uint16_t low = 0;
    uint16_t high = 0;
    rest.DivideSmall(256, low);
    rest.DivideSmall(256, high);
    return static_cast<uint16_t>(high * 256 + low);
}

// The factors of a product known to be non-negative, performed, while the
// other factors go to rest, performed too.
SymScalar SplitNonNegative(const NaryRValue& product, SymScalar& rest)
{
    SymScalar nonNegative(1);
    rest = SymScalar(1);
    product.OperandList().ForEach(
        [&](const SymScalar& factor)
        {
            if (factor.Node()->IsNonNegative())
                nonNegative = nonNegative * factor;
            else
                rest = rest * factor;
        });
    rest = rest.Node()->Perform();
    return nonNegative.Node()->Perform();
}
} // namespace

PowerRValue::PowerRValue(const SymScalar& base, const SymScalar& exponent) : BinaryRValue(base, exponent) {}

void PowerRValue::AppendText(std::wstring& text, int digits) const
{
    AppendBracketedJoined(text, operands[0], L"^", operands[1], digits);
}

SymScalar PowerRValue::Differentiate(const SymScalar& variable)
{
    if (IsIndependent())
        return SymScalar(0);
    const SymScalar& base = operands[0];
    const SymScalar& exponent = operands[1];
    const auto fromBase = [&] { return OperandDerivative(0, variable) * exponent; };
    const auto fromExponent = [&] { return base * OperandDerivative(1, variable) * log(base); };
    SymScalar factor;
    if (exponent.Node()->GetDependenceState() == IndependentOfVariable)
        factor = fromBase();
    else if (base.Node()->GetDependenceState() == IndependentOfVariable)
        factor = fromExponent();
    else
        factor = fromBase() + fromExponent();
    return factor * pow(base, exponent - SymScalar(1));
}

SymScalar PowerRValue::PolynomialDerivative(const SymScalar& x)
{
    if (!IsPolynomialForm())
        return RValue::PolynomialDerivative(x);
    const SymScalar& base = operands[0];
    const SymScalar& exponent = operands[1];
    const SymScalar lowered(new RVInteger(IntegerOf(*exponent.Node()) - BigInteger(1)));
    return base.Node()->PolynomialDerivative(x) * exponent * pow(base, lowered);
}

uint16_t PowerRValue::Degree(const SymScalar& x)
{
    if (!IsPolynomialForm())
        return RValue::Degree(x);
    return static_cast<uint16_t>(operands[0].Node()->Degree(x) * LowestLimb(IntegerOf(*operands[1].Node())));
}

void PowerRValue::SplitFraction(SymScalar& numerator, SymScalar& denominator, int flag)
{
    SymScalar baseNumerator;
    SymScalar baseDenominator;
    operands[0].Node()->SplitFraction(baseNumerator, baseDenominator, flag);
    const SymScalar& exponent = operands[1];
    // (a/b)^e = a^e / b^e only holds for any e when a and b are not negative:
    // (-x/-y)^(1/2) is real while (-x)^(1/2) is not. Such a power stays whole,
    // on the side its exponent's sign puts it.
    if (!baseDenominator.IsOne() && !HasType(exponent, IntegerTypeCode) &&
        !(baseNumerator.Node()->IsNonNegative() && baseDenominator.Node()->IsNonNegative()))
    {
        if (exponent.Node()->IsNegative())
        {
            numerator = SymScalar(1);
            denominator = pow(operands[0], -exponent).Node()->Perform();
            return;
        }
        numerator = Self();
        denominator = SymScalar(1);
        return;
    }
    if (exponent.Node()->IsNegative())
    {
        const SymScalar positive = -exponent;
        numerator = pow(baseDenominator, positive).Node()->Perform();
        denominator = pow(baseNumerator, positive).Node()->Perform();
        return;
    }
    numerator = pow(baseNumerator, exponent).Node()->Perform();
    denominator = pow(baseDenominator, exponent).Node()->Perform();
}

SymScalar PowerRValue::PerformOwn()
{
    RValue& base = *operands[0].Node();
    RValue& exponent = *operands[1].Node();
    if (base.IsZero())
    {
        // 0 to a negative power is plus infinity; 0^0 is 1, as everywhere in
        // the engine, so that the exact result agrees with the numeric value.
        if (exponent.IsNegative())
            return SymScalar(new RVInfiniteNumber(1));
        if (exponent.IsZero())
            return SymScalar(1);
        if (exponent.IsNonNegative())
            return SymScalar(0);
    }
    if (base.IsOne() || exponent.IsZero())
        return SymScalar(1);
    if (exponent.IsOne())
        return operands[0];
    if (base.IsNumber() && exponent.IsNumber())
        return static_cast<RVNumeric&>(base).PowerNumber(operands[1]);
    switch (base.TypeCode())
    {
    case ProductTypeCode:
        return PowerOfProduct();
    case PowerTypeCode:
        return PowerOfPower();
    case FabsTypeCode:
        // |c|^n = c^n for even n.
        if (IsSmallEvenExponent())
            return pow(base.Operand1(), operands[1]).Node()->Perform();
        return Self();
    default:
        return Self();
    }
}

void PowerRValue::RaiseFactors(SymScalar& product, const SymScalar& exponent)
{
    PowerFunctional raise(exponent);
    product.VisitChildren(raise);
}

SymScalar PowerRValue::PowerOfProduct() const
{
    const SymScalar& exponent = operands[1];
    if (exponent.Node()->TypeCode() == IntegerTypeCode)
    {
        // (a·b)^n = a^n·b^n, on a private copy of the product.
        SymScalar product(operands[0].Node()->Resolve());
        RaiseFactors(product, exponent);
        return product.Node()->TypeCode() == ProductTypeCode ? product.Node()->PerformOwn() : product;
    }
    // Any other exponent distributes only over factors known not to be
    // negative, and only when the rest is not a constant of unknown sign.
    SymScalar rest;
    SymScalar nonNegative = SplitNonNegative(static_cast<const NaryRValue&>(*operands[0].Node()), rest);
    if (nonNegative.IsOne() || (!rest.IsOne() && rest.Node()->IsConstant()))
        return Self();
    if (nonNegative.Node()->TypeCode() == ProductTypeCode)
    {
        nonNegative.ResolveNode();
        RaiseFactors(nonNegative, exponent);
    }
    else
    {
        nonNegative = pow(nonNegative, exponent);
    }
    const SymScalar result = rest.IsOne() ? nonNegative : nonNegative * pow(rest, exponent);
    return result.Node()->Perform();
}

SymScalar PowerRValue::PowerOfPower() const
{
    const RValue& inner = *operands[0].Node();
    const SymScalar base = inner.Operand1();
    const SymScalar innerExponent = inner.Operand2();
    const SymScalar& exponent = operands[1];
    if (exponent.Node()->TypeCode() == IntegerTypeCode || base.Node()->IsNonNegative() ||
        innerExponent.Node()->IsMinusOne())
        return pow(base, RVNumeric::MultiplyExactly(innerExponent, exponent)).Node()->Perform();
    // (c^(2k))^e = |c|^(2k·e).
    const auto& innerPower = static_cast<const PowerRValue&>(inner);
    if (innerPower.IsSmallEvenExponent())
        return pow(fabs(base), RVNumeric::MultiplyExactly(exponent, innerExponent)).Node()->Perform();
    return Self();
}

bool PowerRValue::OneLimbExponent(uint16_t& exponent) const
{
    const RValue& node = *operands[1].Node();
    if (node.TypeCode() != IntegerTypeCode)
        return false;
    const BigInteger& value = IntegerOf(node);
    if (value.IsNegative() || value.IsSpecial() || value.CompareMagnitude(BigInteger(65536)) != 2)
        return false;
    exponent = LowestLimb(value);
    return true;
}

bool PowerRValue::IsSmallEvenExponent() const
{
    const RValue& exponent = *operands[1].Node();
    return exponent.IsSmallInteger() && IntegerOf(exponent).ToShort() % 2 == 0;
}

bool PowerRValue::IsEvenRoot() const
{
    const RValue& exponent = *operands[1].Node();
    if (exponent.TypeCode() != RationalTypeCode)
        return false;
    const BigInteger& denominator = static_cast<const RVRational&>(exponent).GetValue().Denominator();
    return LowestLimb(denominator) % 2 == 0;
}

bool PowerRValue::NeedsExpansion() const
{
    uint16_t exponent = 0;
    return OneLimbExponent(exponent) && operands[0].Node()->IsSumOrProduct();
}

bool PowerRValue::IsExpanded() const
{
    return !NeedsExpansion();
}

SymScalar PowerRValue::SplitPower(SymScalar& base)
{
    if (!operands[1].Node()->IsNumber())
        return RValue::SplitPower(base);
    base = operands[0];
    return operands[1];
}

SymScalar PowerRValue::NumericExponent()
{
    return operands[1].Node()->IsNumber() ? operands[1] : SymScalar(1);
}

SymScalar PowerRValue::ExpandOnce()
{
    uint16_t exponent = 0;
    if (!OneLimbExponent(exponent))
        return Self();
    const SymScalar& base = operands[0];
    switch (base.Node()->TypeCode())
    {
    case SumTypeCode:
    {
        // A zero exponent gives 1, the value of the power.
        if (exponent == 0)
            return SymScalar(1);
        ExpansionEstimate::Power(ExpansionEstimate(base), exponent).CheckOperandLimit();
        SymScalar expanded;
        if (PolynomialKernel::Power(base, exponent, expanded))
            return expanded;
        expanded = SymScalar(base.Node()->Resolve());
        for (uint16_t step = 1; step < exponent; ++step)
            expanded = expanded.Node()->MultiplyAndExpand(base);
        return expanded;
    }
    case ProductTypeCode:
    {
        SymScalar product(base.Node()->Resolve());
        RaiseFactors(product, operands[1]);
        return product;
    }
    default:
        return Self();
    }
}

bool PowerRValue::IsPolynomialForm() const
{
    const RValue& exponent = *operands[1].Node();
    return exponent.TypeCode() == IntegerTypeCode && IntegerOf(exponent).CompareSmall(0) == 1;
}

bool PowerRValue::IsRationalForm() const
{
    return operands[1].Node()->TypeCode() == IntegerTypeCode;
}

bool PowerRValue::IsPowerOf(const SymScalar& x) const
{
    return IsPolynomialForm() && CanonicalComparison().Compare(*operands[0].Node(), *x.Node()) == 0;
}

int32_t PowerRValue::Sign() const
{
    const int32_t baseSign = operands[0].Node()->Sign();
    if (baseSign == SignNonNegative)
        return SignNonNegative;
    const RValue& exponent = *operands[1].Node();
    if (exponent.TypeCode() == IntegerTypeCode)
        return LowestLimb(IntegerOf(exponent)) % 2 == 0 ? SignNonNegative : baseSign;
    return IsEvenRoot() ? SignNonNegative : SignUnknown;
}

RValue* PowerRValue::Rebuild(const SymScalar& base, const SymScalar& exponent) const
{
    return new PowerRValue(base, exponent);
}

ZRReal PowerRValue::Combine(const ZRReal& base, const ZRReal& exponent) const
{
    return pow(base, exponent);
}

std::wstring PowerRValue::OperatorName() const
{
    return L"power";
}

// Square roots.

SqrtRValue::SqrtRValue(const SymScalar& operand) : UnaryRValue(operand) {}

void SqrtRValue::AppendText(std::wstring& text, int digits) const
{
    AppendBracketed(text, operands[0], digits);
    text += L"^(1/2)";
}

SymScalar SqrtRValue::Differentiate(const SymScalar& variable)
{
    if (IsIndependent())
        return SymScalar(0);
    return SymScalarDivide(OperandDerivative(0, variable), SymScalar(2) * sqrt(operands[0]));
}

RValue* SqrtRValue::Rebuild(const SymScalar& operand) const
{
    return new SqrtRValue(operand);
}

ZRReal SqrtRValue::Combine(const ZRReal& value) const
{
    return sqrt(value);
}

#include "algebra/calculus/Summation.h"

#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/print/PlainSyntax.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/RewritingFunctionals.h"

namespace
{
// A value that cannot serve as a denominator: nearly zero or not finite.
bool IsUnusableDenominator(const ZRReal& value)
{
    return !value.IsFinite() || IsNearlyZero(value);
}

SymScalar Half(const SymScalar& x)
{
    return SymScalarDivide(x, SymScalar(2));
}

// The node is the integer n with |n| < 32768.
bool IsSmallIntegerNode(const SymScalar& x, int& n)
{
    if (x.Node()->TypeCode() != IntegerTypeCode || !x.Node()->IsSmallInteger())
        return false;
    n = static_cast<const RVInteger&>(*x.Node()).GetValue().ToShort();
    return true;
}
} // namespace

// The generators.

// exp(c·k + b): (1 / (exp(c) − 1)) · exp(c·k + b).
class UnevaluatedSumRValue::ExpIndefiniteSumGenerator : public TranscendentalIndefiniteSumGenerator
{
public:
    SymScalar Antidifference(const SymScalar& c, const SymScalar& b, const SymScalar& k) const override
    {
        return SymScalarDivide(SymScalar(1), exp(c) - SymScalar(1)) * exp(c * k + b);
    }
    SymScalar Summand(const SymScalar& u) const override { return exp(u); }
    bool IsDegenerate(const ZRReal& c) const override { return IsUnusableDenominator(exp(c) - ZRReal(1.0)); }
};

// a^(c·k + b): (a^b · (a^c)^k) / (a^c − 1).
class UnevaluatedSumRValue::PowerIndefiniteSumGenerator : public TranscendentalIndefiniteSumGenerator
{
public:
    explicit PowerIndefiniteSumGenerator(const SymScalar& base) : base(base) {}

    SymScalar Antidifference(const SymScalar& c, const SymScalar& b, const SymScalar& k) const override
    {
        return SymScalarDivide(pow(base, b) * pow(pow(base, c), k), pow(base, c) - SymScalar(1));
    }
    SymScalar Summand(const SymScalar& u) const override { return pow(base, u); }
    bool IsDegenerate(const ZRReal& c) const override
    {
        return IsUnusableDenominator(pow(base.Value(), c) - ZRReal(1.0));
    }

private:
    SymScalar base;
};

// The coefficients of the trigonometric antidifferences.
namespace
{
// (cos(c)·sin(b) − cos(b)·sin(c) + sin(b)) / sin(c).
SymScalar TrigP(const SymScalar& c, const SymScalar& b)
{
    return SymScalarDivide(cos(c) * sin(b) - cos(b) * sin(c) + sin(b), sin(c));
}

// (cos(c)·sin(b) − sin(b) − cos(b)·sin(c)) / (cos(c) − 1).
SymScalar TrigQ(const SymScalar& c, const SymScalar& b)
{
    return SymScalarDivide(cos(c) * sin(b) - sin(b) - cos(b) * sin(c), cos(c) - SymScalar(1));
}

// sin(c) = 0 takes cos(c) = 1 with it.
bool IsTrigDegenerate(const ZRReal& c)
{
    return IsUnusableDenominator(sin(c));
}

// 2·sinh(2·c) − 4·sinh(c), the denominator of the hyperbolic rules.
SymScalar HyperbolicD(const SymScalar& c)
{
    return SymScalar(2) * sinh(SymScalar(2) * c) - SymScalar(4) * sinh(c);
}

bool IsHyperbolicDegenerate(const ZRReal& c)
{
    return IsUnusableDenominator(ZRReal(2.0) * sinh(ZRReal(2.0) * c) - ZRReal(4.0) * sinh(c));
}
} // namespace

// cos(c·k + b): P · cos(c·k) / 2 + Q · sin(c·k) / 2.
class UnevaluatedSumRValue::CosIndefiniteSumGenerator : public TranscendentalIndefiniteSumGenerator
{
public:
    SymScalar Antidifference(const SymScalar& c, const SymScalar& b, const SymScalar& k) const override
    {
        return Half(TrigP(c, b) * cos(c * k)) + Half(TrigQ(c, b) * sin(c * k));
    }
    SymScalar Summand(const SymScalar& u) const override { return cos(u); }
    bool IsDegenerate(const ZRReal& c) const override { return IsTrigDegenerate(c); }
};

// sin(c·k + b): R · cos(c·k) / 2 + P · sin(c·k) / 2 with R = −Q.
class UnevaluatedSumRValue::SinIndefiniteSumGenerator : public TranscendentalIndefiniteSumGenerator
{
public:
    SymScalar Antidifference(const SymScalar& c, const SymScalar& b, const SymScalar& k) const override
    {
        return Half(-TrigQ(c, b) * cos(c * k)) + Half(TrigP(c, b) * sin(c * k));
    }
    SymScalar Summand(const SymScalar& u) const override { return sin(u); }
    bool IsDegenerate(const ZRReal& c) const override { return IsTrigDegenerate(c); }
};

// cosh(c·k + b), from the sinh of four shifted arguments.
class UnevaluatedSumRValue::CoshIndefiniteSumGenerator : public TranscendentalIndefiniteSumGenerator
{
public:
    SymScalar Antidifference(const SymScalar& c, const SymScalar& b, const SymScalar& k) const override
    {
        const SymScalar numerator = -sinh(c * k + b) + sinh(-SymScalar(2) * c + c * k + b) +
                                    sinh(c * k + c + b) - sinh(c * k - c + b);
        return SymScalarDivide(numerator, HyperbolicD(c));
    }
    SymScalar Summand(const SymScalar& u) const override { return cosh(u); }
    bool IsDegenerate(const ZRReal& c) const override { return IsHyperbolicDegenerate(c); }
};

// sinh(c·k + b), from the cosh of four shifted arguments.
class UnevaluatedSumRValue::SinhIndefiniteSumGenerator : public TranscendentalIndefiniteSumGenerator
{
public:
    SymScalar Antidifference(const SymScalar& c, const SymScalar& b, const SymScalar& k) const override
    {
        const SymScalar numerator = cosh(-SymScalar(2) * c + c * k + b) - cosh(c * k + b) -
                                    cosh(c * k - c + b) + cosh(c * k + c + b);
        return SymScalarDivide(numerator, HyperbolicD(c));
    }
    SymScalar Summand(const SymScalar& u) const override { return sinh(u); }
    bool IsDegenerate(const ZRReal& c) const override { return IsHyperbolicDegenerate(c); }
};

// The node.

UnevaluatedSumRValue::UnevaluatedSumRValue(const SymScalar& summand, const SymScalar& index,
                                           const SymScalar& lower, const SymScalar& upper)
    : QuaternaryRValue(summand, index, lower, upper)
{
}

void UnevaluatedSumRValue::AppendText(std::wstring& text, int digits) const
{
    text += L"sum(";
    AppendJoined(text, operands[0], L",", operands[1], digits);
    text += L'=';
    AppendJoined(text, operands[2], L",", operands[3], digits);
    text += L')';
}

SymScalar UnevaluatedSumRValue::Differentiate(const SymScalar& variable)
{
    if (IsIndependent())
        return ReturnZeroScalar();
    return SymScalar(Rebuild(OperandDerivative(0, variable), operands[1], operands[2], operands[3]));
}

SymScalar UnevaluatedSumRValue::ExpandOnce()
{
    return ExpandOverTerms();
}

bool UnevaluatedSumRValue::NeedsExpansion() const
{
    return operands[0].Node()->TypeCode() == SumTypeCode;
}

bool UnevaluatedSumRValue::IsExpanded() const
{
    const RValue& summand = *operands[0].Node();
    switch (summand.TypeCode())
    {
    case SumTypeCode:
        return false;
    case ProductTypeCode:
    case PowerTypeCode:
        return !summand.NeedsExpansion();
    default:
        return true;
    }
}

RValue* UnevaluatedSumRValue::Rebuild(const SymScalar& summand, const SymScalar& index, const SymScalar& lower,
                                      const SymScalar& upper) const
{
    return new UnevaluatedSumRValue(summand, index, lower, upper);
}

ZRReal UnevaluatedSumRValue::Combine(const ZRReal&, const ZRReal&, const ZRReal& lower,
                                     const ZRReal& upper) const
{
    const ZRReal end = upper + ZRReal(1e-12);
    if (lower.IsIndeterminate() || upper.IsIndeterminate() || !(lower <= end))
        return ZRReal(0.0);
    // A range without end, or too long to add up, has no value to show.
    if (!lower.IsFinite() || !upper.IsFinite() || (end - lower).Value() >= MaxNumericTerms)
        return ZRReal(ZRReal::Indeterminate);
    ZRReal total(0.0);
    for (ZRReal counter = lower; counter <= end; counter = counter + ZRReal(1.0))
        total = total + operands[0].Node()->EvaluateSubstituted(operands[1], counter);
    return total;
}

std::wstring UnevaluatedSumRValue::OperatorName() const
{
    return L"sum";
}

// Closed forms.

SymScalar UnevaluatedSumRValue::ClosedForm() const
{
    int count = 0;
    if (IsShortRange(count))
        return ExpandTerms(count);
    const SymScalar& summand = operands[0];
    const SymScalar& index = operands[1];
    if (!summand.Contains(index, true))
        return ApplyBounds(summand * index);
    switch (summand.Node()->TypeCode())
    {
    case SumTypeCode:
        return ExpandOverTerms();
    case ProductTypeCode:
        return ClosedFormOfProduct();
    case PowerTypeCode:
        return ClosedFormOfPower();
    case ExpTypeCode:
        return ClosedFormWithGenerator(ExpIndefiniteSumGenerator());
    case SinTypeCode:
        return ClosedFormWithGenerator(SinIndefiniteSumGenerator());
    case CosTypeCode:
        return ClosedFormWithGenerator(CosIndefiniteSumGenerator());
    case SinhTypeCode:
        return ClosedFormWithGenerator(SinhIndefiniteSumGenerator());
    case CoshTypeCode:
        return ClosedFormWithGenerator(CoshIndefiniteSumGenerator());
    default:
        break;
    }
    if (AreCanonicallyEqual(summand, index))
        return ApplyBounds(Half(pow(index, SymScalar(2))) - Half(index));
    return Self();
}

bool UnevaluatedSumRValue::IsShortRange(int& count) const
{
    SymScalar span = operands[3] - operands[2];
    span.ResolveNode();
    span = span.Node()->Perform();
    int n = 0;
    if (!IsSmallIntegerNode(span, n) || n >= 15)
        return false;
    count = n < 0 ? 0 : n + 1;
    return true;
}

SymScalar UnevaluatedSumRValue::ExpandTerms(int count) const
{
    SymScalar total;
    SymScalar running = operands[2];
    for (int term = 0; term < count; ++term)
    {
        total = total + operands[0].Substitute(operands[1], running, 1);
        running = (running + SymScalar(1)).Node()->PerformOwn();
    }
    return total.Node()->Perform();
}

SymScalar UnevaluatedSumRValue::ApplyBounds(const SymScalar& antidifference) const
{
    const SymScalar atLower = antidifference.Substitute(operands[1], operands[2], 1);
    const SymScalar atUpper = antidifference.Substitute(operands[1], operands[3] + SymScalar(1), 1);
    return (atUpper - atLower).Node()->Perform();
}

SymScalar UnevaluatedSumRValue::ClosedFormOf(const SymScalar& summand) const
{
    const SymScalar sum(Rebuild(summand, operands[1], operands[2], operands[3]));
    return static_cast<const UnevaluatedSumRValue&>(*sum.Node()).ClosedForm();
}

SymScalar UnevaluatedSumRValue::ExpandOverTerms() const
{
    if (operands[0].Node()->TypeCode() != SumTypeCode)
        return Self();
    SymScalar total;
    static_cast<const NaryRValue&>(*operands[0].Node()).OperandList().ForEach(
        [&](const SymScalar& term) { total = total + ClosedFormOf(term); });
    return total.Node()->PerformOwn();
}

SymScalar UnevaluatedSumRValue::ClosedFormOfProduct() const
{
    SymScalar dependent(1);
    SymScalar independent(1);
    static_cast<const NaryRValue&>(*operands[0].Node()).OperandList().ForEach(
        [&](const SymScalar& factor)
        {
            if (factor.Contains(operands[1], true))
                dependent = dependent * factor;
            else
                independent = independent * factor;
        });
    if (independent.Node()->IsOne())
        return Self();
    return (independent * ClosedFormOf(dependent)).Node()->PerformOwn();
}

SymScalar UnevaluatedSumRValue::ClosedFormOfPower() const
{
    const SymScalar base = operands[0].Node()->Operand1();
    const SymScalar exponent = operands[0].Node()->Operand2();
    int n = 0;
    if (IsSmallIntegerNode(exponent, n) && n >= 1 && n <= 255 && AreCanonicallyEqual(base, operands[1]))
        return PowerSumOfIndex(n);
    if (exponent.IsLinearIn(operands[1]) && !base.Contains(operands[1], true))
        return ClosedFormWithGenerator(PowerIndefiniteSumGenerator(base));
    return Self();
}

SymScalar UnevaluatedSumRValue::PowerSumOfIndex(int n) const
{
    return ApplyBounds(PowerSumAntidifference(n, operands[1]));
}

SymScalar UnevaluatedSumRValue::ClosedFormWithGenerator(const TranscendentalIndefiniteSumGenerator& generator) const
{
    const RValue& summand = *operands[0].Node();
    const SymScalar& k = operands[1];
    const SymScalar u = summand.TypeCode() == PowerTypeCode ? summand.Operand2() : summand.Operand1();
    if (!u.IsLinearIn(k))
        return Self();
    // u is c·k + b: its values at k = 0 and k = 1 give both coefficients.
    const SymScalar b = u.Substitute(k, SymScalar(0), 1).Node()->Perform();
    const SymScalar c = (u.Substitute(k, SymScalar(1), 1) - b).Node()->Perform();
    if (c.Node()->IsZero())
        return ApplyBounds(generator.Summand(b) * k);
    // A vanishing denominator would turn the closed form into a division by
    // zero: the sum stays pending instead.
    if (generator.IsDegenerate(c.Value()))
        return Self();
    return ApplyBounds(generator.Antidifference(c, b, k));
}

SymScalar PowerSumAntidifference(int n, const SymScalar& k)
{
    const int m = n + 1;
    return SymScalarDivide(BernoulliPolynomial(m, k), SymScalar(m)).Node()->ExpandOnce();
}

SymScalar BernoulliPolynomial(int m, const SymScalar& k)
{
    SymScalar total;
    for (int i = 0; i <= m; ++i)
    {
        for (int j = 0; j <= i; ++j)
        {
            const SymScalar binomial(new RVInteger(BigInteger(i).Binomial(j)));
            const SymScalar sign(j % 2 == 0 ? 1 : -1);
            total = total + SymScalarDivide((binomial * sign) * pow(k + SymScalar(j), SymScalar(m)),
                                            SymScalar(i + 1));
        }
    }
    return total;
}

// The rewriter.

bool EvaluateSumsMorpher::Applies(const SymScalar& x) const
{
    return x.Node() && x.Node()->TypeCode() == UnevaluatedSumTypeCode;
}

SymScalar EvaluateSumsMorpher::Morph(const SymScalar& x) const
{
    if (!Applies(x))
        return x;
    SymScalar expanded = x;
    expanded.ResolveNode();
    ExpandFunctional expand;
    expand.Walk(expanded);
    const SymScalar result = expanded.Node()->Perform();
    return result.ContainsType(UnevaluatedSumTypeCode) ? x : result;
}

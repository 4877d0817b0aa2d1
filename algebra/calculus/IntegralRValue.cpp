#include "algebra/calculus/IntegralRValue.h"

#include "algebra/base/ZRFile.h"
#include "algebra/calculus/IntegrandSampler.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/calculus/Summation.h"
#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/print/PlainSyntax.h"
#include "algebra/simplify/RewritingFunctionals.h"

namespace
{
// Intervals of Simpson's rule for the two kinds of integral.
constexpr int kDefiniteIntervals = 40;
constexpr int kIndefiniteIntervals = 100;

// The composite Simpson rule over an even number of intervals: f0 + 4f1 +
// 2f2 + ... + 4f(n-1) + fn, times h/3.
ZRReal SimpsonRule(const SymScalar& integrand, const SymScalar& variable, const ZRReal& from, const ZRReal& to,
                   int intervals)
{
    IntegrandSampler f(integrand, variable);
    const ZRReal h = (to - from) * ZRReal(1.0 / intervals);
    ZRReal sum = f.At(from) + f.At(to);
    for (int i = 1; i < intervals; ++i)
        sum += f.At(from + h * ZRReal(i)) * ZRReal(i % 2 == 1 ? 4 : 2);
    return sum * h * ZRReal(1.0 / 3.0);
}

bool IsSinOrCos(const SymScalar& x)
{
    return HasType(x, SinTypeCode) || HasType(x, CosTypeCode);
}

// The node's expansion hooks over its integrand: a sum integrand needs
// expansion; a product or power one is expanded when it needs none itself.
bool IntegrandIsExpanded(const SymScalar& integrand)
{
    if (HasType(integrand, SumTypeCode))
        return false;
    if (HasType(integrand, ProductTypeCode) || HasType(integrand, PowerTypeCode))
        return !integrand.Node()->NeedsExpansion();
    return true;
}

// The handle's node walked on a private copy and performed.
template <typename Walker> SymScalar WalkedAndPerformed(const SymScalar& x)
{
    SymScalar copy = x;
    copy.ResolveNode();
    Walker walker;
    walker.Walk(copy);
    return copy.Node()->Perform();
}

// The integrand with its products of sines and cosines, and of
// exponentials, combined, so that the rules meet sums of simpler terms.
SymScalar CombinedIntegrand(const SymScalar& integrand)
{
    const SymScalar trigCombined = WalkedAndPerformed<RecursiveTrigCombineFunctional>(integrand);
    if (!trigCombined.ContainsType(ExpTypeCode))
        return trigCombined;
    return WalkedAndPerformed<RecursiveExpCombineFunctional>(trigCombined);
}
} // namespace

// Indefinite integrals.

IndefiniteIntegralRValue::IndefiniteIntegralRValue(const SymScalar& integrand, const SymScalar& variable)
    : BinaryRValue(integrand, variable)
{
}

SymScalar IndefiniteIntegralRValue::Integrate(int depth) const
{
    if (depth > MaxDepth)
        return Self();
    const SymScalar& f = operands[0];
    const SymScalar& x = operands[1];
    if (!f.Contains(x, true))
        return f * x;
    const SymScalar u = f.Node()->Operand1();
    switch (f.Node()->TypeCode())
    {
    case SumTypeCode:
        return IntegrateSum(depth);
    case ProductTypeCode:
        return IntegrateProduct(depth);
    case PowerTypeCode:
        return IntegratePower();
    case LogTypeCode:
        return ApplyGenerator(LogIndefiniteIntegralGenerator(), u);
    case ExpTypeCode:
        return ApplyGenerator(ExpIndefiniteIntegralGenerator(), u);
    case SinTypeCode:
        return ApplyGenerator(SinIndefiniteIntegralGenerator(), u);
    case CosTypeCode:
        return ApplyGenerator(CosIndefiniteIntegralGenerator(), u);
    case TanTypeCode:
        return ApplyGenerator(TanIndefiniteIntegralGenerator(), u);
    case SinhTypeCode:
        return ApplyGenerator(SinhIndefiniteIntegralGenerator(), u);
    case CoshTypeCode:
        return ApplyGenerator(CoshIndefiniteIntegralGenerator(), u);
    case ASinTypeCode:
        return ApplyGenerator(AsinIndefiniteIntegralGenerator(), u);
    case ACosTypeCode:
        return ApplyGenerator(AcosIndefiniteIntegralGenerator(), u);
    case ATanTypeCode:
        return ApplyGenerator(AtanIndefiniteIntegralGenerator(), u);
    case FunctionApplicationTypeCode:
        return IntegrateFunctionApplication();
    default:
        return AreCanonicallyEqual(f, x) ? SymScalarDivide(pow(x, SymScalar(2)), SymScalar(2)) : Self();
    }
}

SymScalar IndefiniteIntegralRValue::IntegrateOther(const SymScalar& integrand, int depth) const
{
    const SymScalar other(new IndefiniteIntegralRValue(integrand, operands[1]));
    return static_cast<const IndefiniteIntegralRValue&>(*other.Node()).Integrate(depth);
}

SymScalar IndefiniteIntegralRValue::IntegrateSum(int depth) const
{
    SymScalar total(0);
    static_cast<const NaryRValue&>(*operands[0].Node())
        .OperandList()
        .ForEach([&](const SymScalar& term) { total += IntegrateOther(term, depth); });
    return total.Node()->PerformOwn();
}

SymScalar IndefiniteIntegralRValue::IntegrateProduct(int depth) const
{
    const SymScalar& x = operands[1];
    SymScalar dependent(1);
    SymScalar constant(1);
    static_cast<const NaryRValue&>(*operands[0].Node())
        .OperandList()
        .ForEach([&](const SymScalar& factor) { (factor.Contains(x, true) ? dependent : constant) *= factor; });
    if (constant.IsOne())
    {
        SymScalar result;
        return IntegrateSpecialProduct(depth, result) ? result : Self();
    }
    return (constant * IntegrateOther(dependent, depth)).Node()->PerformOwn();
}

SymScalar IndefiniteIntegralRValue::IntegratePower() const
{
    const SymScalar& x = operands[1];
    const SymScalar base = operands[0].Node()->Operand1();
    const SymScalar exponent = operands[0].Node()->Operand2();
    if (!exponent.Contains(x, true))
        return ApplyGenerator(PowerIndefiniteIntegralGenerator(exponent), base);
    if (base.Contains(x, true))
        return Self();
    return ApplyGenerator(ExponentIndefiniteIntegralGenerator(base), exponent);
}

SymScalar IndefiniteIntegralRValue::IntegrateFunctionApplication() const
{
    const auto& application = static_cast<const FunctionApplication&>(*operands[0].Node());
    const SymFunction& function = application.Function();
    if (!function.Get() || function->Kind() != SymFunction::DerivativeFunctionKind ||
        !AreCanonicallyEqual(application.Operand1(), operands[1]))
        return Self();
    const SymFunction& differentiated = static_cast<const SymDerivativeFunction&>(*function.Get()).Function();
    return ApplyGenerator(DerivativeFunctionIntegralGenerator(differentiated), application.Operand1());
}

SymScalar IndefiniteIntegralRValue::ApplyGenerator(const IndefiniteIntegralGenerator& rule,
                                                   const SymScalar& u) const
{
    const SymScalar& x = operands[1];
    if (u.IsLinearIn(x))
    {
        const std::array<SymScalar, 3> coefficients = Coefficients(u, x);
        if (coefficients[1].IsZero())
            return rule.Integrand(coefficients[0]) * x;
        return SymScalarDivide(rule.Antiderivative(u), coefficients[1]);
    }
    SymScalar result;
    if (rule.IntegrateNonLinear(u, x, result))
        return result;
    return Self();
}

bool IndefiniteIntegralRValue::IntegrateSpecialProduct(int depth, SymScalar& result) const
{
    const RValue& product = *operands[0].Node();
    if (product.OperandCount() != 2)
        return false;
    const SymScalar& x = operands[1];
    const SymScalar p1 = product.Operand1();
    const SymScalar p2 = product.Operand2();
    if (p2.Node()->IsPowerOf(x))
    {
        if (AreCanonicallyEqual(p2, x) && HasType(p1, PowerTypeCode) && IntegrateXTimesQuadraticRoot(p1, result))
            return true;
        return IntegrateByParts(p2, p1, depth, result);
    }
    if (!p1.Node()->IsPowerOf(x))
    {
        if (HasType(p1, ExpTypeCode) && IsSinOrCos(p2))
            return IntegrateExpTrig(p1, p2, result);
        if (HasType(p2, ExpTypeCode) && IsSinOrCos(p1))
            return IntegrateExpTrig(p2, p1, result);
        return false;
    }
    if (AreCanonicallyEqual(p1, x) && HasType(p2, PowerTypeCode) && IntegrateXTimesQuadraticRoot(p2, result))
        return true;
    return IntegrateByParts(p1, p2, depth, result);
}

bool IndefiniteIntegralRValue::IntegrateXTimesQuadraticRoot(const SymScalar& p, SymScalar& result) const
{
    const SymScalar& x = operands[1];
    const SymScalar base = p.Node()->Operand1();
    const RValue& exponent = *p.Node()->Operand2().Node();
    const bool half = exponent.IsOneHalf();
    if ((!half && !exponent.IsMinusOneHalf()) || !base.HasDegreeIn(x, 2))
        return false;
    const std::array<SymScalar, 3> coefficients = Coefficients(base, x);
    const PowerHalfOrMinusHalfQuadraticIntegralGenerator rule(coefficients[2], coefficients[1], coefficients[0],
                                                              half ? 0 : 1);
    bool success = false;
    result = rule.IntegrateXTimesF(x, success);
    return success;
}

bool IndefiniteIntegralRValue::IntegrateByParts(const SymScalar& u, const SymScalar& vPrime, int depth,
                                                SymScalar& result) const
{
    const SymScalar& x = operands[1];
    const SymScalar du = u.Derivative(x);
    const SymScalar v = IntegrateOther(vPrime, depth + 1);
    const SymScalar w = (du * v).Node()->Perform();
    const SymScalar integralOfW = IntegrateOther(w, depth + 1);
    result = (u * v - integralOfW).Node()->Perform();
    return !result.ContainsType(IndefiniteIntegralTypeCode);
}

bool IndefiniteIntegralRValue::IntegrateExpTrig(const SymScalar& exponential, const SymScalar& trig,
                                                SymScalar& result) const
{
    const SymScalar& x = operands[1];
    const SymScalar u = exponential.Node()->Operand1();
    const SymScalar v = trig.Node()->Operand1();
    if (!u.IsLinearIn(x) || !v.IsLinearIn(x))
        return false;
    const SymScalar p = Coefficients(u, x)[1];
    const SymScalar q = Coefficients(v, x)[1];
    const SymScalar s = pow(p, SymScalar(2)) + pow(q, SymScalar(2));
    const SymScalar qPart = SymScalarDivide(q, s) * exponential;
    const SymScalar pPart = SymScalarDivide(p, s) * exponential;
    if (HasType(trig, SinTypeCode))
        result = qPart * -cos(v) + pPart * sin(v);
    else
        result = qPart * sin(v) + pPart * cos(v);
    return true;
}

void IndefiniteIntegralRValue::AppendText(std::wstring& text, int digits) const
{
    AppendCall(text, L"integrate", {&operands[0], &operands[1]}, digits);
}

SymScalar IndefiniteIntegralRValue::Differentiate(const SymScalar& variable)
{
    if (AreCanonicallyEqual(variable, operands[1]))
        return operands[0];
    if (IsIndependent())
        return SymScalar(0);
    const SymScalar inner = OperandDerivative(0, variable);
    if (inner.IsZero())
        return inner;
    return SymScalar(new IndefiniteIntegralRValue(inner, operands[1]));
}

SymScalar IndefiniteIntegralRValue::ExpandOnce()
{
    return HasType(operands[0], SumTypeCode) ? IntegrateSum(0) : Self();
}

bool IndefiniteIntegralRValue::NeedsExpansion() const
{
    return HasType(operands[0], SumTypeCode);
}

bool IndefiniteIntegralRValue::IsExpanded() const
{
    return IntegrandIsExpanded(operands[0]);
}

ZRReal IndefiniteIntegralRValue::EvaluateSubstituted(const SymScalar& variable, const ZRReal& value)
{
    const SymScalar& own = operands[1];
    return SimpsonRule(WithValuePutIn(operands[0], own, variable, value), own, ZRReal(0),
                       own.Node()->EvaluateSubstituted(variable, value), kIndefiniteIntervals);
}

RValue* IndefiniteIntegralRValue::Rebuild(const SymScalar& integrand, const SymScalar& variable) const
{
    return new IndefiniteIntegralRValue(integrand, variable);
}

ZRReal IndefiniteIntegralRValue::Combine(const ZRReal&, const ZRReal& variable) const
{
    return SimpsonRule(operands[0], operands[1], ZRReal(0), variable, kIndefiniteIntervals);
}

std::wstring IndefiniteIntegralRValue::OperatorName() const
{
    return L"int";
}

// Definite integrals.

IntegralRValue::IntegralRValue() : numericStamp(EvaluationCounter.load() - 1) {}

IntegralRValue::IntegralRValue(const SymScalar& integrand, const SymScalar& variable, const SymScalar& lower,
                               const SymScalar& upper)
    : QuaternaryRValue(integrand, variable, lower, upper), numericStamp(EvaluationCounter.load() - 1)
{
}

SymScalar IntegralRValue::Integrate() const
{
    const SymScalar& x = operands[1];
    const SymScalar indefinite(new IndefiniteIntegralRValue(operands[0], x));
    const SymScalar antiderivative = static_cast<const IndefiniteIntegralRValue&>(*indefinite.Node()).Integrate(0);
    if (antiderivative.ContainsType(IndefiniteIntegralTypeCode))
        return Self();
    const SymScalar atUpper = antiderivative.Substitute(x, operands[3], 1);
    const SymScalar atLower = antiderivative.Substitute(x, operands[2], 1);
    return (atUpper - atLower).Node()->Perform();
}

void IntegralRValue::Write(ZRWriteFile& file)
{
    QuaternaryRValue::Write(file);
    WriteZRReal(file, numericValue);
}

void IntegralRValue::Read(ZRReadFile& file)
{
    QuaternaryRValue::Read(file);
    numericValue = ReadZRReal(file);
}

void IntegralRValue::AppendText(std::wstring& text, int digits) const
{
    AppendCall(text, L"integrate", {&operands[0], &operands[1], &operands[2], &operands[3]}, digits);
}

SymScalar IntegralRValue::Differentiate(const SymScalar& variable)
{
    if (IsIndependent())
        return SymScalar(0);
    const SymScalar& x = operands[1];
    const SymScalar& lower = operands[2];
    const SymScalar& upper = operands[3];
    // The variable of integration is bound inside the integrand; any other
    // variable the integrand depends on is differentiated under the sign.
    // That part comes first: the substitutions below recompute dependence
    // states for the variable of integration.
    SymScalar underTheSign(0);
    if (!AreCanonicallyEqual(variable, x))
    {
        const SymScalar inner = OperandDerivative(0, variable);
        if (!inner.IsZero())
            underTheSign = SymScalar(new IntegralRValue(inner, x, lower, upper));
    }
    const auto integrandAt = [&](const SymScalar& limit)
    {
        SymScalar integrand = operands[0];
        integrand.ResolveNode();
        return integrand.Substitute(x, limit, 1);
    };
    return upper.Derivative(variable) * integrandAt(upper) - lower.Derivative(variable) * integrandAt(lower) +
           underTheSign;
}

SymScalar IntegralRValue::ExpandOnce()
{
    if (!HasType(operands[0], SumTypeCode))
        return Self();
    SymScalar total(0);
    static_cast<const NaryRValue&>(*operands[0].Node())
        .OperandList()
        .ForEach([&](const SymScalar& term)
                 { total += SymScalar(new IntegralRValue(term, operands[1], operands[2], operands[3])); });
    return total.Node()->PerformOwn();
}

bool IntegralRValue::NeedsExpansion() const
{
    return HasType(operands[0], SumTypeCode);
}

bool IntegralRValue::IsExpanded() const
{
    return IntegrandIsExpanded(operands[0]);
}

ZRReal IntegralRValue::EvaluateSubstituted(const SymScalar& variable, const ZRReal& value)
{
    const SymScalar& x = operands[1];
    return SimpsonRule(WithValuePutIn(operands[0], x, variable, value), x,
                       operands[2].Node()->EvaluateSubstituted(variable, value),
                       operands[3].Node()->EvaluateSubstituted(variable, value), kDefiniteIntervals);
}

RValue* IntegralRValue::Rebuild(const SymScalar& integrand, const SymScalar& variable, const SymScalar& lower,
                                const SymScalar& upper) const
{
    return new IntegralRValue(integrand, variable, lower, upper);
}

ZRReal IntegralRValue::Combine(const ZRReal&, const ZRReal&, const ZRReal& lower, const ZRReal& upper) const
{
    if (numericStamp == EvaluationCounter.load())
        return numericValue;
    numericValue = SimpsonRule(operands[0], operands[1], lower, upper, kDefiniteIntervals);
    // Sampling starts passes of its own; the value holds until a caller
    // starts the next one.
    numericStamp = EvaluationCounter.load();
    return numericValue;
}

std::wstring IntegralRValue::OperatorName() const
{
    return L"int";
}

// Carrying integrals out.

SymScalar DoIntegralMorpher::Morph(const SymScalar& x) const
{
    SymScalar copy = x;
    if (!Applies(x))
        return copy;
    copy.ResolveNode();
    // A pending sum is carried out here too, by its closed form.
    if (HasType(copy, UnevaluatedSumTypeCode))
        return static_cast<const UnevaluatedSumRValue&>(*copy.Node()).ClosedForm();
    const RValue& node = *copy.Node();
    const SymScalar integrand = CombinedIntegrand(node.Operand1());
    if (node.TypeCode() == IntegralTypeCode)
    {
        const SymScalar definite(new IntegralRValue(integrand, node.Operand2(), node.Operand3(), node.Operand4()));
        return static_cast<const IntegralRValue&>(*definite.Node()).Integrate();
    }
    const SymScalar indefinite(new IndefiniteIntegralRValue(integrand, node.Operand2()));
    return static_cast<const IndefiniteIntegralRValue&>(*indefinite.Node()).Integrate(0);
}

bool DoIntegralMorpher::Applies(const SymScalar& x) const
{
    return HasType(x, IntegralTypeCode) || HasType(x, IndefiniteIntegralTypeCode) ||
           HasType(x, UnevaluatedSumTypeCode);
}

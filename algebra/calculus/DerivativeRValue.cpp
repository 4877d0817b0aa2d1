#include "algebra/calculus/DerivativeRValue.h"

#include "algebra/calculus/IntegrandSampler.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/nodes/BinaryNodes.h"
#include "algebra/nodes/Relations.h"
#include "algebra/poly/PolynomialKernel.h"
#include "algebra/print/PlainSyntax.h"

#include <algorithm>
#include <cmath>

// Pending derivatives.

DerivativeRValue::NumericDifferentiator DerivativeRValue::differentiator = &DerivativeRValue::CentralDifference;

DerivativeRValue::DerivativeRValue(const SymScalar& expression, const SymScalar& variable)
    : BinaryRValue(expression, variable)
{
}

void DerivativeRValue::InstallNumericDifferentiator(NumericDifferentiator installed)
{
    differentiator = installed ? installed : &DerivativeRValue::CentralDifference;
}

ZRReal DerivativeRValue::CentralDifference(const SymScalar& expression, const SymScalar& variable,
                                           const ZRReal& at)
{
    if (!at.IsFinite())
        return ZRReal(ZRReal::Indeterminate);
    IntegrandSampler f(expression, variable);
    // A step relative to the point's size keeps the rounding error of the
    // difference small; the Richardson step removes the h^2 error term.
    const ZRReal h = ZRReal(1e-3 * std::max(1.0, std::fabs(at.Value())));
    const auto difference = [&](const ZRReal& step)
    { return (f.At(at + step) - f.At(at - step)) * (step * 2).Reciprocal(); };
    const ZRReal coarse = difference(h);
    const ZRReal fine = difference(h * 0.5);
    return (fine * 4 - coarse) * ZRReal(1.0 / 3.0);
}

SymScalar DerivativeRValue::CarryOut() const
{
    const SymScalar& expression = operands[0];
    const SymScalar& variable = operands[1];
    bool carriedOut = false;
    const SymScalar derivative = expression.Derivative(variable, carriedOut);
    if (carriedOut)
        return derivative;
    const RValue& node = *derivative.Node();
    const bool repeatsItself = (node.TypeCode() == DerivativeTypeCode) &&
                               AreCanonicallyEqual(node.Operand1(), expression) &&
                               AreCanonicallyEqual(node.Operand2(), variable);
    return repeatsItself ? derivative : derivative.Node()->Perform();
}

void DerivativeRValue::AppendText(std::wstring& text, int digits) const
{
    AppendCall(text, L"diff", {&operands[0], &operands[1]}, digits);
}

SymScalar DerivativeRValue::Differentiate(const SymScalar& variable)
{
    return Pending(OperandDerivative(0, variable), operands[1]);
}

SymScalar DerivativeRValue::PerformOwn()
{
    return CarryOut();
}

bool DerivativeRValue::PerformsAtOnce(SymScalar& performed)
{
    return PolynomialKernel::Derivative(operands[0], operands[1], performed);
}

ZRReal DerivativeRValue::EvaluateSubstituted(const SymScalar& variable, const ZRReal& value)
{
    const SymScalar& own = operands[1];
    return differentiator(WithValuePutIn(operands[0], own, variable, value), own,
                          own.Node()->EvaluateSubstituted(variable, value));
}

RValue* DerivativeRValue::Rebuild(const SymScalar& expression, const SymScalar& variable) const
{
    return new DerivativeRValue(expression, variable);
}

ZRReal DerivativeRValue::Combine(const ZRReal&, const ZRReal& variable) const
{
    return differentiator(operands[0], operands[1], variable);
}

std::wstring DerivativeRValue::OperatorName() const
{
    return L"diff";
}

SymScalar DerivativeRValue::Pending(const SymScalar& expression, const SymScalar& variable) const
{
    return SymScalar(new DerivativeRValue(expression, variable));
}

// Delayed derivatives.

DelayedEvaluationDerivativeRValue::DelayedEvaluationDerivativeRValue(const SymScalar& expression,
                                                                     const SymScalar& variable)
    : DerivativeRValue(expression, variable)
{
}

SymScalar DelayedEvaluationDerivativeRValue::Substitute(const SymScalar& variable, const SymScalar& replacement,
                                                        int)
{
    if (IsIndependent())
        return Self();
    const SymScalar point(new EqualRValue(variable, replacement, 0, 1));
    return SymScalar(new EvaluateAtRValue(Self(), point));
}

SymScalar DelayedEvaluationDerivativeRValue::PerformOwn()
{
    return Self();
}

RValue* DelayedEvaluationDerivativeRValue::Rebuild(const SymScalar& expression, const SymScalar& variable) const
{
    return new DelayedEvaluationDerivativeRValue(expression, variable);
}

SymScalar DelayedEvaluationDerivativeRValue::Pending(const SymScalar& expression, const SymScalar& variable) const
{
    return SymScalar(new DelayedEvaluationDerivativeRValue(expression, variable));
}

// Rewriters.

SymScalar DoDerivativeMorpher::Morph(const SymScalar& x) const
{
    SymScalar copy = x;
    if (!Applies(x))
        return copy;
    copy.ResolveNode();
    return static_cast<const DerivativeRValue&>(*copy.Node()).CarryOut();
}

bool DoDerivativeMorpher::Applies(const SymScalar& x) const
{
    return x.Node()->TypeCode() == DelayedEvaluationDerivativeTypeCode;
}

SymScalar DoEvaluateAtMorpher::Morph(const SymScalar& x) const
{
    SymScalar copy = x;
    if (!Applies(x))
        return copy;
    copy.ResolveNode();
    const SymScalar expression = copy.Node()->Operand1();
    const SymScalar point = copy.Node()->Operand2();
    return expression.Substitute(point.Node()->Operand1(), point.Node()->Operand2(), 1);
}

bool DoEvaluateAtMorpher::Applies(const SymScalar& x) const
{
    return x.Node()->TypeCode() == EvaluateAtTypeCode;
}

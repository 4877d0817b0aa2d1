// Content MathML of every node kind (RValue::PrintMathMLContent) and the
// scalar's list form with the definitions of intermediate variables.
//
// Every text written is well-formed XML: names and other texts are escaped,
// numbers stand bare inside "cn" (no brackets of the plain syntax), and a node
// without an element name writes no nameless tag.

#include "algebra/calculus/AssumptionNodes.h"
#include "algebra/calculus/Implicitization.h"
#include "algebra/calculus/IntegralRValue.h"
#include "algebra/calculus/Solving.h"
#include "algebra/calculus/Summation.h"
#include "algebra/expr/ExpressionDocuments.h"
#include "algebra/nodes/BinaryNodes.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/PiecewiseRValue.h"
#include "algebra/nodes/PowerRValue.h"
#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/Relations.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/nodes/WrapperNodes.h"
#include "algebra/print/MathMLContentOptions.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarList.h"

#include <initializer_list>

namespace
{
std::wstring ContentOf(const SymScalar& operand, const MathMLContentOptions& options)
{
    return operand.Node()->PrintMathMLContent(options);
}

// apply(name: arguments).
std::wstring ApplyElement(const std::wstring& name, const std::wstring& arguments)
{
    return MathMLApply(XmlEmptyTag(name) + arguments);
}

// apply(name: the arguments' content texts in order).
std::wstring ApplyTo(const std::wstring& name, std::initializer_list<SymScalar> arguments,
                     const MathMLContentOptions& options)
{
    std::wstring texts;
    for (const SymScalar& argument : arguments)
        texts += ContentOf(argument, options);
    return ApplyElement(name, texts);
}

// apply(name: bvar(variable) limits body): an operator binding a variable,
// such as an integral or a sum.
std::wstring BoundVariableApply(const std::wstring& name, const SymScalar& body, const SymScalar& variable,
                                const std::wstring& limits, const MathMLContentOptions& options)
{
    return ApplyElement(name, XmlEnclose(L"bvar", ContentOf(variable, options)) + limits +
                                  ContentOf(body, options));
}

// The lowlimit and uplimit elements of a range.
std::wstring RangeLimits(const SymScalar& lower, const SymScalar& upper, const MathMLContentOptions& options)
{
    return XmlEnclose(L"lowlimit", ContentOf(lower, options)) +
           XmlEnclose(L"uplimit", ContentOf(upper, options));
}

// A number element of the type with the text inside.
std::wstring NumberElement(const std::wstring& type, const std::wstring& text)
{
    return L"<cn type = '" + type + L"'>" + text + L"</cn>";
}

// The content of a node built for printing only, such as the quotient a
// product or the square root a power is written as.
std::wstring ContentOfNew(RValue* node, const MathMLContentOptions& options)
{
    return ContentOf(SymScalar(node), options);
}

// The operator element of a function in an application: a named function
// gives its name in an "fn" element, a derivative function the derivative of
// its function's element; a function body has no name and no element.
std::wstring FunctionContentHead(const SymFunction& function)
{
    if (!function.Get())
        return std::wstring();
    switch (function->Kind())
    {
    case SymFunction::GenericFunctionKind:
        return XmlEnclose(L"fn", XmlEnclose(L"ci", function->Name().Representation().MathMLText()));
    case SymFunction::DerivativeFunctionKind:
        return ApplyElement(
            L"diff",
            FunctionContentHead(static_cast<const SymDerivativeFunction&>(*function.Get()).Function()));
    default:
        return std::wstring();
    }
}
} // namespace

// The arity families.

std::wstring UnaryRValue::PrintMathMLContent(const MathMLContentOptions& options) const
{
    const std::wstring name = MathMLName();
    const std::wstring operand = ContentOf(operands[0], options);
    return name.empty() ? operand : ApplyElement(name, operand);
}

std::wstring BinaryRValue::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return ApplyTo(OperatorName(), {operands[0], operands[1]}, options);
}

std::wstring TernaryRValue::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return ApplyTo(OperatorName(), {operands[0], operands[1], operands[2]}, options);
}

std::wstring NaryRValue::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return MathMLApply(XmlEmptyTag(OperatorName()) + JoinOperands(L"", L"", L"",
                                                                  [&options](const SymScalar& operand)
                                                                  { return ContentOf(operand, options); }));
}

// Numbers and variables.

std::wstring RVInteger::PrintMathMLContent(const MathMLContentOptions&) const
{
    return NumberElement(L"integer", value.ToDecimal());
}

std::wstring RVRational::PrintMathMLContent(const MathMLContentOptions&) const
{
    return NumberElement(L"rational",
                         value.Numerator().ToDecimal() + L"<sep/>" + value.Denominator().ToDecimal());
}

std::wstring RVReal::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return NumberElement(L"real", value.AsString(options.digits));
}

std::wstring RVPi::PrintMathMLContent(const MathMLContentOptions&) const
{
    return NumberElement(L"constant", L"&pi;");
}

std::wstring RVVariable::PrintMathMLContent(const MathMLContentOptions& options) const
{
    const std::wstring attribute =
        options.writeVariableValues ? L" variable-value = \"" + EscapeXmlText(Evaluate().AsString(15)) + L"\""
                                    : std::wstring();
    return L"<ci" + attribute + L">" + name.Representation().MathMLText() + L"</ci>";
}

// Sums, products, powers and roots.

std::wstring ProductRValue::PrintMathMLContent(const MathMLContentOptions& options) const
{
    SymScalar numerator;
    SymScalar denominator;
    Self().Node()->SplitFraction(numerator, denominator, 0);
    if (!denominator.Node()->IsOne())
        return ContentOfNew(new DivideRValue(numerator, denominator), options);
    return NaryRValue::PrintMathMLContent(options);
}

bool PowerRValue::ShownAsQuotient(SymScalar& quotient) const
{
    SymScalar magnitude;
    if (!operands[1].Node()->SplitNegative(magnitude))
        return false;
    const SymScalar& base = operands[0];
    const SymScalar denominator =
        magnitude.Node()->IsOne() ? base : SymScalar(new PowerRValue(base, magnitude));
    quotient = SymScalar(new DivideRValue(SymScalar(1), denominator));
    return true;
}

std::wstring PowerRValue::PrintMathMLContent(const MathMLContentOptions& options) const
{
    SymScalar quotient;
    if (ShownAsQuotient(quotient))
        return ContentOf(quotient, options);
    if (operands[1].Node()->IsOneHalf())
        return ContentOfNew(new SqrtRValue(operands[0]), options);
    return BinaryRValue::PrintMathMLContent(options);
}

std::wstring SqrtRValue::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return ApplyElement(L"root", ContentOf(operands[0], options));
}

std::wstring BinarySumRValue::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return ApplyTo(L"plus", {operands[0], operands[1]}, options);
}

std::wstring BinaryProductRValue::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return ApplyTo(L"times", {operands[0], operands[1]}, options);
}

// Functions.

std::wstring ATan2RValue::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return ApplyTo(L"arctan", {operands[0], operands[1]}, options);
}

std::wstring ExpandRValue::MathMLName() const
{
    return L"expand";
}

std::wstring SimplifyRValue::MathMLName() const
{
    return L"simplify";
}

std::wstring FunctionApplication::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return MathMLApply(FunctionContentHead(function) + ContentOf(operands[0], options));
}

std::wstring FunctionDefinition::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return ApplyTo(L"eq", {operands[0], operands[1]}, options);
}

// Piecewise values and conditionals.

std::wstring PieceRValue::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return XmlEnclose(OperatorName(), ContentOf(operands[0], options) + ContentOf(operands[1], options));
}

std::wstring OtherwiseRValue::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return XmlEnclose(MathMLName(), ContentOf(operands[0], options));
}

std::wstring PiecewiseRValue::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return JoinOperands(XmlOpenTag(OperatorName()), L"", XmlCloseTag(OperatorName()),
                        [&options](const SymScalar& piece) { return ContentOf(piece, options); });
}

std::wstring IfZeroRValue::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return operands[2].PrintMathMLContent(options);
}

std::wstring EitherOrRValue::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return SimplerAlternative().PrintMathMLContent(options);
}

// Calculus.

std::wstring IndefiniteIntegralRValue::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return BoundVariableApply(L"int", operands[0], operands[1], std::wstring(), options);
}

std::wstring IntegralRValue::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return BoundVariableApply(L"int", operands[0], operands[1],
                              RangeLimits(operands[2], operands[3], options), options);
}

std::wstring UnevaluatedSumRValue::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return BoundVariableApply(L"sum", operands[0], operands[1],
                              RangeLimits(operands[2], operands[3], options), options);
}

std::wstring SolveRValue::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return ApplyTo(L"Solve", {operands[0], operands[1]}, options);
}

std::wstring ImplicitizeRValue::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return ApplyTo(L"Implicitize", {operands[0], operands[1], operands[2]}, options);
}

// Assumptions.

std::wstring RVAssumption::PrintMathMLContent(const MathMLContentOptions& options) const
{
    return ApplyTo(InequalityRValue::KindElementName(InequalityKind(kind)), {operands[0], SymScalar(0)}, options);
}

std::wstring RVExpressionWithAssumptions::PrintMathMLContent(const MathMLContentOptions& options) const
{
    std::wstring list = ContentOf(operands[0], options);
    assumptions.ForEach([&](const SymScalar& assumption) { list += ContentOf(assumption, options); });
    return XmlEnclose(L"list", list);
}

// The scalar's list form.

std::wstring SymScalar::PrintMathMLList(const std::wstring& content,
                                        const MathMLContentOptions& options) const
{
    // A tree too high to search has printed as an error: nothing to define.
    if (Node()->IsTooHigh())
        return content;
    SymScalarList variables;
    CollectIntermediateVariables(variables);
    if (variables.Count() == 0)
        return content;
    std::wstring list = content;
    variables.ForEach(
        [&](const SymScalar& variable) {
            list += ApplyTo(L"eq", {variable.Node()->Operand1(), variable.Node()->Operand2()}, options);
        });
    return XmlEnclose(L"list", list);
}

// The formula layouts of the node kinds (RValue::BuildLayout) and the
// scalar's layout entries, built through the installed layout factory.
//
// There is no precedence analysis: brackets are added only by the fixed rules
// of each node kind (a negative sum after a minus sign, a sum among factors, a
// sum, product or power as a base, the arguments of a function, the body of a
// summation), while fractions, powers, roots, absolute values and integrals
// group by their shape.

#include "algebra/calculus/AssumptionNodes.h"
#include "algebra/calculus/Implicitization.h"
#include "algebra/calculus/IntegralRValue.h"
#include "algebra/calculus/Solving.h"
#include "algebra/calculus/Summation.h"
#include "algebra/nodes/BinaryNodes.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/LogicalRValue.h"
#include "algebra/nodes/PiecewiseRValue.h"
#include "algebra/nodes/PowerRValue.h"
#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/nodes/Relations.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/print/FormulaLayoutFactory.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/scalar/PrintLimit.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarList.h"

#include <initializer_list>

namespace
{
const FormulaLayoutFactory& Layouts()
{
    return FormulaLayoutFactory::Current();
}

// S(t): a new text leaf.
RefCountPtr TextLeaf(const std::wstring& text)
{
    return Layouts().NewMUIString(text);
}

// L(x): the layout of an operand's node with the same options.
RefCountPtr LayoutOf(const SymScalar& operand, const LayoutOptions& options)
{
    return operand.Node()->BuildLayout(options);
}

// row(p, q, ...): the pieces appended from left to right.
RefCountPtr Row(std::initializer_list<RefCountPtr> pieces)
{
    RefCountPtr row = TextLeaf(std::wstring());
    for (const RefCountPtr& piece : pieces)
        row = Layouts().MUIAppend(row, piece);
    return row;
}

// paren(p) when the condition holds, else p.
RefCountPtr ParenthesizedIf(bool condition, const RefCountPtr& layout)
{
    return condition ? Layouts().WrapInParentheses(layout) : layout;
}

// L(x), in brackets when x is a sum.
RefCountPtr LayoutBracketingSum(const SymScalar& operand, const LayoutOptions& options)
{
    return ParenthesizedIf(HasType(operand, SumTypeCode), LayoutOf(operand, options));
}

// a op b, each side laid out with the options.
RefCountPtr InfixRow(const SymScalar& a, const std::wstring& op, const SymScalar& b,
                     const LayoutOptions& options)
{
    return Row({LayoutOf(a, options), TextLeaf(op), LayoutOf(b, options)});
}

// name(a, b, ...): a named operation with its arguments in brackets.
RefCountPtr CallRow(const std::wstring& name, std::initializer_list<SymScalar> arguments,
                    const LayoutOptions& options)
{
    RefCountPtr list;
    for (const SymScalar& argument : arguments)
        list = list ? Row({list, TextLeaf(L","), LayoutOf(argument, options)}) : LayoutOf(argument, options);
    return Row({TextLeaf(name), Layouts().WrapInParentheses(list)});
}

// The integral sign with its limits and the integrand, followed by d and the
// variable of integration.
RefCountPtr IntegralRow(const RefCountPtr& upperLimit, const RefCountPtr& lowerLimit,
                        const SymScalar& integrand, const SymScalar& variable, const LayoutOptions& options)
{
    return Row({Layouts().NewMUIIntegration(upperLimit, lowerLimit, LayoutOf(integrand, options)),
                TextLeaf(L"d"), LayoutOf(variable, options)});
}

// The layout of a piecewise element's value as an otherwise piece shows it:
// the value through its scalar.
RefCountPtr OtherwiseValueLayout(const SymScalar& otherwise, const LayoutOptions& options)
{
    return otherwise.Node()->Operand1().BuildLayout(options);
}
} // namespace

// The elementary-function family and the other one-operand nodes.

RefCountPtr UnaryRValue::BuildLayout(const LayoutOptions& options) const
{
    return Row({TextLeaf(FunctionName()), Layouts().WrapInParentheses(LayoutOf(operands[0], options))});
}

RefCountPtr SqrtRValue::BuildLayout(const LayoutOptions& options) const
{
    return Layouts().NewMUISqrt(LayoutOf(operands[0], options));
}

RefCountPtr FabsRValue::BuildLayout(const LayoutOptions& options) const
{
    return Layouts().NewMUIAbs(LayoutOf(operands[0], options));
}

RefCountPtr ATan2RValue::BuildLayout(const LayoutOptions& options) const
{
    const RefCountPtr quotient =
        Layouts().NewMUIDivide(LayoutOf(operands[0], options), LayoutOf(operands[1], options));
    return Row({TextLeaf(L"arctan"), Layouts().WrapInParentheses(quotient)});
}

// Numbers and variables.

RefCountPtr RVInteger::BuildLayout(const LayoutOptions&) const
{
    return TextLeaf(value.ToDecimal());
}

RefCountPtr RVRational::BuildLayout(const LayoutOptions&) const
{
    return Layouts().NewMUIDivide(TextLeaf(value.Numerator().ToDecimal()),
                                  TextLeaf(value.Denominator().ToDecimal()));
}

RefCountPtr RVReal::BuildLayout(const LayoutOptions& options) const
{
    return TextLeaf(value.AsString(options.digits));
}

RefCountPtr RVVariable::BuildLayout(const LayoutOptions&) const
{
    return name.ToMUI();
}

RefCountPtr RVIntermediateVariable::BuildLayout(const LayoutOptions& options) const
{
    return LayoutOf(name, options);
}

RefCountPtr RVIntermediateVariable::BuildDefinitionLayout(const LayoutOptions& options) const
{
    return InfixRow(name, L"=", definition, options);
}

// Sums, products, quotients and powers.

RefCountPtr SumRValue::BuildLayout(const LayoutOptions& options) const
{
    if (operands.Count() == 0)
        return RValue::BuildLayout(options);
    RefCountPtr layout;
    bool first = true;
    operands.ForEach(
        [&](const SymScalar& term)
        {
            SymScalar magnitude;
            if (first)
                layout = LayoutOf(term, options);
            else if (term.Node()->SplitNegative(magnitude))
                layout = Row({layout, TextLeaf(L"-"), LayoutBracketingSum(magnitude, options)});
            else
                layout = Row({layout, TextLeaf(L"+"), LayoutOf(term, options)});
            first = false;
        });
    return layout;
}

RefCountPtr ProductRValue::BuildLayout(const LayoutOptions& options) const
{
    SymScalar numerator;
    SymScalar denominator;
    Self().Node()->SplitFraction(numerator, denominator, 0);
    if (!denominator.Node()->IsOne())
        return Layouts().NewMUIDivide(LayoutOf(numerator, options), LayoutOf(denominator, options));
    SymScalar magnitude;
    if (Self().Node()->SplitNegative(magnitude))
        return Row({TextLeaf(L"-"), LayoutBracketingSum(magnitude, options)});
    // Each factor goes in front of those before it, so that the numeric
    // coefficient, which the product keeps last, shows first.
    RefCountPtr layout;
    operands.ForEach(
        [&](const SymScalar& factor)
        {
            const RefCountPtr factorLayout = LayoutBracketingSum(factor, options);
            layout = layout ? Row({factorLayout, TextLeaf(L"\u00B7"), layout}) : factorLayout;
        });
    return layout ? layout : RValue::BuildLayout(options);
}

RefCountPtr DivideRValue::BuildLayout(const LayoutOptions& options) const
{
    return Layouts().NewMUIDivide(LayoutOf(operands[0], options), LayoutOf(operands[1], options));
}

RefCountPtr PowerRValue::BuildLayout(const LayoutOptions& options) const
{
    const SymScalar& base = operands[0];
    SymScalar quotient;
    if (ShownAsQuotient(quotient))
        return LayoutOf(quotient, options);
    if (operands[1].Node()->IsOneHalf())
        return Layouts().NewMUISqrt(LayoutOf(base, options));
    const int32_t baseType = base.Node()->TypeCode();
    const bool bracketBase =
        baseType == SumTypeCode || baseType == ProductTypeCode || baseType == PowerTypeCode;
    return Layouts().NewMUISuperscript(ParenthesizedIf(bracketBase, LayoutOf(base, options)),
                                       LayoutOf(operands[1], options));
}

// Relations, logic and definitions.

RefCountPtr EqualRValue::BuildLayout(const LayoutOptions& options) const
{
    return InfixRow(operands[0], L"=", operands[1], options);
}

RefCountPtr InequalityRValue::BuildLayout(const LayoutOptions& options) const
{
    return InfixRow(operands[0], OperatorText(), operands[1], options);
}

RefCountPtr LogicalAndRValue::BuildLayout(const LayoutOptions& options) const
{
    return InfixRow(operands[0], L" and ", operands[1], options);
}

RefCountPtr LogicalOrRValue::BuildLayout(const LayoutOptions& options) const
{
    return InfixRow(operands[0], L" or ", operands[1], options);
}

RefCountPtr LogicalNotRValue::BuildLayout(const LayoutOptions& options) const
{
    return Row({TextLeaf(L" not "), LayoutOf(operands[0], options)});
}

RefCountPtr FunctionDefinition::BuildLayout(const LayoutOptions& options) const
{
    return InfixRow(operands[0], L"=", operands[1], options);
}

RefCountPtr EitherOrRValue::BuildLayout(const LayoutOptions& options) const
{
    return LayoutOf(SimplerAlternative(), options);
}

RefCountPtr IfZeroRValue::BuildLayout(const LayoutOptions& options) const
{
    return operands[2].BuildLayout(options);
}

RefCountPtr PiecewiseRValue::BuildLayout(const LayoutOptions& options) const
{
    if (operands.Count() == 0)
        return TextLeaf(std::wstring());
    const RefCountPtr table = Layouts().NewMUIArray(operands.Count(), 2);
    int32_t row = 0;
    operands.ForEach(
        [&](const SymScalar& element)
        {
            const int32_t type = element.Node()->TypeCode();
            if (type == PieceTypeCode)
            {
                Layouts().SetMUIArrayCell(table, row, 0, LayoutOf(element.Node()->Operand1(), options));
                Layouts().SetMUIArrayCell(table, row++, 1, LayoutOf(element.Node()->Operand2(), options));
            }
            else if (type == OtherwiseTypeCode)
            {
                Layouts().SetMUIArrayCell(table, row, 0, OtherwiseValueLayout(element, options));
                Layouts().SetMUIArrayCell(table, row++, 1, TextLeaf(L"otherwise"));
            }
        });
    return Layouts().NewMUIPiecewise(table);
}

// Calculus.

RefCountPtr IndefiniteIntegralRValue::BuildLayout(const LayoutOptions& options) const
{
    return IntegralRow(LayoutOf(operands[1], options), TextLeaf(L"0"), operands[0], operands[1], options);
}

RefCountPtr IntegralRValue::BuildLayout(const LayoutOptions& options) const
{
    return IntegralRow(LayoutOf(operands[3], options), LayoutOf(operands[2], options), operands[0],
                       operands[1], options);
}

RefCountPtr UnevaluatedSumRValue::BuildLayout(const LayoutOptions& options) const
{
    return Layouts().NewMUISummation(LayoutOf(operands[3], options),
                                     InfixRow(operands[1], L"=", operands[2], options),
                                     Layouts().WrapInParentheses(LayoutOf(operands[0], options)));
}

RefCountPtr SolveRValue::BuildLayout(const LayoutOptions& options) const
{
    return CallRow(L"solve", {operands[0], operands[1]}, options);
}

RefCountPtr ImplicitizeRValue::BuildLayout(const LayoutOptions& options) const
{
    return CallRow(L"implicitize", {operands[0], operands[1], operands[2]}, options);
}

// Assumptions.

RefCountPtr RVAssumption::BuildLayout(const LayoutOptions& options) const
{
    const std::wstring relation = InequalityRValue::KindOperatorText(InequalityKind(kind));
    if (relation.empty())
        return TextLeaf(std::wstring());
    // A sum shows its negative terms on the right: x - y > 0 as x > y.
    SymScalar left = operands[0];
    SymScalar right(0);
    if (HasType(left, SumTypeCode))
        static_cast<SumRValue*>(operands[0].Node())->SplitBySign(left, right);
    return Row({TextLeaf(L" | "), LayoutOf(left, options), TextLeaf(relation), LayoutOf(right, options)});
}

RefCountPtr RVExpressionWithAssumptions::BuildLayout(const LayoutOptions& options) const
{
    if (assumptions.Count() == 0)
        return LayoutOf(operands[0], options);
    const RefCountPtr table = Layouts().NewMUIArray(assumptions.Count() + 1, 1);
    Layouts().SetMUIArrayCell(table, 0, 0, LayoutOf(operands[0], options));
    int32_t row = 1;
    assumptions.ForEach([&](const SymScalar& assumption)
                        { Layouts().SetMUIArrayCell(table, row++, 0, LayoutOf(assumption, options)); });
    return table;
}

// The scalar's layout entries.

RefCountPtr SymScalar::BuildLayout(const LayoutOptions& options) const
{
    const PrintScope scope;
    if (Node()->IsTooHigh() || scope.Refuses(*this))
        return RValue::HeightLimitError().BuildLayout(options);
    const SymScalar shown = options.degrees ? RadianTrigsToDegreeTrigs() : *this;
    return options.showDefinitions ? shown.BuildLayoutWithDefinitions(options) : LayoutOf(shown, options);
}

RefCountPtr SymScalar::BuildLayoutWithDefinitions(const LayoutOptions& options) const
{
    SymScalarList variables;
    CollectIntermediateVariables(variables);
    return variables.BuildDefinitionsBelow(LayoutOf(*this, options), options);
}

RefCountPtr SymScalarList::BuildLayout(const LayoutOptions& options) const
{
    if (Count() == 0)
        return TextLeaf(std::wstring());
    const RefCountPtr table = Layouts().NewMUIArray(Count(), 1);
    int32_t row = 0;
    ForEach(
        [&](const SymScalar& element)
        {
            const auto* variable = dynamic_cast<const RVIntermediateVariable*>(element.Node());
            Layouts().SetMUIArrayCell(table, row++, 0,
                                      variable ? variable->BuildDefinitionLayout(options)
                                               : LayoutOf(element, options));
        });
    return table;
}

RefCountPtr SymScalarList::BuildDefinitionsBelow(const RefCountPtr& shown, const LayoutOptions& options) const
{
    if (Count() == 0)
        return shown;
    const RefCountPtr table = Layouts().NewMUIArray(2, 1);
    Layouts().SetMUIArrayCell(table, 0, 0, shown);
    Layouts().SetMUIArrayCell(table, 1, 0, BuildLayout(options));
    return table;
}

std::wstring SymExpressionObject::LayoutText(const LayoutOptions& options) const
{
    return Layouts().LinearText(BuildLayout(options));
}

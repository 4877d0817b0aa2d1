#include "mathlayout/Apply.h"

#include "algebra/calculus/AssumptionNodes.h"
#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/parser/ParserNodes.h"
#include "algebra/scalar/SymScalarList.h"
#include "geometry/values/SymVector.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <functional>
#include <optional>

namespace
{
SymExpression ScalarValue(const SymScalar& scalar)
{
    return SymExpression(scalar);
}

// The value a node builder gave; empty when it built none.
SymExpression Built(const std::optional<SymScalar>& node)
{
    return node ? ScalarValue(*node) : SymExpression();
}

bool HoldsScalar(const SymExpression& value)
{
    return !value.IsEmpty() && value.Object()->TypeCode() == ScalarExpressionKind;
}

// The named function applied to the argument, as typed input names it: a
// known function ("sin") or an application of a user function of the name.
SymExpression ApplyNamedFunction(const std::wstring& name, const SymScalar& argument)
{
    static const AlgebraParser parser(true);
    return parser.ApplyFunction(name, ScalarValue(argument));
}

// The variable of the name with value 0.
SymScalar Variable(const ZRName& name)
{
    return SymScalar(name, ZRReal(0.0));
}

// Whether the definitions (intermediate variables) refer to each other in a
// circle, by the plain variables of their names in their definitions: linked,
// such definitions would make a graph without end.
bool DefinitionsFormACycle(const std::vector<SymScalar>& definitions)
{
    // More definitions than any document holds are refused the same way:
    // the check costs the square of their count.
    constexpr size_t MaxDefinitions = 1000;
    const size_t count = definitions.size();
    if (count > MaxDefinitions)
        return true;
    std::vector<std::vector<size_t>> uses(count);
    for (size_t i = 0; i < count; ++i)
        for (size_t j = 0; j < count; ++j)
            if (i != j && definitions[i].Node()->Operand2().Contains(definitions[j].Node()->Operand1(), false))
                uses[i].push_back(j);
    // Depth-first search with colours: 0 unseen, 1 on the path, 2 done.
    std::vector<int> colour(count, 0);
    std::function<bool(size_t)> reachesPath = [&](size_t i)
    {
        colour[i] = 1;
        for (const size_t j : uses[i])
            if (colour[j] == 1 || (colour[j] == 0 && reachesPath(j)))
                return true;
        colour[i] = 2;
        return false;
    };
    for (size_t i = 0; i < count; ++i)
        if (colour[i] == 0 && reachesPath(i))
            return true;
    return false;
}

SymScalarList ListOf(const std::vector<SymScalar>& scalars)
{
    SymScalarList list;
    for (const SymScalar& scalar : scalars)
        list.AppendCopy(scalar);
    return list;
}
} // namespace

std::vector<SymScalar> Components(const SymExpression& value)
{
    if (HoldsScalar(value))
        return {value.Object()->ToScalar()};
    if (const auto* vector = dynamic_cast<const SymVector*>(value.Object()))
        return {vector->X(), vector->Y()};
    return {};
}

SymExpression Rebuilt(const SymExpression& value, const std::vector<SymScalar>& components)
{
    if (components.size() == 1)
        return ScalarValue(components[0]);
    if (components.size() == 2)
        return SymExpression(SymExpressionObject::CreateKind(value.Object()->TypeCode(), components[0], components[1]));
    return value;
}

SymExpression Apply::Evaluate() const
{
    return Argument(0);
}

void Apply::AddArgument(const SymExpression& value)
{
    if (!value.IsEmpty())
        arguments.push_back(value);
}

SymExpression Apply::Argument(size_t i) const
{
    return i < arguments.size() ? arguments[i] : SymExpression();
}

SymScalar Apply::ScalarArgument(size_t i) const
{
    if (i < arguments.size() && HoldsScalar(arguments[i]))
        return arguments[i].Object()->ToScalar();
    return SymScalar(0);
}

std::wstring Apply::ArgumentText(size_t i) const
{
    return i < arguments.size() ? arguments[i].Print(15) : std::wstring();
}

std::vector<SymScalar> Apply::ScalarArguments(size_t from) const
{
    std::vector<SymScalar> scalars;
    for (size_t i = from; i < ArgumentCount(); ++i)
        scalars.push_back(ScalarArgument(i));
    return scalars;
}

SymExpression ApplyScalar::Evaluate() const
{
    return ScalarValue(ScalarArgument(0));
}

SymExpression ApplyPlus::Evaluate() const
{
    return ScalarValue(SymScalar(new SumRValue(ListOf(ScalarArguments()))));
}

SymExpression ApplyTimes::Evaluate() const
{
    return ScalarValue(SymScalar(new ProductRValue(ListOf(ScalarArguments()))));
}

SymExpression ApplyMinus::Evaluate() const
{
    if (ArgumentCount() == 1)
        return ScalarValue(-ScalarArgument(0));
    return ScalarValue(ScalarArgument(0) - ScalarArgument(1));
}

SymExpression ApplyDivide::Evaluate() const
{
    return ScalarValue(SymScalarDivide(ScalarArgument(0), ScalarArgument(1)));
}

SymExpression ApplyPower::Evaluate() const
{
    return ScalarValue(pow(ScalarArgument(0), ScalarArgument(1)));
}

SymExpression ApplyRoot::Evaluate() const
{
    if (ArgumentCount() == 1)
        return ScalarValue(sqrt(ScalarArgument(0)));
    const SymScalar degree = ScalarArgument(0);
    // An integer degree n gives the exact exponent 1/n, which division of
    // two integer nodes would leave as a product.
    if (HasType(degree, IntegerTypeCode) && !degree.IsZero())
    {
        const BigInteger& n = static_cast<const RVInteger*>(degree.Node())->GetValue();
        return ScalarValue(pow(ScalarArgument(1), SymScalar(new RVRational(BigInteger(1), n))));
    }
    return ScalarValue(pow(ScalarArgument(1), SymScalarDivide(SymScalar(1), degree)));
}

SymExpression ApplyAnd::Evaluate() const
{
    return Built(NewLogicalAnd(ScalarArgument(0), ScalarArgument(1)));
}

SymExpression ApplyOr::Evaluate() const
{
    return Built(NewLogicalOr(ScalarArgument(0), ScalarArgument(1)));
}

SymExpression ApplyNot::Evaluate() const
{
    return Built(NewLogicalNot(ScalarArgument(0)));
}

template <int32_t Kind> SymExpression ApplyInequality<Kind>::Evaluate() const
{
    return Built(NewInequality(ScalarArgument(0), ScalarArgument(1), Kind));
}

template class ApplyInequality<0>;
template class ApplyInequality<1>;
template class ApplyInequality<2>;
template class ApplyInequality<3>;

SymExpression ApplyEq::Evaluate() const
{
    const SymScalar left = ScalarArgument(0);
    const SymScalar right = ScalarArgument(1);
    if (inList && HasType(left, VariableTypeCode) &&
        static_cast<const RVVariable*>(left.Node())->GetName().Representation().Kind() == SubscriptNameKind)
        return ScalarValue(SymScalar(new RVIntermediateVariable(left, right, 0)));
    const std::optional<SymScalar> equation = NewEqual(left, right);
    if (!equation)
        return SymExpression();
    const SymFunction function = FunctionOfApplication(left);
    if (!HasType(left, FunctionApplicationTypeCode) || !function.Get() ||
        function->Kind() != SymFunction::GenericFunctionKind)
        return ScalarValue(*equation);
    // f(x) = body defines the named function f from now on.
    const SymScalar parameter = left.Node()->Operand1();
    const SymFunction body(new SymFunctionBody(right, parameter));
    const std::optional<SymScalar> applied = NewFunctionApplication(body, parameter);
    const std::optional<SymScalar> definition = applied ? NewFunctionDefinition(left, *applied) : std::nullopt;
    if (!definition)
        return ScalarValue(*equation);
    function->SetDefinition(body);
    return ScalarValue(*definition);
}

SymExpression ApplyPiece::Evaluate() const
{
    return Built(NewPiece(ScalarArgument(0), ScalarArgument(1)));
}

SymExpression ApplyOtherwise::Evaluate() const
{
    return Built(NewOtherwise(ScalarArgument(0)));
}

SymExpression ApplyPiecewise::Evaluate() const
{
    return Built(NewPiecewise(ScalarArguments()));
}

SymExpression ApplyImplicitize::Evaluate() const
{
    return Built(NewImplicitize(ScalarArgument(0), ScalarArgument(1), ScalarArgument(2)));
}

SymExpression ApplyInt::Evaluate() const
{
    if (ArgumentCount() == 4)
        return Built(NewIntegral(ScalarArgument(3), ScalarArgument(0), ScalarArgument(1), ScalarArgument(2)));
    if (ArgumentCount() == 2)
        return Built(NewIndefiniteIntegral(ScalarArgument(1), ScalarArgument(0)));
    return SymExpression();
}

SymExpression ApplySum::Evaluate() const
{
    return Built(NewUnevaluatedSum(ScalarArgument(3), ScalarArgument(0), ScalarArgument(1), ScalarArgument(2)));
}

SymExpression ApplyDiff::Evaluate() const
{
    const SymScalar dummy = Variable(ZRName::FromText(L"DUMMY_VAR"));
    const SymScalar first = ScalarArgument(0);
    SymScalar applied = first;
    if (HasType(first, VariableTypeCode))
    {
        const SymExpression value = ApplyNamedFunction(ArgumentText(0), dummy);
        if (!HoldsScalar(value))
            return SymExpression();
        applied = value.Object()->ToScalar();
    }
    else if (!HasType(first, FunctionApplicationTypeCode))
        return SymExpression();
    const SymFunction function = FunctionOfApplication(applied);
    if (!HasType(applied, FunctionApplicationTypeCode) || !function.Get())
        return ScalarValue(applied);
    return Built(NewFunctionApplication(SymFunction(new SymDerivativeFunction(function)), dummy));
}

SymExpression ApplyPartialDiff::Evaluate() const
{
    if (ArgumentCount() != 2 && ArgumentCount() != 3)
        return SymExpression();
    const SymScalar variable = ScalarArgument(0);
    const size_t expressionIndex = ArgumentCount() - 1;
    int32_t order = 1;
    if (ArgumentCount() == 3)
    {
        // The order's value truncated towards zero, at least one and at most
        // as many as typed input allows: each order is computed from the last.
        const double value = ScalarArgument(1).Value().Value();
        order = std::isfinite(value) ? static_cast<int32_t>(std::clamp(std::trunc(value), 1.0, 10.0)) : 1;
    }
    SymScalar expression = ScalarArgument(expressionIndex);
    if (!HasType(expression, FunctionApplicationTypeCode))
    {
        const SymExpression value = ApplyNamedFunction(ArgumentText(expressionIndex), variable);
        if (!HoldsScalar(value))
            return SymExpression();
        expression = value.Object()->ToScalar();
    }
    const SymFunction function = FunctionOfApplication(expression);
    if (!HasType(expression, FunctionApplicationTypeCode) || !function.Get())
        return ScalarValue(expression);
    SymFunction derivative = function;
    for (int32_t i = 0; i < order; ++i)
        derivative = SymFunction(new SymDerivativeFunction(derivative));
    return Built(NewFunctionApplication(derivative, variable));
}

SymExpression ApplyApply::Evaluate() const
{
    const SymScalar first = ScalarArgument(0);
    const SymFunction function = FunctionOfApplication(first);
    if (!HasType(first, FunctionApplicationTypeCode) || !function.Get())
        return ScalarValue(SymScalar(0));
    return Built(NewFunctionApplication(function, ScalarArgument(1)));
}

SymExpression ApplyCi::Evaluate() const
{
    std::wstring head = ArgumentText(0);
    std::transform(head.begin(), head.end(), head.begin(), [](wchar_t c) { return std::towlower(c); });
    if (head == L"subscript" && ArgumentCount() == 3)
        return ScalarValue(Variable(ZRName::FromParts(ArgumentText(1), ArgumentText(2))));
    if (ArgumentCount() >= 2)
        return ApplyNamedFunction(ArgumentText(0), ScalarArgument(1));
    return ScalarValue(ScalarArgument(0));
}

SymExpression ApplyFn::Evaluate() const
{
    return ApplyNamedFunction(ArgumentText(0), ScalarArgument(1));
}

SymExpression ApplyMsub::Evaluate() const
{
    return ScalarValue(Variable(ZRName::FromParts(ArgumentText(0), ArgumentText(1))));
}

SymExpression ApplyVector::Evaluate() const
{
    if (ArgumentCount() != 2)
        return Argument(0);
    return SymExpression(SymExpressionObject::CreateKind(VectorExpressionKind, ScalarArgument(0), ScalarArgument(1)));
}

SymExpression ApplyMatrixRow::Evaluate() const
{
    if (ArgumentCount() != 2)
        return Argument(0);
    return SymExpression(SymExpressionObject::CreateKind(PointExpressionKind, ScalarArgument(0), ScalarArgument(1)));
}

SymExpression ApplyList::Evaluate() const
{
    if (ArgumentCount() < 2)
        return Argument(0);
    const SymScalar second = ScalarArgument(1);
    if (second.ContainsType(AssumptionTypeCode) || second.ContainsType(InequalityTypeCode))
        return WithAssumptions();
    if (HasType(second, IntermediateVariableTypeCode))
        return WithDefinitions();
    return ScalarValue(SymScalar(new ListRValue(ListOf(ScalarArguments()))));
}

SymExpression ApplyList::WithAssumptions() const
{
    const SymScalarList list = ListOf(ScalarArguments(1));
    const SymExpression first = Argument(0);
    std::vector<SymScalar> components = Components(first);
    for (SymScalar& component : components)
        component = SymScalar(new RVExpressionWithAssumptions(component, list));
    return Rebuilt(first, components);
}

SymExpression ApplyList::WithDefinitions() const
{
    // The definitions, each an intermediate variable; a plain variable named
    // like one of them, in another's definition or in the value, becomes that
    // intermediate variable.
    std::vector<SymScalar> definitions = ScalarArguments(1);
    std::erase_if(definitions, [](const SymScalar& definition)
                  { return !HasType(definition, IntermediateVariableTypeCode); });
    auto plainVariable = [](const SymScalar& definition) { return definition.Node()->Operand1(); };
    if (DefinitionsFormACycle(definitions))
        return SymExpression();
    for (const SymScalar& defined : definitions)
    {
        auto* node = static_cast<RVIntermediateVariable*>(defined.Node());
        SymScalar body = node->Operand2();
        for (const SymScalar& other : definitions)
            if (other.Node() != defined.Node())
                body = body.Substitute(plainVariable(other), other, 0);
        node->SetOperand2(body);
    }
    const SymExpression first = Argument(0);
    std::vector<SymScalar> components = Components(first);
    for (SymScalar& component : components)
        for (const SymScalar& defined : definitions)
            component = component.Substitute(plainVariable(defined), defined, 0);
    return Rebuilt(first, components);
}

#include "algebra/scalar/SymScalar.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/print/MathMLContentOptions.h"
#include "algebra/tests/CaseName.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
SymScalar Variable(const wchar_t* name, double value)
{
    return SymScalar(std::wstring(name), ZRReal(value));
}

RVVariable& VariableNode(const SymScalar& variable)
{
    return static_cast<RVVariable&>(*variable.Node());
}

// A sum of the given number of integer terms, built directly.
SymScalar SumOfTerms(int count)
{
    SymScalarList terms;
    for (int term = 0; term < count; ++term)
        terms.AppendCopy(SymScalar(term + 1));
    return SymScalar(new SumRValue(terms));
}
} // namespace

TEST(SymScalarBuilding, ZeroAndOneOperandsReturnTheOtherOperandsNode)
{
    const SymScalar a = Variable(L"a", 2);
    const SymScalar b = Variable(L"b", 3);
    EXPECT_EQ((SymScalar(0) + b).Node(), b.Node());
    EXPECT_EQ((a + SymScalar(0)).Node(), a.Node());
    EXPECT_EQ((a * SymScalar(1)).Node(), a.Node());
    EXPECT_EQ((SymScalar(1) * b).Node(), b.Node());
    EXPECT_EQ((a - SymScalar(0)).Node(), a.Node());
    EXPECT_EQ(SymScalarDivide(a, SymScalar(1)).Node(), a.Node());
    EXPECT_EQ(pow(b, SymScalar(1)).Node(), b.Node());
    EXPECT_EQ((a + Real(0.0)).Node(), a.Node());
    // A floating constant is zero only when it is 0: a small one stays.
    EXPECT_NE((a + Real(1e-9)).Node(), a.Node());
}

TEST(SymScalarBuilding, AZeroFactorGivesTheIntegerZeroWhateverTheOther)
{
    for (const SymScalar& other : {Infinity(1), Indeterminate(), Real(std::nan(""))})
    {
        EXPECT_TRUE((SymScalar(0) * other).IsZero());
        EXPECT_TRUE((other * SymScalar(0)).IsZero());
        EXPECT_EQ((other * SymScalar(0)).Node()->TypeCode(), IntegerTypeCode);
    }
}

TEST(SymScalarBuilding, ADifferenceOfEqualOperandsIsATwoTermSumWorthZero)
{
    const SymScalar a = Variable(L"a", 3);
    const SymScalar difference = a - a;
    EXPECT_EQ(difference.Node()->TypeCode(), SumTypeCode);
    EXPECT_EQ(difference.Node()->OperandCount(), 2);
    EXPECT_EQ(difference.Node()->Operand1().Node(), a.Node());
    EXPECT_EQ(difference.Value(), ZRReal(0));
    EXPECT_EQ(Text(difference), L"(a+((-1)*a))");
}

TEST(SymScalarBuilding, SumsFlattenOneLevelButDifferencesKeepTheirFirstOperand)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    const SymScalar z = Variable(L"z", 4);
    const SymScalar sum = (x + y) + z;
    EXPECT_EQ(sum.Node()->OperandCount(), 3);
    EXPECT_EQ(sum.Value(), ZRReal(7));
    const SymScalar difference = (x + y) - z;
    EXPECT_EQ(difference.Node()->OperandCount(), 2);
    EXPECT_EQ(difference.Node()->Operand1().Node()->TypeCode(), SumTypeCode);
    EXPECT_EQ(difference.Value(), ZRReal(-1));
    const SymScalar product = (x * y) * (z * x);
    EXPECT_EQ(product.Node()->OperandCount(), 4);
    EXPECT_EQ(product.Value(), ZRReal(8));
}

TEST(SymScalarBuilding, QuotientsAreProductsWithAReciprocalPower)
{
    const SymScalar a = Variable(L"a", 3);
    const SymScalar byZero = SymScalarDivide(a, SymScalar(0));
    EXPECT_EQ(byZero.Node()->TypeCode(), ProductTypeCode);
    EXPECT_EQ(byZero.Value(), ZRReal(3) * ZRReal(0).Reciprocal());
    const SymScalar zeroBy = SymScalarDivide(SymScalar(0), a);
    EXPECT_EQ(zeroBy.Node()->TypeCode(), ProductTypeCode);
    EXPECT_EQ(Text(zeroBy), L"(0*(a)^((-1)))");
    EXPECT_EQ(zeroBy.Value(), ZRReal(0));
    EXPECT_EQ(Text(a.Reciprocal()), L"(1*(a)^((-1)))");
}

TEST(SymScalarBuilding, PowersShortCutTheExponentsZeroAndOne)
{
    const SymScalar zeroToZero = pow(SymScalar(0), SymScalar(0));
    EXPECT_TRUE(zeroToZero.IsOne());
    EXPECT_EQ(zeroToZero.Node()->TypeCode(), IntegerTypeCode);
    const SymScalar root = sqrt(Variable(L"x", 4));
    EXPECT_EQ(Text(root), L"(x)^(1/2)");
    EXPECT_EQ(root.Value(), ZRReal(2));
    // 0 to a negative power is plus infinity in the numeric value as well.
    EXPECT_EQ(pow(Variable(L"x", 0), SymScalar(-1)).Value(), ZRReal(ZRReal::PlusInfinity));
}

TEST(SymScalarBuilding, FunctionsBuildTheirNodeAndComputeTheValue)
{
    struct Case
    {
        const char* what;
        std::function<SymScalar(const SymScalar&)> build;
        std::function<ZRReal(ZRReal)> value;
        const wchar_t* text;
    };
    const Case cases[] = {
        {"log", [](const SymScalar& x) { return log(x); }, [](ZRReal v) { return log(v); }, L"log(x)"},
        {"exp", [](const SymScalar& x) { return exp(x); }, [](ZRReal v) { return exp(v); }, L"exp(x)"},
        {"sin", [](const SymScalar& x) { return sin(x); }, [](ZRReal v) { return sin(v); }, L"sin(x)"},
        {"cos", [](const SymScalar& x) { return cos(x); }, [](ZRReal v) { return cos(v); }, L"cos(x)"},
        {"tan", [](const SymScalar& x) { return tan(x); }, [](ZRReal v) { return tan(v); }, L"tan(x)"},
        {"acos", [](const SymScalar& x) { return acos(x); }, [](ZRReal v) { return acos(v); }, L"arccos(x)"},
        {"asin", [](const SymScalar& x) { return asin(x); }, [](ZRReal v) { return asin(v); }, L"arcsin(x)"},
        {"atan", [](const SymScalar& x) { return atan(x); }, [](ZRReal v) { return atan(v); }, L"arctan(x)"},
        {"asinh", [](const SymScalar& x) { return asinh(x); }, [](ZRReal v) { return asinh(v); },
         L"arcsinh(x)"},
        {"acosh", [](const SymScalar& x) { return acosh(x); }, [](ZRReal v) { return acosh(v); },
         L"arccosh(x)"},
        {"atanh", [](const SymScalar& x) { return atanh(x); }, [](ZRReal v) { return atanh(v); },
         L"arctanh(x)"},
        {"sinh", [](const SymScalar& x) { return sinh(x); }, [](ZRReal v) { return sinh(v); }, L"sinh(x)"},
        {"cosh", [](const SymScalar& x) { return cosh(x); }, [](ZRReal v) { return cosh(v); }, L"cosh(x)"},
        {"tanh", [](const SymScalar& x) { return tanh(x); }, [](ZRReal v) { return tanh(v); }, L"tanh(x)"},
        {"fabs", [](const SymScalar& x) { return fabs(x); }, [](ZRReal v) { return fabs(v); }, L"abs(x)"},
        {"signum", [](const SymScalar& x) { return signum(x); },
         [](ZRReal v) { return ZRReal(v < ZRReal(0) ? -1 : 1); }, L"signum(x)"}};
    for (double argument : {-0.5, 0.0, 0.25, 2.0})
    {
        const SymScalar x = Variable(L"x", argument);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(argument));
            const SymScalar result = c.build(x);
            EXPECT_EQ(Text(result), c.text);
            const ZRReal expected = c.value(ZRReal(argument));
            // The node computes what the handle cached, including the faults.
            EXPECT_EQ(result.Value().GetKind(), expected.GetKind());
            EXPECT_EQ(result.Node()->Evaluate().GetKind(), expected.GetKind());
            if (expected.IsFinite() && !std::isnan(expected.Value()))
            {
                EXPECT_DOUBLE_EQ(result.Value().Value(), expected.Value());
                EXPECT_DOUBLE_EQ(result.Node()->Evaluate().Value(), expected.Value());
            }
        }
    }
    EXPECT_EQ(signum(SymScalar(0)).Value(), ZRReal(1));
    const SymScalar angle = atan2(SymScalar(1), SymScalar(-1));
    EXPECT_DOUBLE_EQ(angle.Value().Value(), 3 * 3.141592653589793 / 4);
    EXPECT_EQ(Text(angle), L"arctan(1, (-1))");
}

TEST(SymScalarValue, IsNumericallyZeroBelowTheTolerance)
{
    struct Case
    {
        double value;
        bool zero;
    };
    for (const Case& c :
         {Case{1e-9, true}, Case{-1e-9, true}, Case{0.0, true}, Case{-1e-8, false}, Case{1e-8, false}})
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Real(c.value).IsNumericallyZero(), c.zero);
    }
}

TEST(SymScalarValue, ValueTextOnlyForConstantExpressions)
{
    EXPECT_EQ((SymScalar(2) * SymScalar::Pi()).ValueText(4), L"6.283");
    EXPECT_EQ((SymScalar(2) * Variable(L"x", 1)).ValueText(4), L"");
    EXPECT_TRUE(Variable(L"x", 2) > Variable(L"y", 1));
}

TEST(SymScalarValue, SettingAValueReachesAVariableUnlessItIsFixed)
{
    SymScalar x = Variable(L"x", 1);
    x.SetValue(ZRReal(4));
    EXPECT_EQ(x.Node()->Evaluate(), ZRReal(4));
    VariableNode(x).SetFixed(true);
    x.SetValueIfFree(ZRReal(5));
    EXPECT_EQ(x.Value(), ZRReal(5));
    EXPECT_EQ(x.Node()->Evaluate(), ZRReal(4));
    x.SetVariableRange(ZRReal(-1), ZRReal(1));
    ZRReal low;
    ZRReal high;
    EXPECT_TRUE(VariableNode(x).GetRange(low, high));
    EXPECT_EQ(high, ZRReal(1));
}

TEST(SymScalarEvaluateAt, EvaluatesWithoutChangingStoredValues)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 10);
    const SymScalar expression = x * x + y;
    EXPECT_EQ(expression.EvaluateAt(x, ZRReal(3)), ZRReal(19));
    EXPECT_EQ(expression.Value(), ZRReal(11));
    EXPECT_EQ(x.Node()->Evaluate(), ZRReal(1));
    EXPECT_EQ(expression.EvaluateAt(SymScalar(2), ZRReal(3)), ZRReal(0));

    const SymScalar variables[] = {x, y};
    const ZRReal values[] = {ZRReal(2), ZRReal(5)};
    EXPECT_EQ(expression.EvaluateAtValues(variables, values, 2), ZRReal(9));
}

TEST(SymScalarEvaluateAt, RestoresTheVariablesReloadFlag)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar expression = x + SymScalar(1);
    for (bool reload : {true, false})
    {
        SCOPED_TRACE(reload);
        VariableNode(x).SetReloadValue(reload);
        EXPECT_EQ(expression.EvaluateAt(x, ZRReal(5)), ZRReal(6));
        EXPECT_EQ(VariableNode(x).ReloadsValue(), reload);
    }
}

TEST(SymScalarVariable, ABoundVariableStandsForItsBinding)
{
    SymScalar x = Variable(L"x", 3);
    const SymScalar y = Variable(L"y", 5);
    x.Node()->Bind(SymScalar(2) * y);
    EXPECT_EQ(x.Node()->Evaluate(), ZRReal(10));
    EXPECT_EQ(Text(x), L"(y*2)");
    x.Unbind();
    EXPECT_EQ(x.Node()->Evaluate(), ZRReal(3));
    EXPECT_EQ(x.Node()->CachedValue(), ZRReal(3));
    EXPECT_EQ(Text(x), L"x");
}

TEST(SymScalarVariable, VariablesOfOneNameAreTheSameVariable)
{
    const SymScalar first = Variable(L"x[1]", 1);
    const SymScalar second = Variable(L"x[1]", 2);
    EXPECT_TRUE(VariableNode(first).IsSameVariable(VariableNode(second)));
    EXPECT_EQ(first.Node()->CompareCanonical(*second.Node()), 0);
    EXPECT_EQ(Variable(L"x", 0).Node()->CompareCanonical(*Variable(L"y", 0).Node()), 2);
    EXPECT_EQ(Text(first), L"x[1]");
    EXPECT_EQ(Text(first.Node()->Differentiate(second)), L"1");
}

TEST(SymScalarSubstitute, RebuildsOnlyAlongThePathsThatDependOnTheVariable)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    const SymScalar free = sin(y) + y;
    const SymScalar expression = x * free + cos(x);
    const SymScalar substituted = expression.Substitute(x, Variable(L"t", 0), 0);
    EXPECT_EQ(Text(substituted), L"((t*(sin(y)+y))+cos(t))");
    EXPECT_EQ(substituted.Node()->Operand1().Node()->Operand2().Node(), free.Node());
    EXPECT_EQ(Text(expression), L"((x*(sin(y)+y))+cos(x))");
    EXPECT_EQ(substituted.Node()->EvaluateSubstituted(Variable(L"t", 0), ZRReal(2)),
              expression.Node()->EvaluateSubstituted(x, ZRReal(2)));
    const SymExpression held = expression.SubstitutedExpression(x, SymScalar(0), 0);
    EXPECT_EQ(held.Print(15), L"1");
}

TEST(SymScalarExpanded, AcceptsAtMost20000Operands)
{
    SymScalar largest = SumOfTerms(20000);
    EXPECT_EQ(Text(largest.Expanded()), L"200010000");
    SymScalar tooLarge = SumOfTerms(20001);
    EXPECT_THROW(tooLarge.Expanded(), AlgebraException);
}

TEST(SymScalarExpanded, PerformsTheExpandedExpression)
{
    SymScalar expression = sin(Variable(L"x", 1) + SymScalar(1)) * SymScalar(2);
    const SymScalar expanded = expression.Expanded();
    EXPECT_EQ(Text(expanded), L"(sin((1+x))*2)");
    EXPECT_NE(expanded.Node(), expression.Node());
}

TEST(SymScalarResolve, RebuildsCompositeNodesAndKeepsLeavesShared)
{
    const SymScalar x = Variable(L"x", 1);
    SymScalar expression = sin(x) + x;
    const SymScalar original = expression;
    expression.ResolveNode();
    EXPECT_NE(expression.Node(), original.Node());
    EXPECT_NE(expression.Node()->Operand1().Node(), original.Node()->Operand1().Node());
    EXPECT_EQ(expression.Node()->Operand2().Node(), x.Node());
    EXPECT_EQ(expression.Value(), original.Value());
}

TEST(SymScalarUnshare, KeepsATwiceUsedNodeSharedOnce)
{
    const SymScalar x = Variable(L"x", 2);
    const SymScalar shared = sin(x);
    SymScalar expression = shared + shared;
    expression.Unshare();
    RValue* first = expression.Node()->Operand1().Node();
    RValue* second = expression.Node()->Operand2().Node();
    EXPECT_EQ(first, second);
    EXPECT_NE(first, shared.Node());
    EXPECT_NE(first->Operand1().Node(), x.Node());
    EXPECT_EQ(Text(expression), L"(sin(x)+sin(x))");
    EXPECT_EQ(expression.Value(), shared.Value() + shared.Value());
    EXPECT_EQ(first->ReferenceCount(), 2);
}

TEST(SymScalarUnshare, KeepsNamesBeyondTheBasicPlane)
{
    const std::wstring name = L"\u03B1\U0001D465";
    SymScalar variable = Variable(name.c_str(), 1);
    const SymScalar original = variable;
    variable.Unshare();
    EXPECT_NE(variable.Node(), original.Node());
    EXPECT_EQ(Text(variable), name);
    EXPECT_EQ(variable.Node()->CompareCanonical(*original.Node()), 0);
}

TEST(SymScalarForwarders, RootsOfNegativeValuesAreRecognised)
{
    EXPECT_TRUE(sqrt(SymScalar(-2)).IsRootOfNegative());
    EXPECT_FALSE(sqrt(SymScalar(2)).IsRootOfNegative());
    EXPECT_TRUE(pow(Real(-2), Rational(-1, 2)).IsRootOfNegative());
    EXPECT_FALSE(pow(SymScalar(-2), Rational(1, 3)).IsRootOfNegative());
    EXPECT_TRUE(sqrt(Variable(L"x", 2)).IsEvenRoot());
}

TEST(SymScalarForwarders, TheGreatestCommonDivisorOfIntegersAndAtoms)
{
    const SymScalar x = Variable(L"x", 1);
    EXPECT_EQ(Text(GCD(SymScalar(6), SymScalar(-4))), L"2");
    EXPECT_EQ(Text(GCD(SymScalar(1), x)), L"1");
    EXPECT_EQ(Text(GCD(x, Variable(L"x", 1))), L"x");
    EXPECT_EQ(Text(GCD(x, Variable(L"y", 1))), L"1");
}

TEST(SymScalarForwarders, SplitFractionOfARational)
{
    SymScalar numerator;
    SymScalar denominator;
    Rational(-3, 4).SplitFraction(numerator, denominator);
    EXPECT_EQ(Text(numerator), L"(-3)");
    EXPECT_EQ(Text(denominator), L"4");
    Variable(L"x", 1).SplitFraction(numerator, denominator);
    EXPECT_EQ(Text(numerator), L"x");
    EXPECT_TRUE(denominator.IsOne());
}

TEST(SymScalarInterface, DerivedExpressionsAreHeldByValue)
{
    const SymScalar x = Variable(L"x", 2);
    const SymScalar expression = x * SymScalar(3);
    EXPECT_EQ(expression.TypeCode(), ScalarExpressionKind);
    EXPECT_EQ(expression.NumericExpression().Print(15), L"6");
    EXPECT_EQ(expression.PerformedExpression().Print(15), L"(x*3)");
    EXPECT_EQ(Text(expression.ToScalar()), L"(x*3)");
    EXPECT_TRUE(expression.ToVector().IsEmpty());
    EXPECT_EQ(expression.PrintMathMLList(L"<ci>x</ci>", MathMLContentOptions()), L"<ci>x</ci>");
}

namespace
{
constexpr double HalfPi = 3.141592653589793 / 2;

enum class Direction
{
    ToDegrees,
    ToRadians
};

struct TrigCloneCase
{
    const char* what;
    // The expression in the variable x.
    std::function<SymScalar(const SymScalar& x)> build;
    Direction direction;
    // x, and the converted expression's value there.
    double at;
    double value;
};

std::unique_ptr<SymExpressionObject> Converted(const SymScalar& expression, Direction direction)
{
    return std::unique_ptr<SymExpressionObject>(direction == Direction::ToDegrees
                                                    ? expression.CloneRadianTrigsToDegreeTrigs()
                                                    : expression.CloneDegreeTrigsToRadianTrigs());
}

class SymScalarTrigClones : public ::testing::TestWithParam<TrigCloneCase>
{
};

} // namespace

// The clones hold the converted expression: a radian sine comes back as a sine
// in degrees of 180x/pi, a degree sine as a radian sine of pi·x/180, and an
// inverse function's angle is turned into the other unit.
TEST_P(SymScalarTrigClones, HoldTheConvertedExpression)
{
    const TrigCloneCase& c = GetParam();
    const SymScalar x = Variable(L"x", 0);
    const std::unique_ptr<SymExpressionObject> clone = Converted(c.build(x), c.direction);
    EXPECT_NEAR(clone->ToScalar().EvaluateAt(x, ZRReal(c.at)).Value(), c.value, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SymScalarTrigClones,
    ::testing::Values(TrigCloneCase{"sine to degrees", [](const SymScalar& x) { return sin(x); },
                                    Direction::ToDegrees, HalfPi / 3, 0.5},
                      TrigCloneCase{"cosine to degrees", [](const SymScalar& x) { return cos(x); },
                                    Direction::ToDegrees, 2 * HalfPi / 3, 0.5},
                      TrigCloneCase{"degree sine to radians",
                                    [](const SymScalar& x) { return SymScalar(new SinRValue(x, true)); },
                                    Direction::ToRadians, 30, 0.5},
                      TrigCloneCase{"degree tangent to radians",
                                    [](const SymScalar& x) { return SymScalar(new TanRValue(x, true)); },
                                    Direction::ToRadians, 45, 1},
                      TrigCloneCase{"arc sine to radians", [](const SymScalar& x) { return asin(x); },
                                    Direction::ToRadians, 0.5, 30},
                      TrigCloneCase{"sum of radian sines to degrees",
                                    [](const SymScalar& x) { return sin(x) + sin(x * SymScalar(2)); },
                                    Direction::ToDegrees, HalfPi / 3, 0.5 + std::sqrt(3.0) / 2},
                      TrigCloneCase{"no trigonometry", [](const SymScalar& x) { return x * x; },
                                    Direction::ToDegrees, 3, 9}),
    DescribedCaseName());

struct TrigUnitCase
{
    const char* what;
    std::function<SymScalar(const SymScalar& x)> build;
    Direction direction;
    bool inDegrees;
    // x, and the angle that the converted function then takes, in its unit.
    double at;
    double angle;
};

class SymScalarTrigCloneUnits : public ::testing::TestWithParam<TrigUnitCase>
{
};

const TrigonometricRValue& ConvertedFunction(const TrigUnitCase& c, const SymScalar& x,
                                             std::unique_ptr<SymExpressionObject>& clone)
{
    clone = Converted(c.build(x), c.direction);
    return static_cast<const TrigonometricRValue&>(*clone->ToScalar().Node());
}

// The converted function is marked with its new unit.
TEST_P(SymScalarTrigCloneUnits, MarkTheFunctionWithTheNewUnit)
{
    const SymScalar x = Variable(L"x", 0);
    std::unique_ptr<SymExpressionObject> clone;
    EXPECT_EQ(ConvertedFunction(GetParam(), x, clone).InDegrees(), GetParam().inDegrees);
}

// ... and takes its angle in that unit: sin(x) comes back as a sine in degrees
// of 180x/pi, which is 30 at x = pi/6.
TEST_P(SymScalarTrigCloneUnits, GiveTheFunctionItsAngleInTheNewUnit)
{
    const SymScalar x = Variable(L"x", 0);
    std::unique_ptr<SymExpressionObject> clone;
    const SymScalar angle = ConvertedFunction(GetParam(), x, clone).Operand1();
    EXPECT_NEAR(angle.EvaluateAt(x, ZRReal(GetParam().at)).Value(), GetParam().angle, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SymScalarTrigCloneUnits,
    ::testing::Values(TrigUnitCase{"sine", [](const SymScalar& x) { return sin(x); }, Direction::ToDegrees,
                                   true, HalfPi / 3, 30},
                      TrigUnitCase{"cosine", [](const SymScalar& x) { return cos(x); }, Direction::ToDegrees,
                                   true, HalfPi, 90},
                      TrigUnitCase{"tangent", [](const SymScalar& x) { return tan(x); }, Direction::ToDegrees,
                                   true, HalfPi / 2, 45},
                      TrigUnitCase{"degree sine",
                                   [](const SymScalar& x) { return SymScalar(new SinRValue(x, true)); },
                                   Direction::ToRadians, false, 30, HalfPi / 3},
                      TrigUnitCase{"degree cosine",
                                   [](const SymScalar& x) { return SymScalar(new CosRValue(x, true)); },
                                   Direction::ToRadians, false, 180, 2 * HalfPi}),
    DescribedCaseName());

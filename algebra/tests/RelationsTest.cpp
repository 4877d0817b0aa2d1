#include "algebra/nodes/Relations.h"

#include "algebra/nodes/RVVariable.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/tests/ConditionTestSupport.h"
#include "algebra/tests/ExpressionTestSupport.h"
#include "algebra/tests/FractionProbe.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace
{
constexpr int32_t lessThan = InequalityRValue::LessThan;
constexpr int32_t lessOrEqual = InequalityRValue::LessOrEqual;
constexpr int32_t greaterOrEqual = InequalityRValue::GreaterOrEqual;
constexpr int32_t greaterThan = InequalityRValue::GreaterThan;

struct TruthCase
{
    const char* what;
    std::function<SymScalar()> build;
    int truth;
    double value;
};

// The cases over the variables x (1), y (2), n (-1, known negative) and p (0,
// known not negative).
std::vector<TruthCase> TruthCases()
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    const SymScalar n = Variable(L"n", -1, SignNegative);
    const SymScalar p = Variable(L"p", 0, SignNonNegative);
    return {
        {"1 < 2", [=] { return Inequality(1, 2, lessThan); }, TruthTrue, 1.0},
        {"2 <= 2", [=] { return Inequality(2, 2, lessOrEqual); }, TruthTrue, 1.0},
        {"3 > 5", [=] { return Inequality(3, 5, greaterThan); }, TruthFalse, 0.0},
        {"x = x", [=] { return Equation(x, x); }, TruthTrue, 1.0},
        {"x + 1 = x", [=] { return Equation(x + SymScalar(1), x); }, TruthUnknown, 0.0},
        {"x < y", [=] { return Inequality(x, y, lessThan); }, TruthUnknown, 1.0},
        {"0 = 0", [=] { return Equation(0, 0); }, TruthTrue, 1.0},
        {"0 <= 0", [=] { return Inequality(0, 0, lessOrEqual); }, TruthTrue, 1.0},
        {"0 >= 0", [=] { return Inequality(0, 0, greaterOrEqual); }, TruthTrue, 1.0},
        {"0 < 0", [=] { return Inequality(0, 0, lessThan); }, TruthFalse, 0.0},
        {"0 > 0", [=] { return Inequality(0, 0, greaterThan); }, TruthFalse, 0.0},
        {"x < x", [=] { return Inequality(x, x, lessThan); }, TruthFalse, 0.0},
        {"x >= x", [=] { return Inequality(x, x, greaterOrEqual); }, TruthTrue, 1.0},
        {"1/2 = 0.5 (one value, two forms)", [=] { return Equation(Rational(1, 2), Real(0.5)); },
         TruthUnknown, 1.0},
        {"1/3 = 0.333333333333", [=] { return Equation(Rational(1, 3), Real(0.333333333333)); }, TruthUnknown,
         0.0},
        {"1/3 = 0.3", [=] { return Equation(Rational(1, 3), Real(0.3)); }, TruthFalse, 0.0},
        {"n < 0, n negative", [=] { return Inequality(n, 0, lessThan); }, TruthTrue, 1.0},
        {"n <= 0, n negative", [=] { return Inequality(n, 0, lessOrEqual); }, TruthTrue, 1.0},
        {"n >= 0, n negative", [=] { return Inequality(n, 0, greaterOrEqual); }, TruthFalse, 0.0},
        {"n > 0, n negative", [=] { return Inequality(n, 0, greaterThan); }, TruthFalse, 0.0},
        {"n = 0, n negative", [=] { return Equation(n, 0); }, TruthFalse, 0.0},
        {"p + 1 > 0, p not negative", [=] { return Inequality(p + SymScalar(1), 0, greaterThan); }, TruthTrue,
         1.0},
        {"p + 1 = 0, p not negative", [=] { return Equation(p + SymScalar(1), 0); }, TruthFalse, 0.0},
        {"p + 1 <= 0, p not negative", [=] { return Inequality(p + SymScalar(1), 0, lessOrEqual); },
         TruthFalse, 0.0},
        {"p >= 0, p not negative", [=] { return Inequality(p, 0, greaterOrEqual); }, TruthTrue, 1.0},
        {"p < 0, p not negative", [=] { return Inequality(p, 0, lessThan); }, TruthFalse, 0.0},
        {"p > 0, p not negative (may be zero)", [=] { return Inequality(p, 0, greaterThan); }, TruthUnknown,
         0.0},
        {"p <= 0, p not negative (may be zero)", [=] { return Inequality(p, 0, lessOrEqual); }, TruthUnknown,
         1.0},
        {"p = 0, p not negative (may be zero)", [=] { return Equation(p, 0); }, TruthUnknown, 1.0},
        {"-infinity < 1", [=] { return Inequality(Infinity(-1), 1, lessThan); }, TruthTrue, 1.0},
        {"indeterminate < 1", [=] { return Inequality(Indeterminate(), 1, lessThan); }, TruthUnknown, 0.0},
        {"1 ? 2 of kind 7", [=] { return Inequality(1, 2, 7); }, TruthUnknown, 0.0},
        {"x ? x of kind 7", [=] { return Inequality(x, x, 7); }, TruthUnknown, 0.0},
    };
}
} // namespace

TEST(RelationTruth, AnswersTrueOnlyWhenItHoldsAndFalseOnlyWhenItFails)
{
    for (const TruthCase& c : TruthCases())
    {
        SCOPED_TRACE(c.what);
        const SymScalar relation = c.build();
        EXPECT_EQ(relation.Node()->TruthValue(), c.truth);
        EXPECT_EQ(relation.Value(), ZRReal(c.value));
        EXPECT_TRUE(relation.Node()->IsBoolean());
    }
}

TEST(RelationTruth, OtherNodesAreNeitherBooleanNorKnown)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    const SymScalar sum = x + y;
    EXPECT_FALSE(sum.Node()->IsBoolean());
    EXPECT_EQ(sum.Node()->TruthValue(), TruthUnknown);
}

TEST(RelationValue, ComparesInTheExtendedReals)
{
    struct ValueCase
    {
        int32_t kind;
        ZRReal a;
        ZRReal b;
        double value;
    };
    const ZRReal minusInfinity(ZRReal::MinusInfinity);
    const ZRReal indeterminate(ZRReal::Indeterminate);
    for (const ValueCase& c :
         {ValueCase{lessThan, minusInfinity, ZRReal(-1e300), 1.0},
          ValueCase{lessOrEqual, ZRReal(2), ZRReal(2), 1.0},
          ValueCase{greaterOrEqual, ZRReal(2), ZRReal(3), 0.0},
          ValueCase{greaterThan, ZRReal(3), ZRReal(2), 1.0},
          ValueCase{lessThan, indeterminate, ZRReal(1), 0.0}, ValueCase{lessThan, ZRReal(1), ZRReal(2), 1.0},
          ValueCase{7, ZRReal(1), ZRReal(2), 0.0}})
    {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(InequalityRValue(0, 0, c.kind).Combine(c.a, c.b), ZRReal(c.value));
    }
    EXPECT_EQ(EqualRValue().Combine(ZRReal(0.5), ZRReal(0.5)), ZRReal(1.0));
    EXPECT_EQ(EqualRValue().Combine(ZRReal(0.5), ZRReal(0.5 + 1e-15)), ZRReal(0.0));
    EXPECT_EQ(EqualRValue().Combine(ZRReal(ZRReal::PlusInfinity), ZRReal(ZRReal::PlusInfinity)), ZRReal(1.0));
}

TEST(InequalityKind, ReadsTheParsersOperators)
{
    struct KindCase
    {
        const wchar_t* text;
        int32_t kind;
    };
    for (const KindCase& c : {KindCase{L"<", 0}, KindCase{L"<=", 1}, KindCase{L"\u2264", 1},
                              KindCase{L">=", 2}, KindCase{L"\u2265", 2}, KindCase{L">", 3},
                              KindCase{L"=<", 0}, KindCase{L"=", 0}, KindCase{L"", 0}, KindCase{L"<<", 0}})
    {
        SCOPED_TRACE(Narrow(c.text));
        EXPECT_EQ(InequalityRValue::KindFromText(c.text), c.kind);
    }
}

TEST(InequalityKind, NamesItsOperatorInEverySyntax)
{
    const SymScalar x = Variable(L"x", 1);
    struct TextCase
    {
        int32_t kind;
        const wchar_t* plain;
        const wchar_t* code;
        const wchar_t* name;
    };
    for (const TextCase& c : {TextCase{0, L"<", L"<", L"lt"}, TextCase{1, L"\u2264", L"<=", L"leq"},
                              TextCase{2, L"\u2265", L">=", L"geq"}, TextCase{3, L">", L">", L"gt"},
                              TextCase{4, L"", L"", L""}, TextCase{-1, L"", L"", L""}})
    {
        SCOPED_TRACE(c.kind);
        const InequalityRValue inequality(x, 1, c.kind);
        EXPECT_EQ(inequality.OperatorText(), c.plain);
        EXPECT_EQ(inequality.CodeOperatorText(), c.code);
        EXPECT_EQ(inequality.OperatorName(), c.name);
        EXPECT_EQ(inequality.PrintText(15), std::wstring(L"x") + c.plain + L"1");
    }
    EXPECT_EQ(EqualRValue(x, 1, 0, 1).OperatorName(), L"eq");
    EXPECT_EQ(Text(Equation(x, Rational(-1, 2))), L"x=(-1/2)");
}

TEST(RelationNormalize, ClearsTheDenominatorsOfAnEquation)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    const SymScalar equation = Equation(Over(1, x), Over(1, y), 1, 1);
    const SymScalar normal = equation.Node()->Normalize();
    ASSERT_EQ(normal.Node()->TypeCode(), EqualTypeCode);
    EXPECT_EQ(Text(normal), L"y=x");
    const auto& normalEquation = static_cast<const EqualRValue&>(*normal.Node());
    EXPECT_EQ(normalEquation.GetUserFlag(), 1);
    EXPECT_EQ(normalEquation.GetClearDenominators(), 1);
}

TEST(RelationNormalize, LeavesAnEquationThatKeepsItsDenominators)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    const SymScalar equation = Equation(Over(1, x), Over(1, y), 0, 0);
    EXPECT_EQ(equation.Node()->Normalize().Node(), equation.Node());
}

TEST(RelationNormalize, ClearsTheDenominatorsOfQuotientsBuiltByArithmetic)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    const SymScalar equation = Equation(SymScalarDivide(1, x), SymScalarDivide(1, y));
    EXPECT_EQ(Text(equation.Node()->Normalize()), L"y=x");
}

TEST(RelationNormalize, ClearsRationalDenominatorsOfAnInequality)
{
    const SymScalar inequality = Inequality(Rational(1, 2), Rational(2, 3), lessThan);
    const SymScalar normal = inequality.Node()->Normalize();
    EXPECT_EQ(Text(normal), L"3<(2*2)");
    EXPECT_EQ(normal.Node()->TruthValue(), TruthTrue);
}

namespace
{
struct ClearingCase
{
    const char* what;
    int32_t denominatorSign;
    int32_t kind;
    const wchar_t* normal;
    // Values of the denominator that agree with its sign.
    std::vector<double> denominators;
};

const std::vector<ClearingCase> clearingCases = {
    {"x/y < 1, y negative", SignNegative, lessThan, L"x>y", {-2.0, -0.5}},
    {"x/y <= 1, y negative", SignNegative, lessOrEqual, L"x\u2265y", {-2.0, -0.5}},
    {"x/y > 1, y negative", SignNegative, greaterThan, L"x<y", {-2.0, -0.5}},
    {"x/y < 1, y not negative", SignNonNegative, lessThan, L"x<y", {0.5, 2.0}},
    {"x/y >= 1, y not negative", SignNonNegative, greaterOrEqual, L"x\u2265y", {0.5, 2.0}},
    {"x/y < 1, sign of y unknown", SignUnknown, lessThan, L"(x*y)<(y*y)", {-2.0, -0.5, 0.5, 2.0}},
    {"x/y >= 1, sign of y unknown", SignUnknown, greaterOrEqual, L"(x*y)\u2265(y*y)", {-2.0, -0.5, 0.5, 2.0}},
};
} // namespace

class InequalityClearing : public ::testing::TestWithParam<ClearingCase>
{
};

TEST_P(InequalityClearing, HoldsExactlyWhereTheOriginalHolds)
{
    const ClearingCase& c = GetParam();
    const SymScalar numerator = Variable(L"x", 1);
    const SymScalar denominator = Variable(L"y", c.denominators.front(), c.denominatorSign);
    const SymScalar original = Inequality(Over(numerator, denominator), 1, c.kind);
    const SymScalar normal = original.Node()->Normalize();
    EXPECT_EQ(Text(normal), c.normal);
    const SymScalar variables[] = {numerator, denominator};
    for (double yValue : c.denominators)
        for (double xValue : {-3.0, -2.0, -1.0, 0.0, 0.5, 1.0, 2.0, 3.0})
        {
            SCOPED_TRACE(testing::Message() << "x = " << xValue << ", y = " << yValue);
            const ZRReal values[] = {ZRReal(xValue), ZRReal(yValue)};
            EXPECT_EQ(normal.EvaluateAtValues(variables, values, 2),
                      original.EvaluateAtValues(variables, values, 2));
        }
}

INSTANTIATE_TEST_SUITE_P(Signs, InequalityClearing, ::testing::ValuesIn(clearingCases));

TEST(RelationNormalize, ClearsDenominatorsOfQuotientsBuiltByArithmeticBySign)
{
    const SymScalar numerator = Variable(L"x", 3);
    const SymScalar denominator = Variable(L"y", -2, SignNegative);
    const SymScalar normal =
        Inequality(SymScalarDivide(numerator, denominator), 1, lessThan).Node()->Normalize();
    ASSERT_EQ(normal.Node()->TypeCode(), InequalityTypeCode);
    EXPECT_EQ(static_cast<const InequalityRValue&>(*normal.Node()).GetKind(), greaterThan);
}

TEST(RelationDerivative, RelatesTheDerivativesOfBothSides)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    const SymScalar equation = Equation(x, y, 1, 0).Node()->Differentiate(x);
    ASSERT_EQ(equation.Node()->TypeCode(), EqualTypeCode);
    EXPECT_EQ(Text(equation), L"1=0");
    EXPECT_EQ(static_cast<const EqualRValue&>(*equation.Node()).GetUserFlag(), 1);
    EXPECT_EQ(static_cast<const EqualRValue&>(*equation.Node()).GetClearDenominators(), 0);

    const SymScalar inequality = Inequality(y, x, greaterOrEqual).Node()->Differentiate(x);
    ASSERT_EQ(inequality.Node()->TypeCode(), InequalityTypeCode);
    EXPECT_EQ(Text(inequality), L"0\u22651");
    EXPECT_EQ(static_cast<const InequalityRValue&>(*inequality.Node()).GetKind(), greaterOrEqual);
}

TEST(RelationBlob, ReadsBackWithItsFlagsAndKind)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    const SymScalar equation = ThroughBlob(Equation(x, Rational(1, 2), 1, 0));
    ASSERT_EQ(equation.Node()->TypeCode(), EqualTypeCode);
    EXPECT_EQ(Text(equation), L"x=1/2");
    EXPECT_EQ(equation.Value(), ZRReal(0.0));
    EXPECT_EQ(static_cast<const EqualRValue&>(*equation.Node()).GetUserFlag(), 1);
    EXPECT_EQ(static_cast<const EqualRValue&>(*equation.Node()).GetClearDenominators(), 0);

    const SymScalar defaults = ThroughBlob(SymScalar(new EqualRValue()));
    EXPECT_EQ(Text(defaults), L"0=0");
    EXPECT_EQ(static_cast<const EqualRValue&>(*defaults.Node()).GetClearDenominators(), 1);

    for (int32_t kind : {lessThan, lessOrEqual, greaterOrEqual, greaterThan, 7})
    {
        SCOPED_TRACE(kind);
        const SymScalar original = Inequality(x, y, kind);
        const SymScalar read = ThroughBlob(original);
        ASSERT_EQ(read.Node()->TypeCode(), InequalityTypeCode);
        EXPECT_EQ(static_cast<const InequalityRValue&>(*read.Node()).GetKind(), kind);
        EXPECT_EQ(Text(read), Text(original));
        EXPECT_EQ(read.Value(), original.Value());
    }
}

#include "algebra/nodes/PiecewiseRValue.h"

#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/LogicalRValue.h"
#include "algebra/nodes/Relations.h"
#include "algebra/tests/ConditionTestSupport.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <vector>

namespace
{
struct ChoiceCase
{
    const char* what;
    std::function<SymScalar()> build;
    // The performed text; empty when the node stays a piecewise node.
    const wchar_t* performed;
    // The numeric value; none when no element is taken (indeterminate).
    std::optional<double> value;
};

// The cases over a (10), b (20), c (30), d (40), x (1), y (2); 1 < 2 is true,
// 3 > 5 false and x < y undecided.
std::vector<ChoiceCase> ChoiceCases()
{
    const SymScalar a = Variable(L"a", 10);
    const SymScalar b = Variable(L"b", 20);
    const SymScalar c = Variable(L"c", 30);
    const SymScalar d = Variable(L"d", 40);
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    return {
        {"[x^2 if 1 < 2; 0 otherwise]",
         [=] {
             return Piecewise({Piece(pow(x, 2), Less(1, 2)), Otherwise(0)});
         },
         L"(x)^(2)", 1.0},
        {"[x^2 if 3 > 5; 7 otherwise]",
         [=] {
             return Piecewise({Piece(pow(x, 2), Greater(3, 5)), Otherwise(7)});
         },
         L"7", 7.0},
        {"[x^2 if 3 > 5]", [=] { return Piecewise({Piece(pow(x, 2), Greater(3, 5))}); }, L"", std::nullopt},
        {"[a if x < y; b if 1 < 2; c otherwise]",
         [=] {
             return Piecewise({Piece(a, Less(x, y)), Piece(b, Less(1, 2)), Otherwise(c)});
         },
         L"", 10.0},
        {"[a if x < y; c otherwise]",
         [=] {
             return Piecewise({Piece(a, Less(x, y)), Otherwise(c)});
         },
         L"", 10.0},
        {"[a if 3 > 5; c otherwise; d if 1 < 2]",
         [=] {
             return Piecewise({Piece(a, Greater(3, 5)), Otherwise(c), Piece(d, Less(1, 2))});
         },
         L"c", 30.0},
        {"[a if 1 < 2; b if x < y]",
         [=] {
             return Piecewise({Piece(a, Less(1, 2)), Piece(b, Less(x, y))});
         },
         L"a", 10.0},
        {"[a if 3 > 5; b if 1 < 2]",
         [=] {
             return Piecewise({Piece(a, Greater(3, 5)), Piece(b, Less(1, 2))});
         },
         L"b", 20.0},
        {"[x; a if 1 < 2]: a plain element is passed over",
         [=] {
             return Piecewise({x, Piece(a, Less(1, 2))});
         },
         L"a", 10.0},
        {"[]", [] { return Piecewise({}); }, L"", std::nullopt},
    };
}
} // namespace

TEST(PiecewiseChoice, PerformsToThePieceThatTheConditionsDecide)
{
    for (const ChoiceCase& c : ChoiceCases())
    {
        SCOPED_TRACE(c.what);
        const SymScalar piecewise = c.build();
        const SymScalar performed = piecewise.Node()->Perform();
        if (*c.performed)
        {
            EXPECT_EQ(Text(performed), c.performed);
        }
        else
        {
            EXPECT_EQ(performed.Node()->TypeCode(), PiecewiseTypeCode);
        }
    }
}

TEST(PiecewiseChoice, AnExactChoiceAgreesWithTheNumericOne)
{
    for (const ChoiceCase& c : ChoiceCases())
    {
        SCOPED_TRACE(c.what);
        const SymScalar piecewise = c.build();
        const SymScalar performed = piecewise.Node()->Perform();
        if (performed.Node()->TypeCode() != PiecewiseTypeCode)
        {
            EXPECT_EQ(performed.Node()->Evaluate(), piecewise.Node()->Evaluate());
        }
    }
}

TEST(PiecewiseValue, IsTheFirstTakenElementsValue)
{
    for (const ChoiceCase& c : ChoiceCases())
    {
        SCOPED_TRACE(c.what);
        const SymScalar piecewise = c.build();
        const ZRReal value = piecewise.Node()->Evaluate();
        if (c.value)
        {
            EXPECT_EQ(value, ZRReal(*c.value));
        }
        else
        {
            EXPECT_TRUE(value.IsIndeterminate());
        }
    }
}

TEST(PiecewiseValue, WithNothingTakenIsIndeterminateOrSubstitutedZero)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar piecewise = Piecewise({Piece(x, Real(0.0)), Piece(2, Real(-1.0))});
    EXPECT_TRUE(piecewise.Value().IsIndeterminate());
    EXPECT_EQ(piecewise.Node()->EvaluateSubstituted(x, ZRReal(5)), ZRReal(0));
    EXPECT_TRUE(Piecewise({}).Value().IsIndeterminate());
}

TEST(PiecewiseValue, FollowsTheVariablesWhenReEvaluatedOrSubstituted)
{
    const SymScalar x = Variable(L"x", 1);
    // [1 if x < 0; x if x < 10; 100 otherwise]
    const SymScalar piecewise = Piecewise({Piece(1, Less(x, 0)), Piece(x, Less(x, 10)), Otherwise(100)});
    struct Sample
    {
        double x;
        double value;
    };
    for (const Sample& sample : {Sample{-3, 1}, Sample{4, 4}, Sample{10, 100}, Sample{0, 0}})
    {
        SCOPED_TRACE(sample.x);
        EXPECT_EQ(piecewise.EvaluateAt(x, ZRReal(sample.x)), ZRReal(sample.value));
        EXPECT_EQ(piecewise.Node()->EvaluateSubstituted(x, ZRReal(sample.x)), ZRReal(sample.value));
    }
}

TEST(PiecewiseSelect, TakesThePieceWhoseConditionValueIsPositive)
{
    const SymScalar a = Variable(L"a", 10);
    const SymScalar b = Variable(L"b", 20);
    const SymScalar c1 = Variable(L"c1", 1.0);
    SymScalar value;
    SymScalar condition;
    ASSERT_TRUE(static_cast<PiecewiseRValue&>(*Piecewise({Piece(a, c1), Otherwise(b)}).Node())
                    .SelectByValue(value, condition));
    EXPECT_EQ(value.Node(), a.Node());
    EXPECT_EQ(condition.Node(), c1.Node());
}

TEST(PiecewiseSelect, TakesTheDefaultUnderTheNegatedConditionsPassedOver)
{
    const SymScalar a = Variable(L"a", 10);
    const SymScalar b = Variable(L"b", 20);
    const SymScalar d = Variable(L"d", 40);
    const SymScalar c1 = Variable(L"c1", 0.0);
    const SymScalar c2 = Variable(L"c2", 0.0);
    struct SelectCase
    {
        const char* what;
        SymScalar piecewise;
        const wchar_t* value;
        const wchar_t* condition;
    };
    const std::vector<SelectCase> cases = {
        {"[a if c1; b otherwise]", Piecewise({Piece(a, c1), Otherwise(b)}), L"b", L" not (c1)"},
        {"[a if c1; b if c2; d otherwise]", Piecewise({Piece(a, c1), Piece(b, c2), Otherwise(d)}), L"d",
         L" not ((c1) or (c2))"},
        {"[b otherwise]", Piecewise({Otherwise(b)}), L"b", L" not (0)"},
        {"[a if c1; x]: another element leaves the value alone", Piecewise({Piece(a, c1), Variable(L"x", 1)}),
         L"unchanged", L" not (c1)"},
    };
    for (const SelectCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        SymScalar value = Variable(L"unchanged", 0);
        SymScalar condition;
        ASSERT_TRUE(static_cast<PiecewiseRValue&>(*c.piecewise.Node()).SelectByValue(value, condition));
        EXPECT_EQ(Text(value), c.value);
        EXPECT_EQ(Text(condition), c.condition);
        EXPECT_EQ(condition.Value(), ZRReal(1.0));
    }
}

TEST(PiecewiseSelect, AnswersFalseAndLeavesTheHandlesWhenNothingIsSelected)
{
    const SymScalar a = Variable(L"a", 10);
    const SymScalar c1 = Variable(L"c1", 0.0);
    const SymScalar before = Variable(L"before", 0);
    SymScalar value = before;
    SymScalar condition = before;
    EXPECT_FALSE(
        static_cast<PiecewiseRValue&>(*Piecewise({Piece(a, c1)}).Node()).SelectByValue(value, condition));
    EXPECT_EQ(value.Node(), before.Node());
    EXPECT_EQ(condition.Node(), before.Node());
}

TEST(PiecewiseDerivative, DifferentiatesEveryValueAndKeepsEveryCondition)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    const SymScalar piecewise = Piecewise({Piece(x, Less(x, y)), Otherwise(y)});
    EXPECT_EQ(Text(piecewise.Node()->Differentiate(x)), L"piecewise({1 , x<y},{0 , otherwise })");

    const SymScalar z = Variable(L"z", 3);
    piecewise.Node()->ComputeDependence(z);
    const SymScalar independent = piecewise.Node()->Differentiate(z);
    EXPECT_EQ(independent.Node()->TypeCode(), IntegerTypeCode);
    EXPECT_TRUE(independent.IsZero());
}

TEST(PiecewiseFamily, AnswersAsAListWithoutTheSumsShortCuts)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar piecewise = Piecewise({Piece(x, Less(x, 2)), Otherwise(3)});
    auto& node = static_cast<PiecewiseRValue&>(*piecewise.Node());
    EXPECT_EQ(node.OperatorName(), L"piecewise");
    EXPECT_TRUE(node.Identity().IsZero());
    EXPECT_TRUE(node.AllButLast().IsOne());
    EXPECT_TRUE(node.PolynomialDerivative(x).IsZero());
    EXPECT_EQ(node.CombineValues(ZRReal(2), ZRReal(3)), ZRReal(0));
    EXPECT_EQ(node.OperandCount(), 2);
    EXPECT_EQ(SymScalar(node.RebuildFromList(node.OperandList())).Node()->TypeCode(), PiecewiseTypeCode);
}

TEST(IfZero, ChoosesByTheTestedValueWithinTheTolerance)
{
    const SymScalar a = Variable(L"a", 10);
    const SymScalar b = Variable(L"b", 20);
    EXPECT_EQ(IfZero(Real(1e-9), a, b).Value(), ZRReal(10));
    EXPECT_EQ(IfZero(Real(-1e-9), a, b).Value(), ZRReal(10));
    EXPECT_EQ(IfZero(Real(1e-7), a, b).Value(), ZRReal(20));
    EXPECT_EQ(IfZero(Infinity(1), a, b).Value(), ZRReal(20));
}

TEST(IfZero, PerformsOnlyWhenTheTestedExpressionIsZero)
{
    const SymScalar a = Variable(L"a", 10);
    const SymScalar b = Variable(L"b", 20);
    const SymScalar x = Variable(L"x", 0);
    EXPECT_EQ(Text(IfZero(0, pow(a, 2), b).Node()->Perform()), L"(a)^(2)");
    EXPECT_EQ(Text(IfZero(Real(0.0), a, b).Node()->Perform()), L"a");
    // A floating constant is zero only when it is 0, however small it is.
    for (const SymScalar& tested : {SymScalar(1), x, Real(1e-7), Real(1e-9)})
    {
        SCOPED_TRACE(Narrow(Text(tested)));
        EXPECT_EQ(IfZero(tested, a, b).Node()->Perform().Node()->TypeCode(), IfZeroTypeCode);
    }
}

TEST(IfZero, PrintsItsGenericValueAndDifferentiatesBothValues)
{
    const SymScalar t = Variable(L"t", 0);
    const SymScalar x = Variable(L"x", 1);
    const SymScalar zeroTest = IfZero(t, x, sin(x));
    EXPECT_EQ(Text(zeroTest), L"sin(x)");
    const SymScalar derivative = zeroTest.Node()->Differentiate(x);
    ASSERT_EQ(derivative.Node()->TypeCode(), IfZeroTypeCode);
    EXPECT_EQ(derivative.Node()->Operand1().Node(), t.Node());
    EXPECT_EQ(Text(derivative.Node()->Operand2()), L"1");
    EXPECT_EQ(static_cast<const IfZeroRValue&>(*derivative.Node()).OperatorName(), L"IfZero");
}

TEST(EitherOr, EvaluatesAsTheFirstAndShowsTheSimplerForm)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    const SymScalar smallerFirst = EitherOr(x, sin(y));
    EXPECT_EQ(smallerFirst.Value(), ZRReal(1));
    EXPECT_EQ(Text(smallerFirst), L"x");
    const SymScalar equalCounts = EitherOr(x, y);
    EXPECT_EQ(equalCounts.Value(), ZRReal(1));
    EXPECT_EQ(Text(equalCounts), L"y");
    const SymScalar smallerSecond = EitherOr(sin(x), y);
    EXPECT_EQ(static_cast<const EitherOrRValue&>(*smallerSecond.Node()).SimplerAlternative().Node(),
              y.Node());
    EXPECT_EQ(Text(EitherOr(sin(x), y).Node()->Differentiate(y)), L"1");
}

TEST(ConditionalBlob, EveryNodeReadsBackWithItsPrintAndValue)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    struct BlobCase
    {
        const char* what;
        SymScalar node;
        int32_t typeCode;
    };
    const std::vector<BlobCase> cases = {
        {"piece", Piece(x, Less(x, y)), PieceTypeCode},
        {"otherwise", Otherwise(y), OtherwiseTypeCode},
        {"piecewise", Piecewise({Piece(x, Greater(x, y)), Otherwise(y)}), PiecewiseTypeCode},
        {"empty piecewise", Piecewise({}), PiecewiseTypeCode},
        {"if zero", IfZero(x, y, sin(x)), IfZeroTypeCode},
        {"either or", EitherOr(sin(x), y), EitherOrTypeCode},
    };
    for (const BlobCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const SymScalar read = ThroughBlob(c.node);
        EXPECT_EQ(read.Node()->TypeCode(), c.typeCode);
        EXPECT_EQ(Text(read), Text(c.node));
        EXPECT_EQ(read.Value(), c.node.Value());
        EXPECT_EQ(read.Node()->Evaluate(), c.node.Node()->Evaluate());
    }
}

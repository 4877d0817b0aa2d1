#include "geometry/engine/SymGMidpoint.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/SymGProportionalpoint.h"
#include "geometry/symconstructions/SymPointConstructions.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <gtest/gtest.h>

namespace
{
SymGPoint* PointOf(const RefCountPtr& handle)
{
    return static_cast<SymGPoint*>(as_gobject(handle));
}

// A = (a1, a2) and B = (b1, b2) with variables, so that the exact values
// show how they were built; the target starts at the origin.
class ExactRelationTest : public ::testing::Test
{
protected:
    ExactRelationTest()
        : a1(Variable(L"a1", 1)), a2(Variable(L"a2", 2)), b1(Variable(L"b1", 5)), b2(Variable(L"b2", 4)),
          a(new SymGPoint(nullptr, SymPoint(a1, a2))), b(new SymGPoint(nullptr, SymPoint(b1, b2))),
          target(new SymGPoint(nullptr, Point(0, 0)))
    {
    }

    SymPoint A() const { return PointOf(a)->GetPoint(); }
    SymPoint B() const { return PointOf(b)->GetPoint(); }
    SymPoint Result() const { return PointOf(target)->GetPoint(); }

    SymScalar a1, a2, b1, b2;
    RefCountPtr a, b, target;
};
} // namespace

TEST_F(ExactRelationTest, MidpointIsHalfOfEachPointAdded)
{
    SymConstructMidpoint construction(nullptr, PointOf(a), PointOf(b), PointOf(target), 1);
    construction.evaluate();
    const SymScalar two(2);
    const SymVector expected = A() / two + B() / two;
    EXPECT_TRUE(SameExpression(Result().X(), expected.X()));
    EXPECT_FALSE(SameExpression(Result().X(), ((A() + B()) / two).X()));
    ExpectPoint(Result(), 3, 3);
    EXPECT_TRUE(PointOf(target)->has_flag(gobject::SymbolicPassFlag));
}

TEST_F(ExactRelationTest, EndOppositeAnotherAboutTheMidpointIsTwiceItMinusTheOther)
{
    SymConstructMidpoint construction(nullptr, PointOf(a), PointOf(b), PointOf(target), 0);
    construction.evaluate();
    const SymVector expected = SymVector_Subtract(SymVector_Scale(SymScalar(2), A()), B());
    EXPECT_TRUE(SameExpression(Result().Y(), expected.Y()));
    ExpectPoint(Result(), -3, 0);
}

struct ProportionCase
{
    const char* what;
    int32_t role;
    double k;
    bool stored;
    double x; // the stored point, for A = (1, 2) and B = (5, 4) in the roles' order
    double y;
};

class ProportionalPointTest : public ExactRelationTest, public ::testing::WithParamInterface<ProportionCase>
{
};

TEST_P(ProportionalPointTest, ComputesThePointOfItsRole)
{
    const ProportionCase& c = GetParam();
    RefCountPtr relation(
        new SymGProportionalpoint(nullptr, PointOf(a), PointOf(b), PointOf(target), SymScalar(ZRReal(c.k))));
    SymConstructProportionalpoint construction(nullptr, PointOf(a), PointOf(b), PointOf(target),
                                               as_gobject(relation), c.role);
    construction.evaluate();
    EXPECT_TRUE(PointOf(target)->has_flag(gobject::SymbolicPassFlag));
    EXPECT_EQ(construction.defined, c.stored);
    if (c.stored)
        ExpectPoint(Result(), c.x, c.y);
    else
        ExpectPoint(Result(), 0, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Roles, ProportionalPointTest,
    ::testing::Values(ProportionCase{"dividing_half", 2, 0.5, true, 3, 3},
                      ProportionCase{"dividing_quarter", 2, 0.25, true, 2, 2.5},
                      // X = (1, 2) divides P and Q = (5, 4) at 1/2: P = 2X - Q.
                      ProportionCase{"first_end", 0, 0.5, true, -3, 0},
                      ProportionCase{"second_end", 1, 0.5, true, -3, 0},
                      ProportionCase{"second_end_at_zero", 1, 0, false, 0, 0},
                      ProportionCase{"first_end_at_one", 0, 1, false, 0, 0},
                      ProportionCase{"unknown_role", 3, 0.5, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ExactRelationTest, HalfRatioGivesHalfOfEachPoint)
{
    const SymScalar half = SymScalarDivide(SymScalar(1), SymScalar(2));
    RefCountPtr relation(new SymGProportionalpoint(nullptr, PointOf(a), PointOf(b), PointOf(target), half));
    SymConstructProportionalpoint construction(nullptr, PointOf(a), PointOf(b), PointOf(target),
                                               as_gobject(relation), 2);
    construction.evaluate();
    const SymVector expected =
        SymVector_Scale(SymScalar(1) - half, A()) + SymVector_Scale(half, B());
    EXPECT_TRUE(SameExpression(Result().X(), expected.X()));
    ExpectPoint(Result(), 3, 3);
}

TEST_F(ExactRelationTest, SymbolicRatioNumericallyZeroStillDivides)
{
    const SymScalar k = Variable(L"k", 0);
    RefCountPtr relation(new SymGProportionalpoint(nullptr, PointOf(a), PointOf(b), PointOf(target), k));
    SymConstructProportionalpoint construction(nullptr, PointOf(a), PointOf(b), PointOf(target),
                                               as_gobject(relation), 1);
    construction.evaluate();
    // The numeric step gives up; the exact point is the formula in k, which
    // at k = 1/2 is 2X - P.
    EXPECT_FALSE(construction.defined);
    EXPECT_NEAR(Result().X().EvaluateAt(k, ZRReal(0.5)).Value(), -3, 1e-12);
    EXPECT_NEAR(Result().Y().EvaluateAt(k, ZRReal(0.5)).Value(), 0, 1e-12);
}

struct RatioCase
{
    double px, py, qx, qy, xx, xy;
    double ratio;
};

class MeasuredRatioTest : public ::testing::TestWithParam<RatioCase>
{
};

TEST_P(MeasuredRatioTest, RatioOfTheDividingPointsPosition)
{
    const RatioCase& c = GetParam();
    RefCountPtr p(new SymGPoint(nullptr, Point(c.px, c.py)));
    RefCountPtr q(new SymGPoint(nullptr, Point(c.qx, c.qy)));
    RefCountPtr x(new SymGPoint(nullptr, Point(c.xx, c.xy)));
    RefCountPtr relation(new SymGProportionalpoint(nullptr, PointOf(p), PointOf(q), PointOf(x), SymScalar(0)));
    EXPECT_NEAR(static_cast<SymGProportionalpoint*>(as_gobject(relation))->NumericValue().Value(), c.ratio,
                1e-12);
}

INSTANTIATE_TEST_SUITE_P(Positions, MeasuredRatioTest,
                         ::testing::Values(RatioCase{0, 0, 4, 0, 2, 0, 0.5}, RatioCase{0, 0, 4, 0, 1, 3, 0.25},
                                           RatioCase{0, 0, 4, 0, -4, 0, -1}, RatioCase{1, 1, 1, 1, 5, 5, 0}));

TEST(SymGProportionalpoint, NumericValueSetsTheExactRatioAndTheNumericOne)
{
    const SymScalar k = Variable(L"k", 0.5);
    RefCountPtr p(new SymGPoint(nullptr, Point(0, 0)));
    RefCountPtr relation(new SymGProportionalpoint(nullptr, PointOf(p), PointOf(p), PointOf(p), k));
    auto* proportional = static_cast<SymGProportionalpoint*>(as_gobject(relation));
    proportional->SetNumericValue(ZRReal(0.75));
    EXPECT_NEAR(proportional->ratio().Value(), 0.75, 1e-12);
    EXPECT_NEAR(ValueOf(proportional->ExactValue()), 0.75, 1e-12);
}

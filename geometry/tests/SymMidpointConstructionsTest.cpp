#include "algebra/names/NameSpaces.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGCongruence3.h"
#include "geometry/engine/SymGCongruence4.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGMidpoint.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/SymGProportionalpoint.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/symconstructions/SymPointConstructions.h"
#include "geometry/symedges/SymDistance.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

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

INSTANTIATE_TEST_SUITE_P(Roles, ProportionalPointTest,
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
    const SymVector expected = SymVector_Scale(SymScalar(1) - half, A()) + SymVector_Scale(half, B());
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
    RefCountPtr relation(
        new SymGProportionalpoint(nullptr, PointOf(p), PointOf(q), PointOf(x), SymScalar(0)));
    EXPECT_NEAR(static_cast<SymGProportionalpoint*>(as_gobject(relation))->NumericValue().Value(), c.ratio,
                1e-12);
}

INSTANTIATE_TEST_SUITE_P(Positions, MeasuredRatioTest,
                         ::testing::Values(RatioCase{0, 0, 4, 0, 2, 0, 0.5},
                                           RatioCase{0, 0, 4, 0, 1, 3, 0.25},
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

namespace
{
struct BisectorCase
{
    const char* what;
    bool segments;    // two segments from the common end point (1, 1), else two lines
    bool vertexKnown; // the common end point has its exact value
    int32_t firstSign;
    int32_t secondSign;
    s_line drawn;
};

class AngleBisectorTest : public ::testing::TestWithParam<BisectorCase>
{
protected:
    NameSpaceArray names{4};
    ConstructionFormulas formulas{&names};
    SymGeometryFormulas library{&formulas};
};

// The exact line scaled to a unit normal is the numeric line, same sense.
void ExpectSameLine(const SymLine& exact, const s_line& numeric)
{
    s_line e = exact.ToNumeric();
    e.normalize();
    s_line n = numeric;
    n.normalize();
    EXPECT_NEAR(e.normal.x.Value(), n.normal.x.Value(), 1e-9);
    EXPECT_NEAR(e.normal.y.Value(), n.normal.y.Value(), 1e-9);
    EXPECT_NEAR(e.constant.Value(), n.constant.Value(), 1e-9);
}
} // namespace

TEST_P(AngleBisectorTest, BisectsTheSignedNormalsThroughTheVertex)
{
    const BisectorCase& c = GetParam();
    RefCountPtr vertex(new SymGPoint(&library, SymPoint(Variable(L"p", 1), Variable(L"q", 1))));
    RefCountPtr east(new SymGPoint(&library, Point(5, 1)));
    RefCountPtr north(new SymGPoint(&library, Point(1, 4)));
    if (c.vertexKnown)
        as_gobject(vertex)->set_flag(gobject::SymbolicPassFlag);
    // y = 1 and x = 1, as segments from (1, 1) or as lines.
    RefCountPtr first(
        c.segments ? static_cast<gobject*>(new SymGSegment(&library, as_gobject(vertex), as_gobject(east)))
                   : new SymGLine(&library, SymLine(SymVector(Number(0), Number(2)), Number(-2))));
    RefCountPtr second(
        c.segments ? static_cast<gobject*>(new SymGSegment(&library, as_gobject(vertex), as_gobject(north)))
                   : new SymGLine(&library, SymLine(SymVector(Number(-1), Number(0)), Number(1))));
    RefCountPtr line(
        new SymGLine(&library, SymLine::ConstructFromCoefficients(Number(c.drawn.normal.x.Value()),
                                                                  Number(c.drawn.normal.y.Value()),
                                                                  Number(c.drawn.constant.Value()), false)));
    gobject* target = as_gobject(line);
    SymConstructAngleBisectorMidLine construction(&library, as_gobject(first), as_gobject(second),
                                                  c.firstSign, c.secondSign, target);
    construction.evaluate();

    ASSERT_TRUE(target->has_flag(gobject::SymbolicPassFlag));
    const SymLine exact = static_cast<SymGLine*>(target)->GetLine();
    ExpectSameLine(exact, target->get_line());
    EXPECT_NEAR(ValueOf(Dot(exact.CoefficientVector(), Point(1, 1)) + exact.Constant()), 0, 1e-9);
    // A known common end point is the point the line is built through, else
    // the exact meeting point of the lines.
    const SymLine l1 = SymBasicGeomObj::FromGobject(as_gobject(first))->GetLine();
    const SymLine l2 = SymBasicGeomObj::FromGobject(as_gobject(second))->GetLine();
    const SymLine viaVertex =
        library.BisectorOfLines(l1, c.firstSign, l2, c.secondSign, PointOf(vertex)->GetPoint(), true);
    const bool reversed = ValueOf(exact.Constant()) * ValueOf(viaVertex.Constant()) < 0;
    const SymScalar expected = reversed ? -viaVertex.Constant() : viaVertex.Constant();
    EXPECT_EQ(SameExpression(exact.Constant(), expected), c.segments && c.vertexKnown);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AngleBisectorTest,
    ::testing::Values(BisectorCase{"segments_known_vertex", true, true, 1, 1, s_line(1, 1, -2)},
                      BisectorCase{"segments_known_vertex_reversed", true, true, 1, 1, s_line(-1, -1, 2)},
                      BisectorCase{"segments_unknown_vertex", true, false, 1, 1, s_line(1, 1, -2)},
                      BisectorCase{"lines_same_signs", false, false, 1, 1, s_line(1, -1, 0)},
                      BisectorCase{"lines_opposite_signs", false, false, 1, -1, s_line(1, 1, -2)},
                      BisectorCase{"lines_opposite_signs_reversed", false, false, -1, 1, s_line(1, 1, -2)}),
    [](const auto& info) { return std::string(info.param.what); });

namespace
{
struct EndpointCase
{
    const char* what;
    bool lengthKnown;    // the length |AB| is recorded exactly as s
    bool sourcesSwapped; // the length runs from B to A
    bool sourceFirst;    // the segment AB is the congruence's first segment
};

// A = (0, 0), B = (3, 4) and the second segment from C = (c1, c2) to
// D = (5, 5); the congruence stands on C.
class CongruenceEndpointTest : public ::testing::TestWithParam<EndpointCase>
{
protected:
    NameSpaceArray names{4};
    ConstructionFormulas formulas{&names};
    SymGeometryFormulas library{&formulas};
    RefCountPtr a{new SymGPoint(&library, Point(0, 0))};
    RefCountPtr b{new SymGPoint(&library, Point(3, 4))};
    RefCountPtr c{new SymGPoint(&library, SymPoint(Variable(L"c1", 1), Variable(L"c2", 2)))};
    RefCountPtr d{new SymGPoint(&library, Point(5, 5))};
    RefCountPtr ab{new SymGSegment(&library, as_gobject(a), as_gobject(b))};
    RefCountPtr cd{new SymGSegment(&library, as_gobject(c), as_gobject(d))};
};
} // namespace

TEST_P(CongruenceEndpointTest, StandsOnTheCentreWithTheSourceLength)
{
    const EndpointCase& e = GetParam();
    const SymScalar s = Variable(L"s", 5);
    if (e.lengthKnown)
        formulas.RecordDistance(as_gobject(a), as_gobject(b), s);
    RefCountPtr congruence(e.sourceFirst ? new SymGCongruence4(&library, as_gobject(ab), as_gobject(cd))
                                         : new SymGCongruence4(&library, as_gobject(cd), as_gobject(ab)));
    RefCountPtr carrier(new SymDistance(as_gobject(d), as_gobject(congruence), false));
    gobject* first = as_gobject(e.sourcesSwapped ? b : a);
    gobject* second = as_gobject(e.sourcesSwapped ? a : b);
    SymConstructCongruenceEndpoint construction(&library, first, second, as_gobject(c), as_gobject(carrier),
                                                as_gobject(congruence));
    construction.evaluate();

    gobject* vertex = as_gobject(congruence);
    ASSERT_TRUE(vertex->has_flag(gobject::SymbolicPassFlag));
    const SymPoint centre = SymBasicGeomObj::FromGobject(vertex)->GetPoint();
    EXPECT_TRUE(SameExpression(centre.X(), Variable(L"c1", 1)));
    EXPECT_TRUE(SameExpression(centre.Y(), Variable(L"c2", 2)));
    EXPECT_NEAR(vertex->get_point().x.Value(), 1, 1e-12);
    EXPECT_NEAR(vertex->get_point().y.Value(), 2, 1e-12);
    EXPECT_NEAR(vertex->radius().Value(), 0, 1e-12);

    const auto* length = dynamic_cast<QuantitativeSymEdge*>(static_cast<edge*>(as_gobject(carrier)));
    EXPECT_NEAR(ValueOf(length->ExactValue()), 5, 1e-12);
    EXPECT_NEAR(static_cast<edge*>(as_gobject(carrier))->value().Value(), 5, 1e-12);
    EXPECT_EQ(SameExpression(length->ExactValue(), s), e.lengthKnown);
    // A known length is kept for the congruent segment's end points.
    const edge* kept = formulas.FindDistance(as_gobject(c), as_gobject(d));
    ASSERT_EQ(kept != nullptr, e.lengthKnown);
    if (kept)
        EXPECT_TRUE(SameExpression(ConstructionFormulas::ConstraintValue(*kept), s));
}

INSTANTIATE_TEST_SUITE_P(Lengths, CongruenceEndpointTest,
                         ::testing::Values(EndpointCase{"known_length", true, false, true},
                                           EndpointCase{"known_length_sources_swapped", true, true, true},
                                           EndpointCase{"known_length_source_second", true, false, false},
                                           EndpointCase{"computed_length", false, false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ExactRelationTest, CongruenceApexLiesOnTheExactBisectorOfTheFarEnds)
{
    RefCountPtr apex(new SymGPoint(nullptr, Point(3, 0)));
    RefCountPtr first(new SymGSegment(nullptr, as_gobject(apex), as_gobject(a)));
    RefCountPtr second(new SymGSegment(nullptr, as_gobject(apex), as_gobject(b)));
    RefCountPtr congruence(
        new SymGCongruence3(nullptr, as_gobject(first), as_gobject(second), as_gobject(apex)));
    SymConstructCongruenceMidpoint construction(nullptr, PointOf(a), PointOf(b), as_gobject(congruence));
    construction.evaluate();

    gobject* vertex = as_gobject(congruence);
    ASSERT_TRUE(vertex->has_flag(gobject::SymbolicPassFlag));
    const SymLine exact = SymBasicGeomObj::FromGobject(vertex)->GetLine();
    const SymLine expected = SymGeometryFormulas::PerpendicularBisector(A(), B());
    EXPECT_TRUE(SameExpression(exact.Constant(), expected.Constant()));
    EXPECT_TRUE(SameExpression(exact.CoefficientX(), b1 - a1));
    EXPECT_TRUE(SameExpression(exact.CoefficientY(), b2 - a2));
    ExpectSameLine(exact, vertex->get_line());
}

namespace
{
class CongruenceResetTest : public CongruenceEndpointTest
{
};
} // namespace

TEST_F(CongruenceResetTest, ResetStartsAFreshRecordAndPlacesTheVertexNumerically)
{
    formulas.RecordDistance(as_gobject(a), as_gobject(b), Variable(L"s", 5));
    RefCountPtr congruence(new SymGCongruence4(&library, as_gobject(ab), as_gobject(cd)));
    RefCountPtr carrier(new SymDistance(as_gobject(d), as_gobject(congruence), false));
    SymConstructCongruenceEndpoint construction(&library, as_gobject(a), as_gobject(b), as_gobject(c),
                                                as_gobject(carrier), as_gobject(congruence));
    construction.reset();

    EXPECT_EQ(formulas.FindDistance(as_gobject(a), as_gobject(b)), nullptr);
    EXPECT_NEAR(as_gobject(congruence)->get_point().x.Value(), 1, 1e-12);
    EXPECT_NEAR(as_gobject(congruence)->get_point().y.Value(), 2, 1e-12);
    EXPECT_NEAR(static_cast<edge*>(as_gobject(carrier))->value().Value(), 5, 1e-12);
    EXPECT_FALSE(as_gobject(congruence)->has_flag(gobject::SymbolicPassFlag));
}

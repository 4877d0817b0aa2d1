#include "geometry/engine/gobjectVisitor.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/gexpression.h"
#include "geometry/symedges/SymAngle.h"
#include "geometry/symedges/SymAnimation.h"
#include "geometry/symedges/SymCount.h"
#include "geometry/symedges/SymDirection.h"
#include "geometry/symedges/SymDirectionBetweenPoints.h"
#include "geometry/symedges/SymDistance.h"
#include "geometry/symedges/SymIncidence.h"
#include "geometry/symedges/SymRadius.h"
#include "geometry/symedges/SymTangency.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/tests/SymEdgeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

namespace
{
constexpr double Pi = std::numbers::pi;

struct ConstantCase
{
    bool variable;
    double number;
    bool expected;
};

// A distance has a numeric value of its own only when its exact value is a
// numeric constant of a usable size.
class DistanceNumericValueTest : public ::testing::TestWithParam<ConstantCase>
{
};

TEST_P(DistanceNumericValueTest, ConstantExactValueOnly)
{
    const ConstantCase& c = GetParam();
    RefCountPtr hold_a;
    RefCountPtr hold_b;
    RefCountPtr hold_edge;
    gpoint* a = MakePoint(hold_a, 0, 0);
    gpoint* b = MakePoint(hold_b, 3, 0);
    const SymScalar value = c.variable ? Variable(L"a", c.number) : SymScalar(ZRReal(c.number));
    auto* distance = Held(hold_edge, new SymDistance(a, b, value, true));
    EXPECT_EQ(distance->has_numeric_value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DistanceNumericValueTest,
                         ::testing::Values(ConstantCase{false, 3, true}, ConstantCase{true, 3, false},
                                           ConstantCase{false, 0, false}));

// A scaling by 2 of a distance measured as 1.5 makes 3 the exact number, the
// numeric value and the held vertex's number.
TEST(SymDistanceTest, TransformScalesEveryNumber)
{
    VariableEngine engine;
    RefCountPtr hold_a;
    RefCountPtr hold_b;
    RefCountPtr hold_edge;
    gpoint* a = MakePoint(hold_a, 0, 0);
    gpoint* b = MakePoint(hold_b, 1.5, 0);
    auto* distance = Held(hold_edge, new SymDistance(a, b, Variable(L"d", 1.5) * SymScalar(2), true));
    distance->register_expressions(engine);
    distance->transform_by(transform::make_uniform_scaling(ZRReal(2)));
    EXPECT_EQ(distance->Value().Value(), ZRReal(3));
    EXPECT_EQ(distance->value(), ZRReal(3));
    EXPECT_EQ(distance->ExpressionVertex()->numeric_value(), ZRReal(3));
}

// The radius transforms the same way, from the circle it measures.
TEST(SymRadiusTest, ExactValueAndNumber)
{
    RefCountPtr hold_point;
    RefCountPtr hold_edge;
    gpoint* point = MakePoint(hold_point, 0, 0);
    auto* radius = Held(hold_edge, new SymRadius(point, SymScalar(4)));
    EXPECT_EQ(radius->value(), ZRReal(4));
    EXPECT_TRUE(radius->has_numeric_value());
    EXPECT_TRUE(SameExpression(radius->ScalarValue(), SymScalar(4)));
}

// Lines for the angle tests: the first runs along (1, 0), the second along
// the given vector.
struct AngleFigure
{
    AngleFigure(s_vector second_along, int32_t sign_a, int32_t sign_b, const FlaggedSymScalar& value)
    {
        first = Held(hold_first, new given_line(0, 1, 0, s_vector(1, 0)));
        second = Held(hold_second, new given_line(1, 0, 0, second_along));
        angle = Held(hold_angle, new SymAngle(first, second, value, sign_a, sign_b));
    }

    RefCountPtr hold_first;
    RefCountPtr hold_second;
    RefCountPtr hold_angle;
    given_line* first;
    given_line* second;
    SymAngle* angle;
};

struct OrientedCase
{
    double angle;
    int32_t sign_b; // with sign a = 1: -1 no half turn, 1 a half turn
    double second_along_y; // the sense comes from the second line's direction
    bool from_first;
    double expected;
};

// The angle seen from either endpoint, by the orientation bits.
class OrientedValueTest : public ::testing::TestWithParam<OrientedCase>
{
};

TEST_P(OrientedValueTest, SeenFromAnEndpoint)
{
    const OrientedCase& c = GetParam();
    AngleFigure figure(s_vector(1, c.second_along_y), 1, c.sign_b, FlaggedSymScalar(Number(c.angle), 0));
    const SymScalar seen = figure.angle->OrientedValue(
        c.from_first ? static_cast<gobject*>(figure.first) : static_cast<gobject*>(figure.second));
    // Turns are added in extended reals: a million radians keeps 1e-9.
    EXPECT_NEAR(ValueOf(seen), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrientedValueTest,
    ::testing::Values(
        // Both bits clear.
        OrientedCase{Pi / 3, -1, -1, true, Pi / 3}, OrientedCase{Pi / 3, -1, -1, false, 5 * Pi / 3},
        // Bit 0 (a half turn) set.
        OrientedCase{Pi / 3, 1, 1, true, 4 * Pi / 3},
        // Counterclockwise: negated from the first endpoint.
        OrientedCase{Pi / 3, -1, 1, true, 5 * Pi / 3}, OrientedCase{Pi / 3, -1, 1, false, Pi / 3},
        // Many turns away in either sense: brought into range.
        OrientedCase{1e6, -1, -1, true, std::fmod(1e6, 2 * Pi)},
        OrientedCase{1e6, -1, -1, false, 2 * Pi - std::fmod(1e6, 2 * Pi)}));

// The orientation bits the figures above rely on.
TEST(SymAngleTest, OrientationBitsOfTheFigures)
{
    const FlaggedSymScalar value(Number(1), 0);
    EXPECT_EQ(AngleFigure(s_vector(1, -1), 1, -1, value).angle->orientation(), 0);
    EXPECT_EQ(AngleFigure(s_vector(1, 1), 1, 1, value).angle->orientation(), gangle::HalfTurnBit);
    EXPECT_EQ(AngleFigure(s_vector(1, 1), 1, -1, value).angle->orientation(), gangle::CounterclockwiseBit);
}

// A value without a finite number is handed back as it is.
TEST(SymAngleTest, InfiniteValueIsNotTurned)
{
    AngleFigure figure(s_vector(1, -1), 1, -1, FlaggedSymScalar(SymScalar(ZRReal(ZRReal::PlusInfinity)), 0));
    EXPECT_TRUE(figure.angle->OrientedValue(figure.second).Value().IsInfinite());
}

struct ZeroAngleCase
{
    // Built when the test runs, after the libraries are initialised.
    std::function<SymScalar()> value;
    bool expected;
};

class ZeroAngleTest : public ::testing::TestWithParam<ZeroAngleCase>
{
};

TEST_P(ZeroAngleTest, OnlyTheExactZero)
{
    AngleFigure figure(s_vector(1, 1), 1, -1, FlaggedSymScalar(GetParam().value(), 0));
    EXPECT_EQ(figure.angle->is_zero_angle(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZeroAngleTest,
                         ::testing::Values(ZeroAngleCase{[] { return SymScalar(0); }, true},
                                           ZeroAngleCase{[] { return SymScalarDivide(SymScalar::Pi(), SymScalar(2)); },
                                                         false},
                                           ZeroAngleCase{[] { return Number(1e-6); }, false}));

// A degree value is read in radians, a supplement as pi minus the angle.
TEST(SymAngleTest, ScalarValueIsTheRadianAngle)
{
    AngleFigure figure(s_vector(1, 1), 1, -1, FlaggedSymScalar(SymScalar(60), FlaggedSymScalar::Degrees | 1));
    EXPECT_NEAR(ValueOf(figure.angle->ScalarValue()), 2 * Pi / 3, 1e-12);
    EXPECT_NEAR(figure.angle->value().Value(), 2 * Pi / 3, 1e-12);
    EXPECT_TRUE(SameExpression(figure.angle->Value(), SymScalar(60)));
}

struct SlopeCase
{
    double number;
    double x;
    double y;
};

// A slope number sets the direction (1, slope) normalised; an infinite
// slope the vertical.
class SlopeDirectionTest : public ::testing::TestWithParam<SlopeCase>
{
};

TEST_P(SlopeDirectionTest, StoresTheDirection)
{
    const SlopeCase& c = GetParam();
    RefCountPtr hold_line;
    RefCountPtr hold_edge;
    auto* line = Held(hold_line, new given_line(0, 1, 0));
    auto* direction = Held(hold_edge, new SymDirection(line, Variable(L"m", 0), s_vector(1, 0)));
    direction->SetNumericValue(std::isinf(c.number) ? ZRReal(ZRReal::PlusInfinity) : ZRReal(c.number));
    EXPECT_NEAR(direction->get_vector().x.Value(), c.x, 1e-12);
    EXPECT_NEAR(direction->get_vector().y.Value(), c.y, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlopeDirectionTest,
                         ::testing::Values(SlopeCase{std::numeric_limits<double>::infinity(), 0, 1},
                                           SlopeCase{1, std::sqrt(0.5), std::sqrt(0.5)}, SlopeCase{0, 1, 0}));

// An angle number sets the direction (cos, sin).
TEST(SymDirectionTest, AngleNumberSetsTheDirection)
{
    RefCountPtr hold_line;
    RefCountPtr hold_edge;
    auto* line = Held(hold_line, new given_line(0, 1, 0));
    auto* direction = Held(hold_edge, new SymDirection(line, FlaggedSymScalar(Number(0), 0), false));
    direction->SetNumericValue(ZRReal(Pi / 2));
    EXPECT_NEAR(direction->get_vector().x.Value(), 0, 1e-12);
    EXPECT_NEAR(direction->get_vector().y.Value(), 1, 1e-12);
    EXPECT_NEAR(direction->Value().Value().Value(), Pi / 2, 1e-12);
}

struct MeasuredSlopeCase
{
    double a;
    double b;
    double expected; // infinity for a vertical line
};

// The slope measured on a line with normal (a, b).
class MeasuredSlopeTest : public ::testing::TestWithParam<MeasuredSlopeCase>
{
};

TEST_P(MeasuredSlopeTest, SlopeOfTheLine)
{
    const MeasuredSlopeCase& c = GetParam();
    RefCountPtr hold_line;
    RefCountPtr hold_edge;
    auto* line = Held(hold_line, new given_line(c.a, c.b, 0));
    auto* direction = Held(hold_edge, new SymDirection(line, Variable(L"m", 0), s_vector(1, 0)));
    const ZRReal slope = direction->NumericValue();
    if (std::isinf(c.expected))
    {
        EXPECT_TRUE(slope.IsInfinite() && slope.Value() > 0);
    }
    else
    {
        EXPECT_NEAR(slope.Value(), c.expected, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MeasuredSlopeTest,
                         ::testing::Values(MeasuredSlopeCase{0, 1, 0},
                                           MeasuredSlopeCase{1, 0, std::numeric_limits<double>::infinity()},
                                           MeasuredSlopeCase{-2, 1, 2}));

struct CountCase
{
    ZRReal number;
    int32_t expected;
};

// A number from the figure becomes a whole count of at least 3.
class SymCountTest : public ::testing::TestWithParam<CountCase>
{
};

TEST_P(SymCountTest, SetNumericValueStoresAWholeCount)
{
    const CountCase& c = GetParam();
    RefCountPtr hold_object;
    RefCountPtr hold_edge;
    gpoint* object = MakePoint(hold_object, 0, 0);
    auto* count = Held(hold_edge, new SymCount(object, Variable(L"n", 5)));
    count->SetNumericValue(c.number);
    EXPECT_EQ(count->count(), c.expected);
    EXPECT_EQ(count->Value().Value(), ZRReal(c.expected));
    EXPECT_EQ(count->NumericValue(), ZRReal(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SymCountTest,
    ::testing::Values(CountCase{ZRReal(2.9), 3}, CountCase{ZRReal(7.8), 7}, CountCase{ZRReal(-5), 3},
                      CountCase{ZRReal(ZRReal::PlusInfinity), 3}, CountCase{ZRReal(ZRReal::Indeterminate), 3},
                      CountCase{ZRReal(1e12), std::numeric_limits<int32_t>::max()}));

// The animated point on the line 3 x + 4 y - 10 = 0.
struct AnimationFigure
{
    explicit AnimationFigure(double cached)
    {
        line = Held(hold_line,
                    new exact_given_line(SymLine(SymVector(SymScalar(3), SymScalar(4)), SymScalar(-10))));
        point = MakePoint(hold_point, 0, 0);
        animation = Held(hold_animation, new SymAnimation(point, line, Variable(L"s", cached)));
    }

    RefCountPtr hold_line;
    RefCountPtr hold_point;
    RefCountPtr hold_animation;
    exact_given_line* line;
    gpoint* point;
    SymAnimation* animation;
};

// A point still at the cached parameter keeps it; a moved point takes its
// projection's parameter per unit of the exact normal (length 5).
TEST(SymAnimationTest, NumericValueFollowsThePoint)
{
    AnimationFigure figure(0.5);
    figure.point->SetPosition(figure.line->numeric_point_at(ZRReal(0.5)));
    EXPECT_EQ(figure.animation->NumericValue(), ZRReal(0.5));

    figure.point->SetPosition(figure.line->numeric_point_at(ZRReal(3)));
    EXPECT_NEAR(figure.animation->NumericValue().Value(), 3.0 / 5, 1e-12);
}

TEST(SymAnimationTest, ScalarValueIsZeroAndBoundsPrintOnlyConstants)
{
    AnimationFigure figure(0.5);
    EXPECT_TRUE(figure.animation->ScalarValue().IsZero());
    // Printed as the numeric animation prints its range.
    EXPECT_EQ(figure.animation->lower_bound_text(6), ZRReal(0).AsString(6));
    EXPECT_EQ(figure.animation->upper_bound_text(6), ZRReal(1).AsString(6));
    figure.animation->set_bounds(Variable(L"lo", 0), SymScalar(2));
    EXPECT_EQ(figure.animation->lower_bound_text(6), L"");
    EXPECT_EQ(figure.animation->upper_bound_text(6), ZRReal(2).AsString(6));
}

// The number reaches the animated point's parameter.
TEST(SymAnimationTest, NumbersMoveTheParameter)
{
    AnimationFigure figure(0.5);
    figure.animation->SetNumericValue(ZRReal(0.25));
    EXPECT_EQ(figure.animation->parameter(), ZRReal(0.25));
    figure.animation->Value().SetValue(ZRReal(0.75));
    figure.animation->refresh_numeric_value();
    EXPECT_EQ(figure.animation->parameter(), ZRReal(0.75));
}

// Records which visitor operation an object called.
class NamingVisitor : public gobjectVisitor
{
public:
    void visit_other(gobject&) override { called = L"other"; }
    void visit_incidence(SymIncidence&) override { called = L"incidence"; }
    void visit_tangency(SymTangency&) override { called = L"tangency"; }
    void visit_distance(SymDistance&) override { called = L"distance"; }
    void visit_angle(SymAngle&) override { called = L"angle"; }
    void visit_direction_between_points(SymDirectionBetweenPoints&) override { called = L"between"; }
    void visit_direction(SymDirection&) override { called = L"direction"; }
    void visit_animation(SymAnimation&) override { called = L"animation"; }

    std::wstring called;
};

struct VisitCase
{
    const wchar_t* expected;
    int32_t kind;
    int32_t ce;
    // Builds the edge between a point and a line; the handle keeps it.
    std::function<gobject*(RefCountPtr&, gpoint*, given_line*)> make;
};

// Each class calls its own visitor operation (radius and count the first),
// and answers the codes of its numeric base.
class SymEdgeVisitTest : public ::testing::TestWithParam<VisitCase>
{
};

TEST_P(SymEdgeVisitTest, CallsItsOwnOperation)
{
    const VisitCase& c = GetParam();
    RefCountPtr hold_point;
    RefCountPtr hold_line;
    RefCountPtr hold_edge;
    gpoint* point = MakePoint(hold_point, 1, 1);
    auto* line = Held(hold_line, new given_line(0, 1, 0));
    gobject* object = c.make(hold_edge, point, line);
    NamingVisitor visitor;
    object->accept(visitor);
    EXPECT_EQ(visitor.called, c.expected);
    EXPECT_EQ(object->kind_code(), c.kind);
    EXPECT_EQ(object->ce_type(), c.ce);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SymEdgeVisitTest,
    ::testing::Values(
        VisitCase{L"distance", 41, 25,
                  [](RefCountPtr& h, gpoint* p, given_line* l) { return Held(h, new SymDistance(p, l, true)); }},
        VisitCase{L"angle", 50, 26,
                  [](RefCountPtr& h, gpoint*, given_line* l) {
                      return Held(h, new SymAngle(l, l, FlaggedSymScalar(SymScalar(1), 0), 1, 1));
                  }},
        VisitCase{L"other", 53, 31,
                  [](RefCountPtr& h, gpoint* p, given_line*) { return Held(h, new SymRadius(p, SymScalar(1))); }},
        VisitCase{L"direction", 51, 27,
                  [](RefCountPtr& h, gpoint*, given_line* l) {
                      return Held(h, new SymDirection(l, FlaggedSymScalar(SymScalar(1), 0), false));
                  }},
        VisitCase{L"other", 74, 46,
                  [](RefCountPtr& h, gpoint* p, given_line*) { return Held(h, new SymCount(p, SymScalar(4))); }},
        VisitCase{L"animation", 75, 35,
                  [](RefCountPtr& h, gpoint* p, given_line* l) {
                      return Held(h, new SymAnimation(p, l, SymScalar(0)));
                  }},
        VisitCase{L"incidence", 39, 25,
                  [](RefCountPtr& h, gpoint* p, given_line* l) { return Held(h, new SymIncidence(p, l)); }},
        VisitCase{L"tangency", 40, 25,
                  [](RefCountPtr& h, gpoint* p, given_line* l) { return Held(h, new SymTangency(p, l)); }},
        VisitCase{L"between", 125, 48, [](RefCountPtr& h, gpoint* p, given_line* l) {
                      return Held(h, new SymDirectionBetweenPoints(p, l, SymScalar(1)));
                  }}));

// An incidence and a tangency have the exact 0 as their scalar value; a
// direction between points its angle.
TEST(SymIncidenceTest, ScalarValues)
{
    RefCountPtr hold_point;
    RefCountPtr hold_line;
    RefCountPtr hold_incidence;
    RefCountPtr hold_tangency;
    RefCountPtr hold_direction;
    gpoint* point = MakePoint(hold_point, 1, 1);
    auto* line = Held(hold_line, new given_line(0, 1, 0));
    const SymEdge* incidence = Held(hold_incidence, new SymIncidence(point, line));
    EXPECT_TRUE(incidence->ScalarValue().IsZero());
    const SymEdge* tangency = Held(hold_tangency, new SymTangency(point, line));
    EXPECT_TRUE(tangency->ScalarValue().IsZero());
    const SymScalar theta = Variable(L"theta", 0.5);
    const SymEdge* direction = Held(hold_direction, new SymDirectionBetweenPoints(point, line, theta));
    EXPECT_TRUE(SameExpression(direction->ScalarValue(), theta));
}
} // namespace

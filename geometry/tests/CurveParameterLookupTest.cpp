#include "geometry/engine/SymGCentralConic.h"
#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/engine/SymGFunction.h"
#include "geometry/engine/SymGLocus.h"
#include "geometry/solver/gcurve_approximation_point.h"
#include "geometry/symconstructions/SymCurveApproximationConstructions.h"
#include "geometry/symedges/SymAnimation.h"
#include "geometry/tests/CurveTestSupport.h"

#include <cmath>
#include <numbers>
#include <string>

namespace
{
constexpr double Pi = std::numbers::pi;
constexpr double Tolerance = 1e-9;

// Conics, approximations and loci registered in the engine of the curve
// test, with points whose exact values lie on them.
class CurveParameterTest : public CurveTest
{
protected:
    // A conic object whose exact and drawn value is the conic.
    SymGCentralConic* AddConic(const SymEllipse& value)
    {
        auto* conic = new SymGCentralConic(&library, NewPoint(-1, 0), NewPoint(1, 0), NewPoint(0, 1), 0);
        conic->SetValue(value);
        conic->set_conic(value.ToNumeric());
        conic->set_flag(gobject::DefinedFlag);
        engine.add_object(conic);
        return conic;
    }

    // The conic of the type about (1, 2) whose first axis of length 3 points
    // at 30 degrees; b = 2 (a parabola has its vertex there and focal
    // distance 3).
    SymGCentralConic* TiltedConic(int32_t type)
    {
        const SymPoint base = Point(1, 2);
        const SymPoint end = Point(1 + 3 * std::cos(Pi / 6), 2 + 3 * std::sin(Pi / 6));
        if (type == SymEllipse::Parabola)
            return AddConic(SymEllipse::ConstructParabola(&library, end, base));
        return AddConic(SymEllipse(&library, base, end, Number(type == SymEllipse::Hyperbola ? -4 : 4), type));
    }

    // A defined point whose exact value is the curve's point at t.
    SymGPoint* PointAt(const SymGCurve& curve, const SymScalar& t)
    {
        const SymPoint exact = curve.PointAt(t);
        auto* point = new SymGPoint(&library, exact);
        point->set_flag(gobject::DefinedFlag);
        engine.add_object(point);
        return point;
    }

    // The point of the approximation with the index.
    edge* Bind(gobject* point, SymGCurveApproximation* approximation, int32_t index)
    {
        auto* link = new gcurve_approximation_point(point, approximation, index);
        engine.add_object(link);
        return link;
    }
};

struct ConicPointCase
{
    const char* what;
    int32_t type;
    double t;
};

class ConicPointParameter : public CurveParameterTest, public ::testing::WithParamInterface<ConicPointCase>
{
};
} // namespace

// A point bound to a conic gets the conic's own parameter of its exact
// value, both for the approximation fits and for the exact formulas.
TEST_P(ConicPointParameter, IsTheInverseOfTheConicPoint)
{
    const ConicPointCase& c = GetParam();
    SymGCentralConic* conic = TiltedConic(c.type);
    SymGPoint* point = PointAt(*conic, Number(c.t));
    EXPECT_NEAR(ValueOf(formulas.CurveParameterOf(point, conic)), c.t, Tolerance);
    EXPECT_NEAR(ValueOf(formulas.ParameterOnCurve(point, conic)), c.t, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConicPointParameter,
                         ::testing::Values(ConicPointCase{"ellipse", SymEllipse::Ellipse, 0.7},
                                           ConicPointCase{"ellipse_below_its_axis", SymEllipse::Ellipse, 5.5},
                                           ConicPointCase{"hyperbola", SymEllipse::Hyperbola, 0.5},
                                           ConicPointCase{"hyperbola_other_branch", SymEllipse::Hyperbola, 2.5},
                                           ConicPointCase{"parabola", SymEllipse::Parabola, -0.75}),
                         [](const auto& info) { return std::string(info.param.what); });

// The parameter is an expression of the point's exact value, not the
// number it has now: it follows the point's variables.
TEST_F(CurveParameterTest, AnEllipsePointsParameterFollowsItsVariables)
{
    SymGCentralConic* conic = TiltedConic(SymEllipse::Ellipse);
    const SymScalar w = Variable(L"w", 1.0);
    SymGPoint* point = PointAt(*conic, w);
    const SymScalar t = formulas.CurveParameterOf(point, conic);
    EXPECT_NEAR(ValueOf(t), 1.0, Tolerance);
    EXPECT_NEAR(At(t, w, 2.5), 2.5, Tolerance);
    EXPECT_NEAR(At(formulas.ParameterOnCurve(point, conic), w, 2.5), 2.5, Tolerance);
}

TEST_F(CurveParameterTest, APointOnACircleHasItsAngleAboutTheCentre)
{
    SymGCircle* circle = NewCircle(1, 1, 3, 1);
    EXPECT_NEAR(ValueOf(formulas.CurveParameterOf(NewPoint(1, 3), circle)), Pi / 2, Tolerance);
    EXPECT_NEAR(ValueOf(formulas.CurveParameterOf(NewPoint(1, -1), circle)), 3 * Pi / 2, Tolerance);
}

// An animation that moves the point along the curve states its parameter;
// it is taken before anything computed from the point.
TEST_F(CurveParameterTest, AnAnimationOfThePointComesFirst)
{
    SymGCentralConic* conic = TiltedConic(SymEllipse::Ellipse);
    SymGPoint* point = PointAt(*conic, Number(0.7));
    const SymScalar animated = Variable(L"s", 0.7);
    engine.add_object(new SymAnimation(point, conic, animated));
    EXPECT_TRUE(SameExpression(formulas.CurveParameterOf(point, conic), animated));
    EXPECT_TRUE(SameExpression(formulas.ParameterOnCurve(point, conic), animated));
    SymScalar t;
    ASSERT_TRUE(formulas.AnimationParameter(point, conic, t));
    EXPECT_TRUE(SameExpression(t, animated));
}

// On a curve with no exact inverse the point's numeric parameter stands as
// a constant.
TEST_F(CurveParameterTest, OtherCurvesGiveTheNumericParameterAsAConstant)
{
    const SymScalar x = Variable(L"x", 0);
    auto* graph = new SymGFunction(&library, x * x, x, ZRReal(-3), ZRReal(3));
    graph->set_flag(gobject::DefinedFlag);
    engine.add_object(graph);
    const SymScalar t = formulas.CurveParameterOf(NewPoint(1.5, 2.25), graph);
    EXPECT_NEAR(ValueOf(t), 1.5, 1e-6);
    EXPECT_TRUE(t.Node()->IsConstant());
}

// The driver of a locus runs it by the locus's own parameter variable;
// any other point has no animation along it.
TEST_F(CurveParameterTest, ALocusIsAnimatedByItsParameterThroughItsTracer)
{
    const SymScalar t = Variable(L"t", 0);
    auto* traced = new SymGPoint(&library, SymPoint(SymScalar(2) * cos(t), SymScalar(2) * sin(t)));
    traced->set_flag(gobject::DefinedFlag);
    engine.add_object(traced);
    auto* locus = new SymGLocus(&library, traced, t, ZRReal(0), ZRReal(2 * Pi));
    engine.add_object(locus);
    SymScalar found(7);
    ASSERT_TRUE(formulas.AnimationParameter(traced, locus, found));
    EXPECT_TRUE(SameExpression(found, t));
    EXPECT_TRUE(SameExpression(formulas.CurveParameterOf(traced, locus), t));
    SymScalar none(7);
    EXPECT_FALSE(formulas.AnimationParameter(NewPoint(1, 1), locus, none));
    EXPECT_EQ(ValueOf(none), 7);
}

namespace
{
struct ConicFitCase
{
    const char* what;
    double ta;
    int32_t i;
    double tb;
    int32_t j;
    double start;
    double step;
};

class ConicApproximationFit : public CurveParameterTest, public ::testing::WithParamInterface<ConicFitCase>
{
};
} // namespace

// Two given points on an ellipse fix the approximation by their exact
// parameters on it; along increasing index the parameter increases through
// the full turn.
TEST_P(ConicApproximationFit, TakesTheEllipseParametersOfItsPoints)
{
    const ConicFitCase& c = GetParam();
    SymGCentralConic* conic = TiltedConic(SymEllipse::Ellipse);
    auto* approximation = new SymGCurveApproximation(&library, conic, SymScalar(4), false, false);
    engine.add_object(approximation);
    const SymScalar w = Variable(L"w", c.tb);
    edge* a = Bind(PointAt(*conic, Number(c.ta)), approximation, c.i);
    edge* b = Bind(PointAt(*conic, w), approximation, c.j);
    SymConstructCurveApproximationPP step(&library, approximation, a, b);
    step.reset();
    step.evaluate_step();
    EXPECT_NEAR(ValueOf(approximation->Start()), c.start, Tolerance);
    EXPECT_NEAR(ValueOf(approximation->Step()), c.step, Tolerance);
    // The step is exact in the second point's variable.
    EXPECT_NEAR(At(approximation->Step(), w, c.tb + 0.1), c.step + 0.1 / (c.j - c.i), Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConicApproximationFit,
                         ::testing::Values(ConicFitCase{"zero_and_two", 0.5, 0, 1.5, 2, 0.5, 0.5},
                                           ConicFitCase{"through_the_turn", 5.5, 0, 0.5, 1, 5.5, 2 * Pi - 5.0},
                                           ConicFitCase{"one_and_three", 1.0, 1, 2.0, 3, 0.5, 0.5}),
                         [](const auto& info) { return std::string(info.param.what); });

#include "geometry/engine/SymGParametricCurve.h"

#include "geometry/constructions/construction.h"

#include "algebra/calculus/Implicitization.h"
#include "algebra/nodes/RValue.h"
#include "geometry/engine/SymGCircle.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/SymGTranslation.h"
#include "geometry/solver/ganimation.h"
#include "geometry/solver/gimage.h"
#include "geometry/symconstructions/SymConstructPOnCurve.h"
#include "geometry/symedges/SymAnimation.h"
#include "geometry/tests/CurveTestSupport.h"
#include "numeric/s_line.h"

#include <cmath>
#include <functional>
#include <vector>

namespace
{
using Builder = std::function<SymScalar(const SymScalar& t, const SymScalar& a)>;

// The circle x = a cos t, y = a sin t with a = 2, over [0, 2 pi].
class ParametricCurveTest : public CurveTest
{
protected:
    SymGParametricCurve* NewCurve(const Builder& x, const Builder& y, double lower, double upper)
    {
        auto* curve = new SymGParametricCurve(&library, x(t, a), y(t, a), t, ZRReal(lower), ZRReal(upper));
        engine.add_object(curve);
        return curve;
    }

    SymGParametricCurve* Circle()
    {
        return NewCurve([](const SymScalar& s, const SymScalar& r) { return r * cos(s); },
                        [](const SymScalar& s, const SymScalar& r) { return r * sin(s); }, 0, 2 * std::numbers::pi);
    }

    const SymScalar t = Variable(L"t", 0.25);
    const SymScalar a = Variable(L"a", 2);
};
} // namespace

TEST_F(ParametricCurveTest, ImplicitEquationIsAPendingEliminationWithNumbersForTheOtherVariables)
{
    SymScalar equation;
    ASSERT_TRUE(Circle()->GetImplicitEquation(equation, false));
    ASSERT_EQ(equation.Node()->TypeCode(), ImplicitizeTypeCode);
    const SymScalar x = equation.Node()->Operand1();
    const SymScalar y = equation.Node()->Operand2();
    EXPECT_TRUE(SameExpression(equation.Node()->LastOperand(), t));
    EXPECT_FALSE(x.Contains(a, false));
    EXPECT_FALSE(y.Contains(a, false));
    // The operands are copies: their t is another node of the same name.
    EXPECT_NEAR(ValueWith(x, t, 0.3), 2 * std::cos(0.3), 1e-12);
    EXPECT_NEAR(ValueWith(y, t, 0.3), 2 * std::sin(0.3), 1e-12);
}

TEST_F(ParametricCurveTest, KeptSymbolicTheOtherVariablesStay)
{
    SymScalar equation;
    ASSERT_TRUE(Circle()->GetImplicitEquation(equation, true));
    EXPECT_TRUE(equation.Node()->Operand1().Contains(a, false));
    SymScalar x, y;
    ASSERT_TRUE(Circle()->GetParametricEquations(x, y, true));
    EXPECT_TRUE(y.Contains(a, false));
    ASSERT_TRUE(Circle()->GetParametricEquations(x, y, false));
    EXPECT_FALSE(y.Contains(a, false));
    EXPECT_NEAR(ValueWith(y, t, 0.5), 2 * std::sin(0.5), 1e-12);
}

TEST_F(ParametricCurveTest, PointAndTangentAtAParameter)
{
    SymGParametricCurve* circle = Circle();
    ExpectPoint(circle->PointAt(SymScalar(0)), 2, 0);
    // -y'(0) (X - 2) + x'(0) Y = 0 with x'(0) = 0, y'(0) = 2.
    const SymLine tangent = circle->TangentAtParameter(SymScalar(0));
    ExpectPoint(tangent.CoefficientVector(), -2, 0);
    EXPECT_NEAR(ValueOf(tangent.Constant()), 4, 1e-12);
}

TEST_F(ParametricCurveTest, TangentWhereTheCurveStandsStillHasAZeroNormal)
{
    SymGParametricCurve* cusp = NewCurve([](const SymScalar& s, const SymScalar&) { return s * s; },
                                         [](const SymScalar& s, const SymScalar&) { return s * s * s; }, -1, 1);
    const SymLine tangent = cusp->TangentAtParameter(SymScalar(0));
    ExpectPoint(tangent.CoefficientVector(), 0, 0);
}

TEST_F(ParametricCurveTest, TangentAtAPointDrawsNoVariables)
{
    SymGParametricCurve* circle = Circle();
    const SymLine tangent = circle->TangentAtPoint(Point(0, 2));
    // The point of parameter pi/2: the tangent y = 2.
    EXPECT_NEAR(ValueOf(tangent.CoefficientX()), 0, 1e-3);
    EXPECT_LT(ValueOf(tangent.CoefficientY()), 0);
    EXPECT_FALSE(formulas.Changed());
    // The curve-parameter names start at the first one still.
    NameSpaceArray otherNames{4};
    ConstructionFormulas fresh(&otherNames);
    EXPECT_EQ(NameOf(formulas.NewParameterVariable(ZRReal(0))), NameOf(fresh.NewParameterVariable(ZRReal(0))));
}

TEST_F(ParametricCurveTest, NormalLineRunsAtUnitSpeedFromTheCurvePoint)
{
    SymGParametricCurve* circle = Circle();
    const SymScalar u = Variable(L"u", 0);
    const SymParametricCurve normal = circle->NormalLineAt(SymScalar(ZRReal(0.7)), u);
    const double px = 2 * std::cos(0.7);
    const double py = 2 * std::sin(0.7);
    EXPECT_NEAR(At(normal.X(), u, 0), px, 1e-12);
    EXPECT_NEAR(At(normal.Y(), u, 0), py, 1e-12);
    EXPECT_NEAR(std::hypot(At(normal.X(), u, 1) - px, At(normal.Y(), u, 1) - py), 1, 1e-12);
    // Along the radius, towards the centre of a counter-clockwise circle.
    EXPECT_NEAR(std::hypot(At(normal.X(), u, 1), At(normal.Y(), u, 1)), 1, 1e-12);
    EXPECT_TRUE(formulas.Changed()) << "the normal and the point are named";
}

TEST_F(ParametricCurveTest, NearestPointIsSearchedOverTheRange)
{
    SymGParametricCurve* circle = Circle();
    ZRReal parameter(3);
    const s_point nearest = circle->numeric_nearest_point(s_point(0, 5), parameter);
    EXPECT_NEAR(parameter.Value(), std::numbers::pi / 2, 2e-3);
    EXPECT_NEAR(nearest.x.Value(), 0, 5e-3);
    EXPECT_NEAR(nearest.y.Value(), 2, 1e-4);
    s_point projected(0, 0);
    ZRReal through(0);
    ASSERT_TRUE(circle->project_point(s_point(-3, 0), projected, through));
    EXPECT_NEAR(through.Value(), std::numbers::pi, 2e-3);
}

TEST_F(ParametricCurveTest, NearestPointToTheYAxisProjectsFirst)
{
    SymGParametricCurve* diagonal = NewCurve([](const SymScalar& s, const SymScalar&) { return s; },
                                             [](const SymScalar& s, const SymScalar&) { return s; }, -5, 5);
    const s_point nearest = diagonal->nearest_point_from_y_axis(s_point(3, 1));
    EXPECT_NEAR(nearest.x.Value(), 0.5, 5e-3);
    EXPECT_NEAR(nearest.y.Value(), 0.5, 5e-3);
}

TEST_F(ParametricCurveTest, AnEmptyRangeEndsTheSearchAtItsSingleValue)
{
    SymGParametricCurve* curve = NewCurve([](const SymScalar& s, const SymScalar&) { return s; },
                                          [](const SymScalar& s, const SymScalar&) { return s * s; }, 0.5, 0.5);
    ZRReal parameter(3);
    const s_point nearest = curve->numeric_nearest_point(s_point(4, 4), parameter);
    EXPECT_DOUBLE_EQ(parameter.Value(), 0.5);
    EXPECT_DOUBLE_EQ(nearest.y.Value(), 0.25);
}

TEST_F(ParametricCurveTest, NumericTangentIsTheSecantOverAThousandthOfTheRange)
{
    SymGParametricCurve* parabola = NewCurve([](const SymScalar& s, const SymScalar&) { return s; },
                                             [](const SymScalar& s, const SymScalar&) { return s * s; }, 0, 10);
    s_line tangent;
    ASSERT_TRUE(parabola->tangent_line_at(s_point(9, 9), ZRReal(1), tangent));
    // Through (1, 1) and (1.01, 1.0201): slope 2.01.
    EXPECT_NEAR(-tangent.normal.x.Value() / tangent.normal.y.Value(), 2.01, 1e-9);
    EXPECT_NEAR(s_line_evaluate(s_point(1, 1), tangent).Value(), 0, 1e-12);
}

TEST_F(ParametricCurveTest, TheAbstractTangentIsTheDegenerateLine)
{
    SymGParametricCurve* circle = Circle();
    const s_line line = circle->SymGAbstractParametricCurve::numeric_tangent_at(s_point(0, 0), ZRReal(0));
    EXPECT_EQ(line.normal.x.Value(), 0);
    EXPECT_EQ(line.normal.y.Value(), 0);
    EXPECT_EQ(line.constant.Value(), 1);
}

TEST_F(ParametricCurveTest, CurveInterfaceLeadsBackToTheGraphObjectOfCurvesOnly)
{
    SymGParametricCurve* circle = Circle();
    EXPECT_EQ(circle->CurveKind(), 25);
    EXPECT_EQ(SymGCurve::FromCurveInterface(circle), static_cast<gobject*>(circle));
    SymGCircle* round = NewCircle(0, 0, 1, 0);
    EXPECT_EQ(round->CurveKind(), SymGCurve::BaseCurveKind);
    EXPECT_EQ(SymGCurve::FromCurveInterface(round), nullptr);
    EXPECT_EQ(SymGCurve::FromCurveInterface(nullptr), nullptr);
}

TEST_F(ParametricCurveTest, ImageUnderATranslationShiftsXOverTheSameRange)
{
    SymGParametricCurve* circle = Circle();
    auto* translation = new SymGTranslation(&library, SymVector(SymScalar(1), SymScalar(0)));
    engine.add_object(translation);
    auto* image = dynamic_cast<SymGParametricCurve*>(circle->make_image(engine, translation, nullptr));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->kind_code(), 25);
    EXPECT_TRUE(SameExpression(image->ParameterVariable(), t));
    EXPECT_NEAR(At(image->XExpression(), t, 0.4), 2 * std::cos(0.4) + 1, 1e-12);
    EXPECT_NEAR(At(image->YExpression(), t, 0.4), 2 * std::sin(0.4), 1e-12);
    EXPECT_EQ(image->UpperEnd(), circle->UpperEnd());
    EXPECT_NE(image->find_edge_of_kind_to(graph_kind::gimage, translation), nullptr);
    EXPECT_EQ(circle->make_image(engine, translation, nullptr), image) << "the image is made once";
}

TEST_F(ParametricCurveTest, InverseImageEvaluationMapsBackOverTheKnownRange)
{
    SymGParametricCurve* known = Circle();
    SymGParametricCurve* determined = NewCurve([](const SymScalar&, const SymScalar&) { return SymScalar(0); },
                                               [](const SymScalar&, const SymScalar&) { return SymScalar(0); }, 0, 1);
    const SymTransform shift = MakeTranslation(SymVector(SymScalar(1), SymScalar(0)));
    known->EvaluateImage(*determined, shift, true);
    EXPECT_NEAR(At(determined->XExpression(), t, 0), 1, 1e-12);
    EXPECT_EQ(determined->UpperEnd(), known->UpperEnd());
    known->EvaluateImage(*determined, shift, false);
    EXPECT_NEAR(At(determined->XExpression(), t, 0), 3, 1e-12);
}

TEST_F(ParametricCurveTest, GivenCurveChoosesTheNullConstructionAndAnImageEdgeTheImage)
{
    SymGParametricCurve* curve = Circle();
    curve->reset();
    std::unique_ptr<construction> made;
    EXPECT_TRUE(curve->try_construct(made, true));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->target(), curve);
    curve->set_pending_weight(3);
    EXPECT_FALSE(curve->try_construct(made, false));
}

namespace
{
// Where each placement puts the point (3, 1) on the diagonal x = y.
struct PlacementCase
{
    int32_t code;
    double x;
    double y;
};

class PlacementTest : public ParametricCurveTest, public ::testing::WithParamInterface<PlacementCase>
{
};
} // namespace

TEST_P(PlacementTest, TheEdgeCodeNamesTheCurveOperation)
{
    SymGParametricCurve* diagonal = NewCurve([](const SymScalar& s, const SymScalar&) { return s; },
                                             [](const SymScalar& s, const SymScalar&) { return s; }, -5, 5);
    diagonal->set_flag(gobject::DefinedFlag);
    SymGPoint* point = PlaceOn(diagonal, 3, 1, GetParam().code);
    EXPECT_NEAR(point->get_point().x.Value(), GetParam().x, 5e-3);
    EXPECT_NEAR(point->get_point().y.Value(), GetParam().y, 5e-3);
}

INSTANTIATE_TEST_SUITE_P(Codes, PlacementTest,
                         ::testing::Values(PlacementCase{gon_curve::NearestPointCode, 2, 2},
                                           PlacementCase{gon_curve::NearestPointFromCodes[1], 2, 2},
                                           PlacementCase{gon_curve::NearestToYAxisCode, 0.5, 0.5},
                                           // No search: the exact point is the
                                           // curve point at the stored parameter 0.
                                           PlacementCase{0, 0, 0}));

TEST_F(ParametricCurveTest, AnAnimationGivesTheTangentItsParameter)
{
    SymGParametricCurve* circle = Circle();
    SymGPoint* point = NewPoint(0, 2);
    const SymScalar s = Variable(L"s", std::numbers::pi / 2);
    engine.add_object(new SymAnimation(point, circle, s));
    const SymLine tangent = circle->TangentAtCurvePoint(*point);
    EXPECT_TRUE(tangent.CoefficientX().Contains(s, false));
    EXPECT_NEAR(ValueOf(tangent.CoefficientX()), 0, 1e-12);
    // Without the animation, the parameter stored on the point: none, so 0.
    SymGPoint* other = NewPoint(0, 2);
    ExpectPoint(circle->TangentAtCurvePoint(*other).CoefficientVector(), -2, 0);
}

TEST_F(ParametricCurveTest, CurveInterfaceOfGraphObjectsByKind)
{
    SymGParametricCurve* circle = Circle();
    EXPECT_EQ(SymGCurve::FromGobject(circle), static_cast<SymGCurve*>(circle));
    SymGPoint* point = NewPoint(0, 2);
    EXPECT_EQ(SymGCurve::FromGobject(point), nullptr);
    EXPECT_EQ(SymGCurve::FromGobject(nullptr), nullptr);
}

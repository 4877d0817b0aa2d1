#include "geometry/engine/SymGCircle.h"

#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/SymGTranslation.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/symedges/SymIncidence.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
// The circle about C(1, 2) through Q(4, 6), radius 5, in an engine with the
// translation by (3, 1).
class SymGCircleTest : public ::testing::Test
{
protected:
    SymGCircleTest()
    {
        centre = new SymGPoint(nullptr, Point(1, 2));
        on = new SymGPoint(nullptr, Point(4, 6));
        translation = new SymGTranslation(nullptr, SymVector(SymScalar(3), SymScalar(1)));
        engine.add_object(centre);
        engine.add_object(on);
        engine.add_object(translation);
        circle = new SymGCircle(nullptr, centre, on);
        engine.add_object(circle);
    }

    constraint_engine engine;
    SymGPoint* centre;
    SymGPoint* on;
    SymGTranslation* translation;
    SymGCircle* circle;
};

struct AngleCase
{
    double x;
    double y;
    double parameter;
};

class CircleParameterTest : public SymGCircleTest, public ::testing::WithParamInterface<AngleCase>
{
};
} // namespace

TEST_F(SymGCircleTest, RadiusIsTheUnsimplifiedDistanceOfItsPoints)
{
    EXPECT_EQ(circle->kind_code(), 5);
    EXPECT_EQ(circle->SymbolicType(), SymBasicGeomObj::CircleType);
    ExpectPoint(circle->GetPoint(), 1, 2);
    EXPECT_NEAR(ValueOf(circle->GetRadius()), 5, 1e-12);
    EXPECT_TRUE(SameExpression(circle->GetRadius(), SymPoint_Distance(Point(1, 2), Point(4, 6))));
}

TEST_F(SymGCircleTest, PointAtZeroIsRightOfTheCentre)
{
    ExpectPoint(circle->PointAt(Number(0)), 6, 2);
}

TEST_P(CircleParameterTest, ParameterOfIsTheFullAngleFromTheCentre)
{
    const SymScalar t = circle->ParameterOf(Point(GetParam().x, GetParam().y));
    EXPECT_NEAR(ValueOf(t), GetParam().parameter, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Quadrants, CircleParameterTest,
                         ::testing::Values(AngleCase{6, 2, 0}, AngleCase{1, 7, std::numbers::pi / 2},
                                           AngleCase{-4, 2, std::numbers::pi},
                                           AngleCase{1, -3, 3 * std::numbers::pi / 2},
                                           AngleCase{4, -2, 2 * std::numbers::pi - std::atan2(4.0, 3.0)}));

TEST_F(SymGCircleTest, AddedCircleGetsAnExactIncidenceAndAConcentricity)
{
    bool exact_incidence = false, concentric = false;
    for (edge* incident : circle->live_edges())
    {
        exact_incidence |= dynamic_cast<SymIncidence*>(incident) != nullptr && incident->first() == on;
        concentric |= incident->kind_code() == graph_kind::gconcentric && incident->first() == centre;
    }
    EXPECT_TRUE(exact_incidence);
    EXPECT_TRUE(concentric);
}

TEST_F(SymGCircleTest, ImageIsBuiltOnTheImagesOfItsPointsAndFoundAgain)
{
    gobject* image = circle->make_image(engine, translation, nullptr);
    ASSERT_NE(image, nullptr);
    ASSERT_NE(dynamic_cast<SymGCircle*>(image), nullptr);
    for (edge* incident : circle->live_edges())
        EXPECT_NE(incident->kind_code(), graph_kind::gimage);
    EXPECT_EQ(static_cast<gcircle*>(image)->centre_object(), engine.find_image(translation, centre));
    EXPECT_EQ(engine.find_image(translation, circle), image);
    EXPECT_EQ(circle->make_image(engine, translation, nullptr), image);
}

TEST_F(SymGCircleTest, GivenRadiusMustBeFreeOfVariables)
{
    circle->set_status(gobject::GivenValueStatus);
    circle->SetRadius(Number(3));
    EXPECT_TRUE(circle->has_given_radius());
    circle->SetRadius(Variable(L"r", 3));
    EXPECT_FALSE(circle->has_given_radius());
    circle->clear_status(gobject::GivenValueStatus);
    circle->SetRadius(Number(3));
    EXPECT_FALSE(circle->has_given_radius());
}

TEST_F(SymGCircleTest, TangentAtAPointIsNormalToTheRadius)
{
    const SymLine tangent = circle->TangentAtPoint(Point(4, 6));
    EXPECT_NEAR(ValueOf(tangent.CoefficientX()), 3, 1e-12);
    EXPECT_NEAR(ValueOf(tangent.CoefficientY()), 4, 1e-12);
    EXPECT_NEAR(ValueOf(tangent.Constant()), -36, 1e-12);
}

TEST_F(SymGCircleTest, EquationsUseTheirOwnVariables)
{
    SymScalar x, y, equation;
    ASSERT_TRUE(circle->GetParametricEquations(x, y));
    // At T = pi the point is left of the centre.
    const SymScalar T(std::wstring(L"T"), ZRReal(1));
    EXPECT_NEAR(SymScalar(x.Substitute(T, SymScalar::Pi(), 0).Node()).Value().Value(), -4, 1e-9);
    EXPECT_NEAR(SymScalar(y.Substitute(T, SymScalar::Pi(), 0).Node()).Value().Value(), 2, 1e-9);
    ASSERT_TRUE(circle->GetImplicitEquation(equation));
    EXPECT_NEAR(ValueAtXY(equation, 4, 6), 0, 1e-9);
    EXPECT_NEAR(ValueAtXY(equation, 1, 2), -25, 1e-9);
}

namespace
{
// The circle about C(1, 2) evaluated for values of a variable r: the radius
// as its exact circle holds it, whatever its circumference point says.
struct VariableRadiusCase
{
    const char* what;
    double value;
    double radius;
};

class CircleAtVariableTest : public SymGCircleTest, public ::testing::WithParamInterface<VariableRadiusCase>
{
};
} // namespace

TEST_P(CircleAtVariableTest, TheRadiusFollowsTheVariable)
{
    // A radius constraint gives the exact circle the radius 2r; Q(4, 6) keeps
    // its exact place.
    const SymScalar r = Variable(L"r", 1);
    circle->SetCircle(SymCircle(Point(1, 2), SymScalar(2) * r));
    s_point centre_at(0, 0);
    s_point on_at(0, 0);
    ASSERT_TRUE(circle->EvaluateAtVariable(r, ZRReal(GetParam().value), centre_at, on_at)) << GetParam().what;
    EXPECT_NEAR(centre_at.x.Value(), 1, 1e-12);
    EXPECT_NEAR(centre_at.y.Value(), 2, 1e-12);
    EXPECT_NEAR(s_point_distance(centre_at, on_at).Value(), GetParam().radius, 1e-12) << GetParam().what;
    // Towards Q: (3, 4) / 5 from the centre.
    if (GetParam().radius > 0)
        EXPECT_NEAR((on_at.x - centre_at.x).Value() / GetParam().radius, 0.6, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Values, CircleAtVariableTest,
                         ::testing::Values(VariableRadiusCase{"half", 0.5, 1}, VariableRadiusCase{"one", 1, 2},
                                           VariableRadiusCase{"three", 3, 6},
                                           VariableRadiusCase{"zero", 0, 0},
                                           // A negative radius is drawn by its size.
                                           VariableRadiusCase{"negative", -1, 2}));

TEST_F(SymGCircleTest, ARadiusThatIsNotFiniteThereGivesNoCircle)
{
    const SymScalar r = Variable(L"r", 1);
    circle->SetCircle(SymCircle(Point(1, 2), SymScalarDivide(SymScalar(1), r)));
    s_point centre_at(0, 0);
    s_point on_at(0, 0);
    EXPECT_TRUE(circle->EvaluateAtVariable(r, ZRReal(2), centre_at, on_at));
    EXPECT_NEAR(s_point_distance(centre_at, on_at).Value(), 0.5, 1e-12);
    EXPECT_FALSE(circle->EvaluateAtVariable(r, ZRReal(0), centre_at, on_at));
}

TEST_F(SymGCircleTest, ACircleThroughAMovingPointFollowsIt)
{
    // The circumference point at (1 + t, 2): the radius is its distance.
    const SymScalar t = Variable(L"t", 3);
    on->SetPoint(SymPoint(SymScalar(1) + t, SymScalar(2)));
    const SymPoint c = Point(1, 2);
    circle->SetCircle(SymCircle(c, SymPoint_Distance(c, on->GetPoint())));
    s_point centre_at(0, 0);
    s_point on_at(0, 0);
    ASSERT_TRUE(circle->EvaluateAtVariable(t, ZRReal(5), centre_at, on_at));
    EXPECT_NEAR(on_at.x.Value(), 6, 1e-12);
    EXPECT_NEAR(on_at.y.Value(), 2, 1e-12);
}

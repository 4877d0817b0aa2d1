#include "algebra/names/NameSpaces.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGCircle.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/SymGTranslation.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gconcentric.h"
#include "geometry/solver/gdistance.h"
#include "geometry/symconstructions/SymCircleConstructions.h"
#include "geometry/symconstructions/SymNullConstructions.h"
#include "geometry/symconstructions/SymRadiusConstructions.h"
#include "geometry/symedges/SymCircleEquation.h"
#include "geometry/symedges/SymCoordinates.h"
#include "geometry/symedges/SymDistance.h"
#include "geometry/symedges/SymIncidence.h"
#include "geometry/symedges/SymRadius.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/tests/GraphBuilder.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace
{
constexpr double Tolerance = 1e-9;

// A given object: the point (a, b), or the line a*x + b*y + c = 0.
struct Given
{
    bool line;
    double a, b, c;
};

Given At(double x, double y)
{
    return Given{false, x, y, 0};
}

Given Line(double a, double b, double c)
{
    return Given{true, a, b, c};
}

// A constraint to a given object: an incidence, a tangency, or a distance
// of the value.
enum class Kind
{
    Incidence,
    Tangency,
    Distance
};

struct Condition
{
    Given given;
    Kind kind;
    double distance;
};

Condition On(Given g)
{
    return Condition{g, Kind::Incidence, 0};
}

Condition Touching(Given g)
{
    return Condition{g, Kind::Tangency, 0};
}

Condition AtDistance(Given g, double d)
{
    return Condition{g, Kind::Distance, d};
}

// The objects and constraints of one figure, the record and the library
// the exact constructions name through.
class ExactFigure
{
public:
    gobject* Add(const Given& g)
    {
        if (g.line)
            return Hold(new SymGLine(&library, SymLine(SymVector(Number(g.a), Number(g.b)), Number(g.c))));
        return Hold(new SymGPoint(&library, Point(g.a, g.b)));
    }

    gobject* AddPoint(double x, double y) { return Hold(new SymGPoint(&library, Point(x, y))); }

    // A circle about (x, y) of radius r, with its centre and circumference
    // point.
    gobject* AddCircle(double x, double y, double r)
    {
        return Hold(new SymGCircle(&library, AddPoint(x, y), AddPoint(x + r, y)));
    }

    edge* Join(gobject* given, gobject* target, const Condition& c)
    {
        if (c.kind == Kind::Incidence)
            return static_cast<edge*>(Hold(new SymIncidence(given, target)));
        if (c.kind == Kind::Tangency)
            return static_cast<edge*>(Hold(new gtangency(given, target)));
        return static_cast<edge*>(Hold(new SymDistance(given, target, Number(c.distance), true)));
    }

    gobject* Hold(gobject* object)
    {
        held.emplace_back(object);
        return object;
    }

    NameSpaceArray names{4};
    ConstructionFormulas formulas{&names};
    SymGeometryFormulas library{&formulas};

private:
    std::vector<RefCountPtr> held;
};

SymPoint ExactCentre(gobject* object)
{
    return SymBasicGeomObj::FromGobject(object)->GetPoint();
}

SymScalar ExactRadius(gobject* object)
{
    return SymBasicGeomObj::FromGobject(object)->GetRadius();
}

void ExpectAt(gobject* object, double x, double y)
{
    const SymPoint exact = ExactCentre(object);
    EXPECT_NEAR(ValueOf(exact.X()), x, Tolerance);
    EXPECT_NEAR(ValueOf(exact.Y()), y, Tolerance);
    EXPECT_NEAR(object->get_point().x.Value(), x, Tolerance);
    EXPECT_NEAR(object->get_point().y.Value(), y, Tolerance);
}

// Runs a construction as the plan does: reset from the drawing, then the
// evaluation.
void RunStep(construction& step)
{
    step.reset();
    step.evaluate_step();
}

struct TwoConditionCase
{
    const char* what;
    Condition first;
    Condition second;
    double drawnX, drawnY;
    double x, y;
};

class PointFromTwoConditions : public ::testing::TestWithParam<TwoConditionCase>
{
};
} // namespace

// The exact point is the intersection the drawing shows, and its
// coordinates are named (u, v) whatever they are.
TEST_P(PointFromTwoConditions, IsTheDrawnIntersection)
{
    const TwoConditionCase& c = GetParam();
    ExactFigure f;
    gobject* point = f.AddPoint(c.drawnX, c.drawnY);
    edge* first = f.Join(f.Add(c.first.given), point, c.first);
    edge* second = f.Join(f.Add(c.second.given), point, c.second);
    SymConstructCDD step(&f.library, point, first, second, nullptr);
    RunStep(step);
    ASSERT_TRUE(point->has_flag(gobject::SymbolicPassFlag));
    ASSERT_TRUE(point->is_defined());
    ExpectAt(point, c.x, c.y);
    EXPECT_EQ(NameOf(ExactCentre(point).X()), L"u[0]");
    EXPECT_EQ(NameOf(ExactCentre(point).Y()), L"v[0]");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointFromTwoConditions,
    ::testing::Values(
        TwoConditionCase{"two_points_above", AtDistance(At(0, 0), 5), AtDistance(At(6, 0), 5), 3, 3.5, 3, 4},
        TwoConditionCase{"two_points_below", AtDistance(At(0, 0), 5), AtDistance(At(6, 0), 5), 3, -3, 3, -4},
        TwoConditionCase{"two_points_unequal", AtDistance(At(0, 0), 5), AtDistance(At(3, 0), 4), 2.5, 4.2, 3,
                         4},
        TwoConditionCase{"two_points_unequal_below", AtDistance(At(3, 0), 4), AtDistance(At(0, 0), 5), 2.5,
                         -4.2, 3, -4},
        TwoConditionCase{"on_two_lines", On(Line(0, 1, -1)), On(Line(1, 0, -2)), 1.5, 1.5, 2, 1},
        TwoConditionCase{"at_distances_from_two_lines", AtDistance(Line(0, 1, 0), 1),
                         AtDistance(Line(1, 0, 0), 2), 2.2, 0.8, 2, 1},
        TwoConditionCase{"at_distances_below_and_left", AtDistance(Line(0, 1, 0), 1),
                         AtDistance(Line(1, 0, 0), 2), -2.2, -0.8, -2, -1},
        TwoConditionCase{"line_then_point_right", On(Line(0, 1, 0)), AtDistance(At(3, 4), 5), 5.5, 0.3, 6, 0},
        TwoConditionCase{"line_then_point_left", On(Line(0, 1, 0)), AtDistance(At(3, 4), 5), 0.3, -0.2, 0, 0},
        TwoConditionCase{"point_then_line_right", AtDistance(At(3, 4), 5), On(Line(0, 1, 0)), 5.5, 0.3, 6, 0},
        TwoConditionCase{"point_then_line_left", AtDistance(At(3, 4), 5), On(Line(0, 1, 0)), 0.3, -0.2, 0, 0},
        TwoConditionCase{"line_through_the_centre", On(Line(0, 1, 0)), AtDistance(At(1, 0), 2), -0.8, 0.1, -1,
                         0},
        TwoConditionCase{"offset_line_and_point", AtDistance(Line(0, 1, 0), 1),
                         AtDistance(At(0, 0), std::sqrt(2.0)), 0.9, 1.1, 1, 1},
        TwoConditionCase{"point_and_offset_line", AtDistance(At(0, 0), std::sqrt(2.0)),
                         AtDistance(Line(0, 1, 0), 1), -0.9, 1.1, -1, 1}),
    [](const auto& info) { return std::string(info.param.what); });

// Two given points that coincide leave the point free on their common
// circle, at a new angle holding the direction it is drawn in.
TEST(PointFromTwoConditionsCoincident, StaysFreeOnTheCommonCircle)
{
    ExactFigure f;
    gobject* point = f.AddPoint(0, 3);
    edge* first = f.Join(f.AddPoint(0, 0), point, AtDistance(At(0, 0), 2));
    edge* second = f.Join(f.AddPoint(0, 0), point, AtDistance(At(0, 0), 2));
    SymConstructCDD step(&f.library, point, first, second, nullptr);
    step.reset();
    step.evaluate();
    ASSERT_TRUE(point->has_flag(gobject::SymbolicPassFlag));
    const SymPoint exact = ExactCentre(point);
    EXPECT_NEAR(ValueOf(exact.X()), 0, Tolerance);
    EXPECT_NEAR(ValueOf(exact.Y()), 2, Tolerance);
}

namespace
{
struct OneConditionCase
{
    const char* what;
    Condition condition;
    bool circle; // the constructed object is a circle of radius 1
    double drawnX, drawnY;
    double x, y;
    const wchar_t* variable; // the new variable's name
};

class ObjectFromOneCondition : public ::testing::TestWithParam<OneConditionCase>
{
};
} // namespace

// One condition leaves a degree of freedom: a new variable holds the drawn
// position on the locus, and the drawn position is the exact value's.
TEST_P(ObjectFromOneCondition, MovesAlongTheLocusWithANewVariable)
{
    const OneConditionCase& c = GetParam();
    ExactFigure f;
    gobject* target = c.circle ? f.AddCircle(c.drawnX, c.drawnY, 1) : f.AddPoint(c.drawnX, c.drawnY);
    gobject* given = f.Add(c.condition.given);
    edge* constraint = f.Join(given, target, c.condition);
    SymConstructCD step(&f.library, target, constraint);
    RunStep(step);
    ASSERT_TRUE(target->has_flag(gobject::SymbolicPassFlag));
    ExpectAt(target, c.x, c.y);
    const SymPoint exact = ExactCentre(target);
    const std::wstring name = c.condition.given.line ? NameOf(f.formulas.NewDistanceVariable(ZRReal(0)))
                                                     : NameOf(f.formulas.NewAngleVariable(ZRReal(0)));
    // The variable made by the construction is the one before the probe.
    EXPECT_NE(name, c.variable);
    EXPECT_FALSE(HoldsConstant(exact.X()));
    if (c.circle)
    {
        EXPECT_EQ(NameOf(ExactRadius(target)), L"r[0]");
        EXPECT_NEAR(ValueOf(ExactRadius(target)), 1, Tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectFromOneCondition,
    ::testing::Values(OneConditionCase{"point_at_distance_from_point", AtDistance(At(1, 1), 2), false, 1, 5,
                                       1, 3, L"\u03B8[0]"},
                      OneConditionCase{"point_on_line", On(Line(0, 1, -2)), false, 3, 5, 3, 2, L"d[0]"},
                      OneConditionCase{"point_at_distance_from_line", AtDistance(Line(0, 1, 0), 1), false, 4,
                                       3, 4, 1, L"d[0]"},
                      OneConditionCase{"circle_through_point", On(At(0, 0)), true, 0, -4, 0, -1,
                                       L"\u03B8[0]"}),
    [](const auto& info) { return std::string(info.param.what); });

// A point on a circle is recorded at its angle seen from the circle's
// centre point.
TEST(ObjectFromOneConditionOnACircle, RecordsTheAngleFromTheCentre)
{
    ExactFigure f;
    gobject* circle = f.AddCircle(0, 0, 2);
    gobject* point = f.AddPoint(0, 5);
    edge* on = f.Join(circle, point, On(At(0, 0)));
    SymConstructCD step(&f.library, point, on);
    RunStep(step);
    ExpectAt(point, 0, 2);
    gobject* centre = static_cast<gcircle*>(circle)->centre_object();
    EXPECT_NE(f.formulas.FindAngleBetween(centre, point), nullptr);
}

namespace
{
struct FreeRadiusCase
{
    const char* what;
    Condition first;
    Condition second;
    double drawnX, drawnY, drawnR;
    double x, y, r;
};

class CircleWithFreeRadius : public ::testing::TestWithParam<FreeRadiusCase>
{
};
} // namespace

// The radius becomes a new variable holding the drawn radius; a line given
// first and a circle that no longer meet move together until they do.
TEST_P(CircleWithFreeRadius, GetsARadiusVariable)
{
    const FreeRadiusCase& c = GetParam();
    ExactFigure f;
    gobject* circle = f.AddCircle(c.drawnX, c.drawnY, c.drawnR);
    edge* first = f.Join(f.Add(c.first.given), circle, c.first);
    edge* second = f.Join(f.Add(c.second.given), circle, c.second);
    SymConstructCDDFreeRadius step(&f.library, circle, first, second);
    RunStep(step);
    ASSERT_TRUE(circle->has_flag(gobject::SymbolicPassFlag));
    ExpectAt(circle, c.x, c.y);
    EXPECT_FALSE(HoldsConstant(ExactRadius(circle)));
    EXPECT_NEAR(ValueOf(ExactRadius(circle)), c.r, Tolerance);
    EXPECT_NEAR(circle->radius().Value(), c.r, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, CircleWithFreeRadius,
                         ::testing::Values(
                             // Through (0, 0) and (4, 0) with radius sqrt(5): centre (2, 1).
                             FreeRadiusCase{"through_two_points", On(At(0, 0)), On(At(4, 0)), 2, 0.8,
                                            std::sqrt(5.0), 2, 1, std::sqrt(5.0)},
                             // Touching the lines y = 0 and x = 0 with radius 1.
                             FreeRadiusCase{"touching_two_lines", Touching(Line(0, 1, 0)),
                                            Touching(Line(1, 0, 0)), 0.9, 1.1, 1, 1, 1, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

// A point placed by two distances keeps radius 0: no radius variable enters
// the distances measured from it.
TEST(PointWithFreeRadiusConstruction, MakesNoRadiusVariable)
{
    ExactFigure f;
    gobject* point = f.AddPoint(3, 3.5);
    edge* first = f.Join(f.AddPoint(0, 0), point, AtDistance(At(0, 0), 5));
    edge* second = f.Join(f.AddPoint(6, 0), point, AtDistance(At(6, 0), 5));
    SymConstructCDDFreeRadius step(&f.library, point, first, second);
    RunStep(step);
    ExpectAt(point, 3, 4);
    EXPECT_TRUE(ExactRadius(point).IsZero());
}

namespace
{
struct ThreeConditionCase
{
    const char* what;
    Condition conditions[3];
    double drawnX, drawnY, drawnR;
    double x, y, r;
};

class CircleFromThreeConditions : public ::testing::TestWithParam<ThreeConditionCase>
{
};
} // namespace

TEST_P(CircleFromThreeConditions, IsTheDrawnCircle)
{
    const ThreeConditionCase& c = GetParam();
    ExactFigure f;
    gobject* circle = f.AddCircle(c.drawnX, c.drawnY, c.drawnR);
    edge* edges[3];
    for (int i = 0; i < 3; ++i)
        edges[i] = f.Join(f.Add(c.conditions[i].given), circle, c.conditions[i]);
    SymConstructCDDD step(&f.library, circle, edges[0], edges[1], edges[2]);
    RunStep(step);
    ASSERT_TRUE(circle->has_flag(gobject::SymbolicPassFlag));
    ASSERT_TRUE(circle->is_defined());
    ExpectAt(circle, c.x, c.y);
    EXPECT_NEAR(ValueOf(ExactRadius(circle)), c.r, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CircleFromThreeConditions,
    ::testing::Values(
        ThreeConditionCase{
            "circumcircle", {On(At(0, 0)), On(At(4, 0)), On(At(0, 2))}, 2.1, 0.9, 2, 2, 1, std::sqrt(5.0)},
        ThreeConditionCase{"three_lines",
                           {Touching(Line(0, 1, 0)), Touching(Line(1, 0, 0)), Touching(Line(0, 1, -2))},
                           1.1,
                           0.9,
                           1.1,
                           1,
                           1,
                           1},
        ThreeConditionCase{"two_points_and_a_line",
                           {On(At(0, 0)), On(At(2, 0)), Touching(Line(0, 1, -2))},
                           1.1,
                           0.8,
                           1.2,
                           1,
                           0.75,
                           1.25},
        ThreeConditionCase{"a_point_and_two_lines",
                           {On(At(1, 2)), Touching(Line(0, 1, 0)), Touching(Line(1, 0, 0))},
                           1.1,
                           1.1,
                           1.1,
                           1,
                           1,
                           1}),
    [](const auto& info) { return std::string(info.param.what); });

namespace
{
struct ConcentricCase
{
    const char* what;
    Condition condition;
    bool circleTarget; // drawn radius 3
    double radius;
};

class ConcentricCircle : public ::testing::TestWithParam<ConcentricCase>
{
};
} // namespace

// About the partner's centre (1, 1), with the radius the constraint fixes.
TEST_P(ConcentricCircle, TakesTheRadiusTheConstraintFixes)
{
    const ConcentricCase& c = GetParam();
    ExactFigure f;
    gobject* partner = f.AddPoint(1, 1);
    gobject* circle = f.AddCircle(1, 1, 3);
    edge* concentric = static_cast<edge*>(f.Hold(new gconcentric(partner, circle)));
    gobject* other = f.Add(c.condition.given);
    edge* constraint = f.Join(other, circle, c.condition);
    SymConstructCConcentricD step(&f.library, circle, concentric, constraint);
    RunStep(step);
    ASSERT_TRUE(circle->has_flag(gobject::SymbolicPassFlag));
    ExpectAt(circle, 1, 1);
    EXPECT_NEAR(ValueOf(ExactRadius(circle)), c.radius, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConcentricCircle,
    ::testing::Values(ConcentricCase{"through_a_point", On(At(4, 5)), true, 5},
                      ConcentricCase{"touching_a_line_below", On(Line(0, 1, 3)), true, 4},
                      ConcentricCase{"at_distance_from_a_line", AtDistance(Line(0, 1, 3), 1), true, 3},
                      ConcentricCase{"at_distance_from_a_point_outside", AtDistance(At(1, 6), 1), true, 4}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ConcentricCircle, OfAPointThroughItIsTheNamedCentreDistance)
{
    ExactFigure f;
    gobject* partner = f.AddPoint(1, 1);
    gobject* circle = f.AddCircle(1, 1, 3);
    edge* concentric = static_cast<edge*>(f.Hold(new gconcentric(partner, circle)));
    gobject* other = f.AddPoint(4, 5);
    edge* constraint = f.Join(other, circle, On(At(4, 5)));
    SymConstructCConcentricD step(&f.library, circle, concentric, constraint);
    RunStep(step);
    EXPECT_EQ(NameOf(ExactRadius(circle)), L"d[0]");
    EXPECT_NE(f.formulas.FindAngleBetween(partner, other), nullptr);
}

struct FreeCircleCase
{
    const char* what;
    bool radiusGiven;
    bool radiusVariable;
};

class FreeCircle : public ::testing::TestWithParam<FreeCircleCase>
{
};

// A free circle gets (u, v) and, with a free radius, r; its exact value
// does not count as set in the pass.
TEST_P(FreeCircle, GetsCentreAndRadiusVariables)
{
    ExactFigure f;
    gobject* circle = f.AddCircle(2, 3, 4);
    if (GetParam().radiusGiven)
        circle->set_status(gobject::GivenValueStatus);
    SymBasicGeomObj::FromGobject(circle)->SetRadius(Number(4));
    SymNullPointConstruction step(&f.library, circle);
    RunStep(step);
    EXPECT_EQ(NameOf(ExactCentre(circle).X()), L"u[0]");
    EXPECT_EQ(NameOf(ExactCentre(circle).Y()), L"v[0]");
    EXPECT_NEAR(ValueOf(ExactCentre(circle).X()), 2, Tolerance);
    EXPECT_EQ(NameOf(ExactRadius(circle)) == L"r[0]", GetParam().radiusVariable);
    EXPECT_NEAR(ValueOf(ExactRadius(circle)), 4, Tolerance);
    EXPECT_FALSE(circle->has_flag(gobject::SymbolicPassFlag));
}

INSTANTIATE_TEST_SUITE_P(Radii, FreeCircle,
                         ::testing::Values(FreeCircleCase{"free_radius", false, true},
                                           FreeCircleCase{"known_radius", true, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(FreePoint, GetsItsCoordinatesAndCountsAsSet)
{
    ExactFigure f;
    gobject* point = f.AddPoint(2, 3);
    SymNullPointConstruction step(&f.library, point);
    RunStep(step);
    EXPECT_EQ(NameOf(ExactCentre(point).X()), L"u[0]");
    EXPECT_TRUE(point->has_flag(gobject::SymbolicPassFlag));
}

TEST(FreeTranslation, GetsVectorVariables)
{
    ExactFigure f;
    gobject* translation = f.Hold(new SymGTranslation(&f.library, SymVector(Number(2), Number(-1))));
    SymNullTranslationConstruction step(&f.library, translation);
    RunStep(step);
    const SymVector exact = static_cast<SymGTranslation*>(translation)->Vector();
    EXPECT_EQ(NameOf(exact.X()), L"u[0]");
    EXPECT_EQ(NameOf(exact.Y()), L"v[0]");
    EXPECT_NEAR(ValueOf(exact.Y()), -1, Tolerance);
}

namespace
{
struct GivenRadiusCase
{
    const char* what;
    bool stored; // else a radius without a finite value
};

class RadiusConstructions : public ::testing::TestWithParam<GivenRadiusCase>
{
};
} // namespace

// The given radius is stored exactly and numerically, the centre is
// constructed as for a known radius, and the radius-given bit comes back
// clear. A radius without a finite value stores nothing.
TEST_P(RadiusConstructions, TakeTheGivenRadius)
{
    const GivenRadiusCase& c = GetParam();
    ExactFigure f;
    const SymScalar given = c.stored ? Variable(L"\u03C1", 1.5) : SymScalarDivide(SymScalar(1), SymScalar(0));
    struct Made
    {
        gobject* circle;
        std::unique_ptr<construction> step;
    };
    std::vector<Made> made;
    // On a point's circle: the centre moves along the circle about (0, 0).
    {
        gobject* circle = f.AddCircle(0, 3, 1);
        edge* on = f.Join(f.AddPoint(0, 0), circle, AtDistance(At(0, 0), 2));
        edge* radius = static_cast<edge*>(f.Hold(new SymRadius(circle, given)));
        made.push_back({circle, std::make_unique<SymConstructCDRadius>(&f.library, circle, on, radius)});
    }
    // Concentric with (1, 1).
    {
        gobject* partner = f.AddPoint(1, 1);
        gobject* circle = f.AddCircle(1, 1, 1);
        edge* concentric = static_cast<edge*>(f.Hold(new gconcentric(partner, circle)));
        edge* radius = static_cast<edge*>(f.Hold(new SymRadius(circle, given)));
        made.push_back({circle, std::make_unique<SymConstructCConcentricRadius>(&f.library, circle,
                                                                                concentric, radius)});
    }
    // A free centre.
    {
        gobject* circle = f.AddCircle(5, 5, 1);
        edge* radius = static_cast<edge*>(f.Hold(new SymRadius(circle, given)));
        made.push_back({circle, std::make_unique<SymConstructCRadius>(&f.library, circle, radius)});
    }
    for (Made& m : made)
    {
        m.step->reset();
        m.step->evaluate();
        EXPECT_FALSE(m.circle->has_status(gobject::GivenValueStatus));
        EXPECT_EQ(m.circle->has_flag(gobject::SymbolicPassFlag), c.stored);
        if (!c.stored)
        {
            EXPECT_FALSE(m.circle->is_defined());
            continue;
        }
        EXPECT_TRUE(SameExpression(ExactRadius(m.circle), given));
        EXPECT_NEAR(m.circle->radius().Value(), 1.5, Tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Radii, RadiusConstructions,
                         ::testing::Values(GivenRadiusCase{"finite", true},
                                           GivenRadiusCase{"not_finite", false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(CircleEquationConstruction, TakesTheEquationsCircle)
{
    ExactFigure f;
    gobject* circle = f.AddCircle(0, 0, 1);
    const SymCircle given(SymVector(Variable(L"p", 2), Number(3)), Variable(L"q", 4));
    edge* equation = static_cast<edge*>(f.Hold(new SymCircleEquation(circle, given, SymScalar(0))));
    SymConstructCEquation step(&f.library, circle, equation);
    RunStep(step);
    ASSERT_TRUE(circle->has_flag(gobject::SymbolicPassFlag));
    EXPECT_TRUE(SameExpression(ExactCentre(circle).X(), Variable(L"p", 2)));
    EXPECT_TRUE(SameExpression(ExactRadius(circle), Variable(L"q", 4)));
}

TEST(CoordinatesConstruction, TakesTheExactCoordinates)
{
    ExactFigure f;
    gobject* point = f.AddPoint(0, 0);
    const SymVector given(Variable(L"p", 2), Number(3));
    edge* coordinates = static_cast<edge*>(f.Hold(new SymCoordinates(point, given)));
    SymConstructCCoordinates step(&f.library, point, coordinates);
    RunStep(step);
    ASSERT_TRUE(point->has_flag(gobject::SymbolicPassFlag));
    EXPECT_TRUE(SameExpression(ExactCentre(point).X(), Variable(L"p", 2)));
    ExpectAt(point, 2, 3);
}

// A triangle with sides 5 (AB), 4 (BC) and 3 (CA) solved through the
// engine: A free, B on the circle about A, C from its two distances. The
// exact points are the drawn ones and the exact side lengths are the given
// ones.
TEST(ExactTriangleSolve, ThePointsAreExactAndDrawnAlike)
{
    EngineFacade facade;
    RefCountPtr a, b, c;
    facade.CreatePoint(a, SymVector(Number(0), Number(0)), false);
    facade.CreatePoint(b, SymVector(Number(4.5), Number(0.5)), false);
    facade.CreatePoint(c, SymVector(Number(3.5), Number(2.5)), false);
    const auto join = [&facade](const RefCountPtr& p, const RefCountPtr& q, double d)
    { facade.Engine().add_object(new SymDistance(as_gobject(p), as_gobject(q), Number(d), true)); };
    join(a, b, 5);
    join(b, c, 4);
    join(c, a, 3);
    ASSERT_EQ(facade.ResolveConstraints(false), 0);
    for (const RefCountPtr* p : {&a, &b, &c})
    {
        gobject* point = as_gobject(*p);
        ASSERT_TRUE(point->has_flag(gobject::SymbolicPassFlag));
        EXPECT_NEAR(ValueOf(ExactCentre(point).X()), point->get_point().x.Value(), Tolerance);
        EXPECT_NEAR(ValueOf(ExactCentre(point).Y()), point->get_point().y.Value(), Tolerance);
    }
    const auto length = [](const RefCountPtr& p, const RefCountPtr& q)
    { return ValueOf(SymVector_Subtract(ExactCentre(as_gobject(q)), ExactCentre(as_gobject(p))).Length()); };
    EXPECT_NEAR(length(a, b), 5, Tolerance);
    EXPECT_NEAR(length(b, c), 4, Tolerance);
    EXPECT_NEAR(length(c, a), 3, Tolerance);
}

// A circle of given radius 5 through (0, 0) and (6, 0), drawn above them:
// the centre (3, 4) named (u, v), the radius the given one, and the
// radius-given bit clear again afterwards.
TEST(CircleOfGivenRadiusFromTwoConditions, IsTheDrawnCircle)
{
    ExactFigure f;
    gobject* circle = f.AddCircle(2.5, 3.5, 1);
    edge* first = f.Join(f.AddPoint(0, 0), circle, On(At(0, 0)));
    edge* second = f.Join(f.AddPoint(6, 0), circle, On(At(6, 0)));
    const SymScalar given = Variable(L"\u03C1", 5);
    edge* radius = static_cast<edge*>(f.Hold(new SymRadius(circle, given)));
    SymConstructCDDRadius step(&f.library, circle, first, second, nullptr, radius);
    RunStep(step);
    ASSERT_TRUE(circle->has_flag(gobject::SymbolicPassFlag));
    ExpectAt(circle, 3, 4);
    EXPECT_TRUE(SameExpression(ExactRadius(circle), given));
    EXPECT_EQ(NameOf(ExactCentre(circle).X()), L"u[0]");
    EXPECT_FALSE(circle->has_status(gobject::GivenValueStatus));
}

namespace
{
// A circle of a tangency chain: the given circles (x, y, r) and lines
// (a x + b y + c = 0) touch the constructed circle and the pairs the case
// names touch one another; every edge sits in its ends' incident lists.
struct ChainCase
{
    const char* what;
    std::vector<Given> lines;
    std::vector<std::array<double, 3>> circles;
    // Pairs of given objects (indices into circles, then lines) that touch.
    std::vector<std::array<int, 2>> touching;
    double drawnX, drawnY, drawnR;
    double x, y, r;
};

class TangentChainCircle : public ::testing::TestWithParam<ChainCase>
{
protected:
    ExactFigure f;
    GraphBuilder graph;
};

const double Root3 = std::sqrt(3.0);
// The circle in the angle of y = 0 and y = x beyond the unit circle about
// (1 + sqrt 2, 1): the dilation about the apex by (d + 1) / (d - 1).
const double ApexDistance = std::sqrt(4 + 2 * std::sqrt(2.0));
const double ChainRatio = (ApexDistance + 1) / (ApexDistance - 1);
} // namespace

TEST_P(TangentChainCircle, IsTheDrawnCircle)
{
    const ChainCase& c = GetParam();
    std::vector<gobject*> given;
    for (const auto& circle : c.circles)
        given.push_back(f.AddCircle(circle[0], circle[1], circle[2]));
    for (const Given& line : c.lines)
        given.push_back(f.Add(line));
    for (const auto& pair : c.touching)
        graph.link(new gtangency(given[pair[0]], given[pair[1]]));
    gobject* circle = f.AddCircle(c.drawnX, c.drawnY, c.drawnR);
    edge* edges[3];
    for (int i = 0; i < 3; ++i)
        edges[i] = graph.link(new gtangency(given[i], circle));
    SymConstructCDDD step(&f.library, circle, edges[0], edges[1], edges[2]);
    RunStep(step);
    ASSERT_TRUE(circle->has_flag(gobject::SymbolicPassFlag));
    ASSERT_TRUE(circle->is_defined());
    ExpectAt(circle, c.x, c.y);
    EXPECT_NEAR(ValueOf(ExactRadius(circle)), c.r, Tolerance);
    EXPECT_NEAR(circle->radius().Value(), c.r, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, TangentChainCircle,
                         ::testing::Values(ChainCase{"in_the_gap_of_three_circles",
                                                     {},
                                                     {{0, 0, 1}, {2, 0, 1}, {1, Root3, 1}},
                                                     {{0, 1}, {1, 2}, {0, 2}},
                                                     1,
                                                     0.6,
                                                     0.15,
                                                     1,
                                                     Root3 / 3,
                                                     2 / Root3 - 1},
                                           ChainCase{"around_three_circles",
                                                     {},
                                                     {{0, 0, 1}, {2, 0, 1}, {1, Root3, 1}},
                                                     {{0, 1}, {1, 2}, {0, 2}},
                                                     1,
                                                     0.6,
                                                     2.1,
                                                     1,
                                                     Root3 / 3,
                                                     2 / Root3 + 1},
                                           ChainCase{"between_two_circles_and_a_line",
                                                     {Line(0, 1, 0)},
                                                     {{-1, 1, 1}, {1, 1, 1}},
                                                     {{0, 1}, {0, 2}, {1, 2}},
                                                     0,
                                                     0.3,
                                                     0.2,
                                                     0,
                                                     0.25,
                                                     0.25},
                                           ChainCase{"next_in_an_angle",
                                                     {Line(0, 1, 0), Line(1, -1, 0)},
                                                     {{1 + std::sqrt(2.0), 1, 1}},
                                                     {{0, 1}, {0, 2}},
                                                     5.4,
                                                     2.2,
                                                     2.2,
                                                     ChainRatio*(1 + std::sqrt(2.0)),
                                                     ChainRatio,
                                                     ChainRatio},
                                           // Inside the circle of radius 2 that holds two unit
                                           // circles: radius 2/3, above or below them.
                                           ChainCase{"inside_a_circle_above",
                                                     {},
                                                     {{0, 0, 2}, {-1, 0, 1}, {1, 0, 1}},
                                                     {{0, 1}, {0, 2}, {1, 2}},
                                                     0,
                                                     1.3,
                                                     0.65,
                                                     0,
                                                     4.0 / 3,
                                                     2.0 / 3},
                                           ChainCase{"inside_a_circle_below",
                                                     {},
                                                     {{-1, 0, 1}, {0, 0, 2}, {1, 0, 1}},
                                                     {{0, 1}, {0, 2}, {1, 2}},
                                                     0,
                                                     -1.3,
                                                     0.65,
                                                     0,
                                                     -4.0 / 3,
                                                     2.0 / 3},
                                           // Two of the circles do not touch: no chain, the general formula.
                                           ChainCase{"three_circles_apart",
                                                     {},
                                                     {{0, 0, 1}, {3, 0, 1}, {1, Root3, 1}},
                                                     {{1, 2}, {0, 2}},
                                                     1.5,
                                                     0.3,
                                                     0.5,
                                                     1.5,
                                                     0.5 / Root3,
                                                     std::sqrt(7.0 / 3) - 1},
                                           ChainCase{"around_three_circles_apart",
                                                     {},
                                                     {{0, 0, 1}, {3, 0, 1}, {1, Root3, 1}},
                                                     {{1, 2}, {0, 2}},
                                                     1.5,
                                                     0.3,
                                                     2.5,
                                                     1.5,
                                                     0.5 / Root3,
                                                     std::sqrt(7.0 / 3) + 1}),
                         [](const auto& info) { return std::string(info.param.what); });

namespace
{
// A point placed on the unit circle about the origin and on the line
// y = c, whose normal is held by its angle: the points already on the line
// see the new point along it, and a line touching the circle gives the
// radius to the touching point the direction of its normal.
struct FactsCase
{
    const char* what;
    double c;
    bool touching;
    double drawnX, drawnY;
    // The direction from the point X (-3, c) on the line to the new point,
    // and from the circle's centre to it (negative: none recorded).
    double alongLine;
    double fromCentre;
};

class PointOnCircleAndLine : public ::testing::TestWithParam<FactsCase>
{
protected:
    ExactFigure f;
    GraphBuilder graph;
};
} // namespace

TEST_P(PointOnCircleAndLine, RecordsTheDirectionsItImplies)
{
    const FactsCase& c = GetParam();
    const SymScalar angle = Variable(L"t", std::numbers::pi / 2);
    gobject* line = f.Hold(new SymGLine(
        &f.library, SymLine(SymVector(std::make_unique<SymPolarVector>(SymScalar(1), angle)), Number(-c.c))));
    gobject* circle = f.AddCircle(0, 0, 1);
    gobject* x = f.AddPoint(-3, c.c);
    x->set_flag(gobject::SymbolicPassFlag);
    graph.link(new SymIncidence(x, line));
    if (c.touching)
        graph.link(new gtangency(circle, line));
    gobject* point = f.AddPoint(c.drawnX, c.drawnY);
    edge* onCircle = graph.link(new SymIncidence(point, circle));
    edge* onLine = graph.link(new SymIncidence(point, line));
    SymConstructCDD step(&f.library, point, onCircle, onLine, nullptr);
    RunStep(step);
    ASSERT_TRUE(point->has_flag(gobject::SymbolicPassFlag));

    const edge* along = f.formulas.FindAngleBetween(x, point);
    ASSERT_NE(along, nullptr);
    EXPECT_EQ(along->first(), x);
    EXPECT_NEAR(ValueOf(ConstructionFormulas::ConstraintValue(*along)), c.alongLine, Tolerance);
    EXPECT_TRUE(ConstructionFormulas::ConstraintValue(*along).Contains(angle, true));

    gobject* centre = static_cast<gcircle*>(circle)->centre_object();
    const edge* radial = f.formulas.FindAngleBetween(centre, point);
    if (c.fromCentre < 0)
        return;
    ASSERT_NE(radial, nullptr);
    EXPECT_NEAR(ValueOf(ConstructionFormulas::ConstraintValue(*radial)), c.fromCentre, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointOnCircleAndLine,
                         ::testing::Values(FactsCase{"crossing_line_right", 0, false, 1, 0.1, 0, -1},
                                           FactsCase{"crossing_line_left", 0, false, -1, 0.1, 0, -1},
                                           FactsCase{"touching_line", -1, true, 0.01, -1, 0,
                                                     3 * std::numbers::pi / 2}),
                         [](const auto& info) { return std::string(info.param.what); });

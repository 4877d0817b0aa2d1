#include "geometry/symconstructions/SymCircleConstructions.h"
#include "geometry/symconstructions/SymConstructFunctionEquation.h"
#include "geometry/symconstructions/SymNullConstructions.h"
#include "geometry/symconstructions/SymRadiusConstructions.h"

#include "algebra/names/NameSpaces.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gdistance.h"
#include "geometry/symedges/SymDistance.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/tests/SolverTestSupport.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
// A line vertex with an exact value, drawn as the given numeric line.
class exact_line : public stub_vertex, public SymBasicGeomObj
{
public:
    exact_line(SymGeometryFormulas* library, const s_line& drawn)
        : stub_vertex(L"g", graph_kind::gline, graph_ce_type::gline), SymBasicGeomObj(library, LineType),
          drawn(drawn)
    {
    }
    s_line get_line() const override { return drawn; }

private:
    s_line drawn;
};

// A circle vertex with an exact centre and radius.
class exact_circle : public stub_vertex, public SymBasicGeomObj
{
public:
    exact_circle(const SymScalar& radius)
        : stub_vertex(L"c", graph_kind::gcircle, graph_ce_type::gcircle), SymBasicGeomObj(nullptr, CircleType)
    {
        SetCircle(SymCircle(Point(0, 0), radius));
    }
};

class SymConstructionsTest : public ::testing::Test
{
protected:
    gobject* AddPoint(double x, double y)
    {
        auto* point = new SymGPoint(&library, Point(x, y));
        engine.add_object(point);
        return point;
    }

    edge* AddEdge(edge* constraint)
    {
        engine.add_object(constraint);
        return constraint;
    }

    // How often the constraint stands in the records (which hold the free
    // points' facts as well).
    size_t TimesRecorded(const edge* constraint) const
    {
        const std::vector<gobject*> records = formulas.Records().live();
        return static_cast<size_t>(std::count(records.begin(), records.end(), constraint));
    }

    NameSpaceArray names{4};
    constraint_engine engine;
    ConstructionFormulas formulas{&names, &engine};
    SymGeometryFormulas library{&formulas};
};
} // namespace

struct relaxed_case
{
    const char* name;
    bool relaxed;
    bool done;
    bool oneObject;
    size_t afterFirst;
    size_t afterSecond;
};

class RecordRelaxedTest : public SymConstructionsTest, public ::testing::WithParamInterface<relaxed_case>
{
};

// The first point's construction runs first, then the second's.
TEST_P(RecordRelaxedTest, KeepsARelaxedConstraintOnceBothEndsAreKnown)
{
    const relaxed_case& c = GetParam();
    gobject* first = AddPoint(0, 0);
    gobject* second = AddPoint(3, 4);
    edge* constraint = c.oneObject ? AddEdge(new stub_edge(first, nullptr, graph_kind::gradius, graph_ce_type::gradius))
                                   : AddEdge(new gdistance(first, second, 5));
    if (c.relaxed)
        constraint->set_flag(gobject::RelaxedFlag);
    if (c.done)
        constraint->set_flag(gobject::DoneFlag);

    SymNullPointConstruction firstStep(&library, first);
    SymNullPointConstruction secondStep(&library, second);
    firstStep.evaluate_step();
    EXPECT_EQ(TimesRecorded(constraint), c.afterFirst);
    secondStep.evaluate_step();
    EXPECT_EQ(TimesRecorded(constraint), c.afterSecond);
}

INSTANTIATE_TEST_SUITE_P(Constraints, RecordRelaxedTest,
                         ::testing::Values(relaxed_case{"relaxed_between_two_points", true, false, false, 0, 1},
                                           relaxed_case{"relaxed_on_one_object", true, false, true, 1, 1},
                                           relaxed_case{"not_relaxed", false, false, false, 0, 0},
                                           relaxed_case{"relaxed_but_done", true, true, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SymConstructionsTest, AnEndWithoutAnExactValueKeepsTheConstraintOut)
{
    gobject* first = AddPoint(0, 0);
    gobject* second = AddPoint(3, 4);
    edge* constraint = AddEdge(new gdistance(first, second, 5));
    constraint->set_flag(gobject::RelaxedFlag);
    // Without a library the first point gets no exact value in this pass.
    SymNullPointConstruction firstStep(nullptr, first);
    SymNullPointConstruction secondStep(&library, second);
    firstStep.evaluate_step();
    secondStep.evaluate_step();
    EXPECT_FALSE(first->has_flag(gobject::SymbolicPassFlag));
    EXPECT_EQ(TimesRecorded(constraint), 0u);
}

TEST_F(SymConstructionsTest, FreePointsOfAPassAreTheReferencePointAndOffsetsFromIt)
{
    gobject* first = AddPoint(1, 2);
    gobject* second = AddPoint(4, 6);
    SymNullPointConstruction firstStep(&library, first);
    SymNullPointConstruction secondStep(&library, second);
    firstStep.evaluate_step();
    secondStep.evaluate_step();
    const SymPoint a = SymBasicGeomObj::FromGobject(first)->GetPoint();
    const SymPoint b = SymBasicGeomObj::FromGobject(second)->GetPoint();
    EXPECT_TRUE(SameExpression(a.X(), Variable(L"u[0]", 0)));
    EXPECT_TRUE(b.X().Contains(Variable(L"d[0]", 0), false));
    ExpectPoint(b, 4, 6);
    EXPECT_TRUE(first->has_flag(gobject::SymbolicPassFlag));
    EXPECT_TRUE(second->has_flag(gobject::SymbolicPassFlag));
}

TEST_F(SymConstructionsTest, AnObjectWithoutAnExactValueGetsNoSymbolicPassFlag)
{
    auto* plain = new stub_vertex(L"P");
    engine.add_object(plain);
    SymNullPointConstruction step(&library, plain);
    step.evaluate_step();
    EXPECT_FALSE(plain->has_flag(gobject::SymbolicPassFlag));
    EXPECT_FALSE(formulas.HasReferencePoint());
}

TEST_F(SymConstructionsTest, AFreeLineGetsAnAngleAndAConstant)
{
    auto* line = new exact_line(&library, s_line(0, 2, -4));
    engine.add_object(line);
    SymNullLineConstruction step(&library, line);
    step.evaluate_step();
    ASSERT_TRUE(line->has_flag(gobject::SymbolicPassFlag));
    const SymLine exact = line->GetLine();
    EXPECT_NEAR(ValueOf(exact.CoefficientVector().Angle()), M_PI / 2, 1e-12);
    EXPECT_NEAR(ValueOf(exact.Constant()), -2, 1e-12);
    EXPECT_TRUE(exact.Constant().Contains(Variable(L"c[0]", 0), false));
    const std::vector<gobject*> events = formulas.Notifier().Events().live();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->kind_code(), graph_kind::gline_equation);
}

struct radius_ready_case
{
    const char* name;
    bool radiusDefined;
    bool expected;
};

class RadiusReadyTest : public SymConstructionsTest, public ::testing::WithParamInterface<radius_ready_case>
{
protected:
    // A circle, a defined centre point and the circle's radius constraint.
    void SetUp() override
    {
        circle = new stub_vertex(L"c", graph_kind::gcircle, graph_ce_type::gcircle);
        engine.add_object(circle);
        centre = AddPoint(0, 0);
        radius = AddEdge(new stub_edge(circle, nullptr, graph_kind::gradius, graph_ce_type::gradius));
        if (GetParam().radiusDefined)
            radius->set_flag(gobject::DefinedFlag);
        else
            radius->clear_flag(gobject::DefinedFlag);
    }

    gobject* circle = nullptr;
    gobject* centre = nullptr;
    edge* radius = nullptr;
};

TEST_P(RadiusReadyTest, ConcentricAndFreeCentreWaitForTheRadius)
{
    edge* concentric = AddEdge(new stub_edge(circle, centre, graph_kind::gconcentric, graph_ce_type::gconcentric));
    SymConstructCConcentricRadius concentricStep(&library, circle, concentric, radius);
    concentricStep.reset();
    EXPECT_EQ(concentricStep.ready(), GetParam().expected);
    SymConstructCRadius freeStep(&library, circle, radius);
    EXPECT_EQ(freeStep.ready(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Radius, RadiusReadyTest,
                         ::testing::Values(radius_ready_case{"defined", true, true},
                                           radius_ready_case{"undefined", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SymConstructionsTest, TwoDistanceRadiusCircleWithoutItsRadiusAsksTheTwoConstraints)
{
    auto* circle = new stub_vertex(L"c", graph_kind::gcircle, graph_ce_type::gcircle);
    engine.add_object(circle);
    gobject* p = AddPoint(0, 0);
    gobject* q = AddPoint(4, 0);
    edge* first = AddEdge(new stub_edge(circle, p, graph_kind::gincidence, 25));
    edge* second = AddEdge(new stub_edge(circle, q, graph_kind::gincidence, 25));
    edge* radius = AddEdge(new stub_edge(circle, nullptr, graph_kind::gradius, graph_ce_type::gradius));
    radius->clear_flag(gobject::DefinedFlag);

    for (bool neighbourDefined : {true, false})
    {
        if (neighbourDefined)
            q->set_flag(gobject::DefinedFlag);
        else
            q->clear_flag(gobject::DefinedFlag);
        SymConstructCDDRadius step(&library, circle, first, second, nullptr, radius);
        construct_c_d_d numeric(circle, first, second, nullptr);
        step.reset();
        numeric.reset();
        EXPECT_EQ(step.ready(), numeric.ready()) << neighbourDefined;
    }
    q->clear_flag(gobject::DefinedFlag);
    radius->set_flag(gobject::DefinedFlag);
    SymConstructCDDRadius step(&library, circle, first, second, nullptr, radius);
    step.reset();
    EXPECT_TRUE(step.ready());
}

TEST_F(SymConstructionsTest, ARadiusConstructionHoldsItsRadiusConstraintOnce)
{
    auto* circle = new stub_vertex(L"c", graph_kind::gcircle, graph_ce_type::gcircle);
    engine.add_object(circle);
    edge* radius = AddEdge(new stub_edge(circle, nullptr, graph_kind::gradius, graph_ce_type::gradius));
    const int32_t before = radius->ReferenceCount();
    {
        SymConstructCRadius step(&library, circle, radius);
        EXPECT_EQ(radius->ReferenceCount(), before + 1);
    }
    EXPECT_EQ(radius->ReferenceCount(), before);
}

TEST_F(SymConstructionsTest, AFunctionEquationLeavesItsFunctionWithoutFreedom)
{
    auto* function = new stub_vertex(L"f", graph_kind::gexpression, graph_ce_type::gexpression);
    engine.add_object(function);
    edge* equation = AddEdge(new stub_edge(function, nullptr, 85, 42));
    SymConstructFunctionEquation step(&library, function, equation);
    EXPECT_TRUE(step.ready());
    EXPECT_EQ(step.target(), function);
    step.after_plan();
    EXPECT_EQ(function->dof(), 0);

    step.carry_pending();
    EXPECT_FALSE(function->is_defined());
    EXPECT_FALSE(function->has_status(gobject::EvaluatedStatus));
    EXPECT_TRUE(step.was_defined);
    EXPECT_FALSE(step.defined);
}

namespace
{
// The objects a distance-type constraint can join: circles of radius 2 (A,
// and C, the same radius) and 3 (B), a point and two lines.
struct distance_figure
{
    SymScalar ra = Variable(L"rA", 2);
    SymScalar rb = Variable(L"rB", 3);
    SymScalar rc = Variable(L"rC", 2);
    RefCountPtr a{new exact_circle(ra)};
    RefCountPtr b{new exact_circle(rb)};
    RefCountPtr c{new exact_circle(rc)};
    RefCountPtr point{new SymGPoint(nullptr, Point(5, 5))};
    RefCountPtr line{new stub_vertex(L"g", graph_kind::gline, graph_ce_type::gline)};
    RefCountPtr other_line{new stub_vertex(L"h", graph_kind::gline, graph_ce_type::gline)};

    gobject* get(char name) const
    {
        switch (name)
        {
        case 'A': return as_gobject(a);
        case 'B': return as_gobject(b);
        case 'C': return as_gobject(c);
        case 'P': return as_gobject(point);
        case 'L': return as_gobject(line);
        default: return as_gobject(other_line);
        }
    }
};
} // namespace

struct effective_case
{
    const char* name;
    int32_t kind;
    char first;
    char second;
    int32_t side;
    double expected;
};

class EffectiveDistanceTest : public ::testing::TestWithParam<effective_case>
{
};

TEST_P(EffectiveDistanceTest, FollowsTheSideCodeOfTheNumericConstructions)
{
    const effective_case& c = GetParam();
    distance_figure figure;
    gobject* first = figure.get(c.first);
    gobject* second = figure.get(c.second);
    RefCountPtr constraint(c.kind == graph_kind::gdistance
                               ? static_cast<edge*>(new SymDistance(first, second, SymScalar(1), true))
                               : new stub_edge(first, second, c.kind, 25));
    const SymScalar distance =
        SymConstruction::EffectiveDistance(*static_cast<edge*>(as_gobject(constraint)), c.side);
    EXPECT_DOUBLE_EQ(ValueOf(distance), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, EffectiveDistanceTest,
    ::testing::Values(effective_case{"tangent_outside", graph_kind::gtangency, 'A', 'B', -1, 5},
                      effective_case{"tangent_inside", graph_kind::gtangency, 'A', 'B', 1, 1},
                      effective_case{"tangent_inside_larger_first", graph_kind::gtangency, 'B', 'A', 1, 1},
                      effective_case{"distance_outside", graph_kind::gdistance, 'A', 'B', -1, 6},
                      effective_case{"distance_inside", graph_kind::gdistance, 'A', 'B', 1, 0},
                      effective_case{"incidence_point_first", graph_kind::gincidence, 'P', 'A', -1, 2},
                      effective_case{"incidence_circle_first", graph_kind::gincidence, 'A', 'P', 1, 2},
                      effective_case{"angle_between_circles", graph_kind::gangle, 'A', 'B', -1, 0},
                      effective_case{"circle_touches_line_outside", graph_kind::gtangency, 'A', 'L', -1, 2},
                      effective_case{"circle_touches_line_inside", graph_kind::gtangency, 'A', 'L', 1, -2},
                      effective_case{"line_touches_circle_inside", graph_kind::gtangency, 'L', 'A', 1, -2},
                      effective_case{"circle_line_distance_outside", graph_kind::gdistance, 'A', 'L', -1, 3},
                      effective_case{"circle_line_distance_inside", graph_kind::gdistance, 'L', 'A', 1, -3},
                      effective_case{"point_on_line", graph_kind::gincidence, 'P', 'L', 1, 0},
                      effective_case{"lines_apart_outside", graph_kind::gdistance, 'L', 'M', -1, -1},
                      effective_case{"lines_apart_inside", graph_kind::gdistance, 'L', 'M', 1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SymConstruction, EqualRadiiInsideGiveTheFirstMinusTheSecond)
{
    distance_figure figure;
    RefCountPtr constraint(new stub_edge(figure.get('A'), figure.get('C'), graph_kind::gtangency, 25));
    const SymScalar distance = SymConstruction::EffectiveDistance(*static_cast<edge*>(as_gobject(constraint)), 1);
    EXPECT_TRUE(SameExpression(distance, figure.ra - figure.rc));
}

TEST(SymConstruction, AnIncidenceOfACircleWithAPointPutsThePointOnIt)
{
    distance_figure figure;
    RefCountPtr onCircle(new stub_edge(figure.get('P'), figure.get('A'), graph_kind::gincidence, 25));
    RefCountPtr circles(new stub_edge(figure.get('A'), figure.get('B'), graph_kind::gincidence, 25));
    RefCountPtr touching(new stub_edge(figure.get('P'), figure.get('A'), graph_kind::gtangency, 25));
    const auto* a = figure.get('A');
    EXPECT_TRUE(SymConstruction::PutsPointOnCircle(*static_cast<edge*>(as_gobject(onCircle)), *a));
    EXPECT_FALSE(SymConstruction::PutsPointOnCircle(*static_cast<edge*>(as_gobject(circles)), *a));
    EXPECT_FALSE(SymConstruction::PutsPointOnCircle(*static_cast<edge*>(as_gobject(touching)), *a));
}

struct shift_case
{
    const char* name;
    int d, r1, r2, s1, s2;
    double shifted1, shifted2, shiftedR;
};

class ShiftRadiiTest : public ::testing::TestWithParam<shift_case>
{
};

TEST_P(ShiftRadiiTest, MovesTheRadiiByTheLeastCommonStep)
{
    const shift_case& c = GetParam();
    SymScalar r1(c.r1), r2(c.r2), r(0);
    SymConstructCDD::ShiftRadii(SymScalar(c.d), r1, r2, r, c.s1, c.s2);
    EXPECT_DOUBLE_EQ(ValueOf(r1), c.shifted1);
    EXPECT_DOUBLE_EQ(ValueOf(r2), c.shifted2);
    EXPECT_DOUBLE_EQ(ValueOf(r), c.shiftedR);
}

INSTANTIATE_TEST_SUITE_P(
    Radii, ShiftRadiiTest,
    ::testing::Values(shift_case{"apart", 10, 2, 3, 1, 1, 4.5, 5.5, 2.5},
                      shift_case{"apart_without_a_step", 10, 2, 3, 1, -1, 2, 3, 0},
                      shift_case{"second_encloses_first", 1, 1, 5, 1, -1, 2.5, 3.5, 1.5},
                      shift_case{"second_encloses_without_a_step", 1, 1, 5, 1, 1, 1, 5, 0},
                      shift_case{"already_meeting", 4, 2, 3, 1, 1, 2, 3, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SymConstructCDD, NoStepLeavesTheRadiiAsTheyWere)
{
    const SymScalar before = Variable(L"a", 2);
    SymScalar r1 = before, r2 = Variable(L"b", 3), r = Variable(L"r", 1);
    SymConstructCDD::ShiftRadii(SymScalar(4), r1, r2, r, 1, 1);
    EXPECT_TRUE(SameExpression(r1, before));
}

namespace
{
// A circle c with three given objects a, b and d, joined as each test says.
class TangencyPredicateTest : public SymConstructionsTest
{
protected:
    gobject* Object(const wchar_t* name)
    {
        auto* object = new stub_vertex(name, graph_kind::gcircle, graph_ce_type::gcircle);
        engine.add_object(object);
        return object;
    }

    edge* Join(gobject* x, gobject* y, int32_t kind) { return AddEdge(new stub_edge(x, y, kind, 25)); }

    gobject* c = Object(L"c");
    gobject* a = Object(L"a");
    gobject* b = Object(L"b");
    gobject* d = Object(L"d");
};
} // namespace

TEST_F(TangencyPredicateTest, AllMutuallyTangentNeedsEverySixTangencies)
{
    edge* ca = Join(c, a, graph_kind::gtangency);
    edge* cb = Join(c, b, graph_kind::gtangency);
    edge* cd = Join(c, d, graph_kind::gtangency);
    Join(a, b, graph_kind::gtangency);
    Join(b, d, graph_kind::gtangency);
    SymConstructCDDD step(&library, c, ca, cb, cd);
    EXPECT_FALSE(step.AllMutuallyTangent());
    EXPECT_TRUE(step.TangentToAll(b, a, d));
    EXPECT_FALSE(step.TangentToAll(a, b, d));
    Join(d, a, graph_kind::gtangency);
    EXPECT_TRUE(step.AllMutuallyTangent());
}

TEST_F(TangencyPredicateTest, AnIncidenceAndATangencyPairUpWhenTheirFarEndsAreIncident)
{
    edge* ca = Join(c, a, graph_kind::gincidence);
    edge* cb = Join(c, b, graph_kind::gtangency);
    edge* cd = Join(c, d, graph_kind::gdistance);
    SymConstructCDDD step(&library, c, cb, cd, ca);
    EXPECT_FALSE(step.HasIncidenceTangencyPair());
    Join(a, b, graph_kind::gincidence);
    EXPECT_TRUE(step.HasIncidenceTangencyPair());

    const edge* first = cb;
    const edge* second = ca;
    EXPECT_TRUE(step.IsIncidenceTangencyPair(first, second));
    EXPECT_EQ(first, ca);
    EXPECT_EQ(second, cb);
}

TEST_F(TangencyPredicateTest, ACircleThroughTwoTouchingObjects)
{
    edge* ca = Join(c, a, graph_kind::gincidence);
    edge* cb = Join(c, b, graph_kind::gincidence);
    SymConstructCDD step(&library, c, ca, cb, nullptr);
    EXPECT_FALSE(step.TouchesAndPassesThroughBoth());
    Join(b, a, graph_kind::gtangency);
    EXPECT_TRUE(step.TouchesAndPassesThroughBoth());
}

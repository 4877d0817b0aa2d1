#include "algebra/nodes/RVVariable.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymGCentralConic.h"
#include "geometry/engine/SymGCentralTransform.h"
#include "geometry/engine/SymGCircle.h"
#include "geometry/engine/SymGDraggableParametricCurve.h"
#include "geometry/engine/SymGFunction.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGPolarFunction.h"
#include "geometry/engine/SymGRotation.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/engine/gobjectVisitor.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/symedges/QuantitativeSymEdge.h"
#include "geometry/symedges/SymAngle.h"
#include "geometry/symedges/SymDistance.h"
#include "geometry/symedges/SymParametricEquations.h"
#include "geometry/symedges/SymTangency.h"
#include "geometry/symedges/VectorSymEdge.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "numeric/s_line.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace
{
constexpr double pi = std::numbers::pi;

// A small figure: three points, a line, a circle and two segments, all in
// the facade's graph.
class FacadeConstraints : public ::testing::Test, public facade_figure
{
public:
    FacadeConstraints()
    {
        a = AddPoint(0, 0);
        b = AddPoint(4, 0);
        c = AddPoint(1, 3);
        line = Register(
            new SymGLine(facade.FormulaContext(), SymLine(SymVector(Number(0), Number(1)), Number(-2))));
        other_line = Register(
            new SymGLine(facade.FormulaContext(), SymLine(SymVector(Number(1), Number(1)), Number(0))));
        circle = Register(new SymGCircle(facade.FormulaContext(), as_gobject(a), as_gobject(b)));
        ab = Register(new SymGSegment(facade.FormulaContext(), as_gobject(a), as_gobject(b)));
        ac = Register(new SymGSegment(facade.FormulaContext(), as_gobject(a), as_gobject(c)));
    }

    size_t ObjectCount() const { return facade.Engine().objects().live().size(); }

    RefCountPtr a, b, c, line, other_line, circle, ab, ac;
};

// One way of adding a constraint: its handle, added telling whether the
// graph took it.
using adder = std::function<RefCountPtr(FacadeConstraints&, bool& added)>;

struct duplicate_case
{
    const char* what;
    adder add;
};

class AddedTwice : public FacadeConstraints, public ::testing::WithParamInterface<duplicate_case>
{
};

TEST_P(AddedTwice, TheSecondIsRefusedButStillAnswersItsEdge)
{
    bool added = false;
    const RefCountPtr first = GetParam().add(*this, added);
    EXPECT_TRUE(added);
    EXPECT_TRUE(first.Get());
    const size_t count = ObjectCount();
    const RefCountPtr second = GetParam().add(*this, added);
    EXPECT_FALSE(added);
    EXPECT_TRUE(second.Get());
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(ObjectCount(), count);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddedTwice,
    ::testing::Values(
        duplicate_case{"distance", [](FacadeConstraints& f, bool& added)
                       { return f.facade.AddDistanceConstraint(f.a, f.b, SymScalar(4), added); }},
        duplicate_case{"distance reversed", [](FacadeConstraints& f, bool& added)
                       { return f.facade.AddDistanceConstraint(f.b, f.a, SymScalar(4), added); }},
        duplicate_case{
            "angle", [](FacadeConstraints& f, bool& added)
            { return f.facade.AddAngleConstraint(f.line, f.other_line, SymScalar(45), added, 1, -1, true); }},
        duplicate_case{"radius", [](FacadeConstraints& f, bool& added)
                       { return f.facade.AddRadiusConstraint(f.circle, SymScalar(4), added); }},
        duplicate_case{"direction", [](FacadeConstraints& f, bool& added)
                       { return f.facade.AddDirectionConstraint(f.line, SymScalar(0), added, false); }},
        duplicate_case{"slope", [](FacadeConstraints& f, bool& added)
                       { return f.facade.AddSlopeConstraint(f.line, SymScalar(0), added); }},
        duplicate_case{"coordinates", [](FacadeConstraints& f, bool& added)
                       { return f.facade.AddCoordinatesConstraint(f.c, SymScalar(1), SymScalar(3), added); }},
        duplicate_case{
            "vector difference", [](FacadeConstraints& f, bool& added)
            { return f.facade.AddVectorDifferenceConstraint(f.a, f.c, SymScalar(1), SymScalar(3), added); }},
        // A second count on the same object is refused like any duplicate,
        // and the caller hears so.
        duplicate_case{"count", [](FacadeConstraints& f, bool& added)
                       { return f.facade.AddCountConstraint(f.circle, SymScalar(5), added); }},
        duplicate_case{"line equation", [](FacadeConstraints& f, bool& added) {
                           return f.facade.AddLineEquationConstraint(f.line, Parsed(L"y = 2"), added, false);
                       }}));

struct if_new_case
{
    const char* what;
    std::function<RefCountPtr(FacadeConstraints&)> add;
};

class IfNew : public FacadeConstraints, public ::testing::WithParamInterface<if_new_case>
{
};

TEST_P(IfNew, AnswersANullHandleForAnEqualConstraint)
{
    EXPECT_TRUE(GetParam().add(*this).Get());
    EXPECT_FALSE(GetParam().add(*this).Get());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IfNew,
    ::testing::Values(
        if_new_case{"distance", [](FacadeConstraints& f)
                    { return f.facade.AddDistanceConstraintIfNew(f.a, f.b, SymScalar(4)); }},
        if_new_case{
            "angle", [](FacadeConstraints& f)
            { return f.facade.AddAngleConstraintIfNew(f.line, f.other_line, SymScalar(1), 1, 1, false); }},
        if_new_case{"radius", [](FacadeConstraints& f)
                    { return f.facade.AddRadiusConstraintIfNew(f.circle, SymScalar(2)); }},
        if_new_case{"direction", [](FacadeConstraints& f)
                    { return f.facade.AddDirectionConstraintIfNew(f.line, SymScalar(30), true); }},
        if_new_case{"slope", [](FacadeConstraints& f)
                    { return f.facade.AddSlopeConstraintIfNew(f.line, SymScalar(2)); }},
        if_new_case{"coordinates", [](FacadeConstraints& f)
                    { return f.facade.AddCoordinatesConstraintIfNew(f.c, SymScalar(1), SymScalar(3)); }},
        if_new_case{
            "vector difference", [](FacadeConstraints& f)
            { return f.facade.AddVectorDifferenceConstraintIfNew(f.a, f.c, SymScalar(1), SymScalar(3)); }},
        if_new_case{"incidence",
                    [](FacadeConstraints& f) { return f.facade.AddIncidenceIfNew(f.c, f.line); }},
        if_new_case{"tangency",
                    [](FacadeConstraints& f) { return f.facade.AddTangencyIfNew(f.line, f.circle); }}));

TEST_F(FacadeConstraints, RefusedHandlesAddNothing)
{
    EngineFacade elsewhere;
    RefCountPtr foreign;
    elsewhere.CreatePoint(foreign, Point(1, 1), true);
    const size_t count = ObjectCount();
    bool added = true;
    EXPECT_FALSE(facade.AddDistanceConstraint(a, foreign, SymScalar(1), added).Get());
    EXPECT_FALSE(added);
    added = true;
    EXPECT_FALSE(facade.AddRadiusConstraint(RefCountPtr(), SymScalar(1), added).Get());
    EXPECT_FALSE(added);
    EXPECT_FALSE(facade.CanAddDistanceConstraint(a, foreign));
    EXPECT_FALSE(facade.SetConstraintValue(foreign, SymScalar(1)));
    EXPECT_EQ(ObjectCount(), count);
}

TEST_F(FacadeConstraints, AngleInDegreesIsStoredInRadians)
{
    bool added = false;
    const RefCountPtr h = facade.AddAngleConstraint(line, other_line, SymScalar(90), added, 1, 1, true);
    ASSERT_TRUE(added);
    auto* angle = dynamic_cast<SymAngle*>(as_gobject(h));
    ASSERT_NE(angle, nullptr);
    SymScalar stored = angle->ScalarValue();
    stored.Reevaluate();
    EXPECT_NEAR(ValueOf(stored), pi / 2, 1e-12);
    EXPECT_TRUE(stored.ContainsType(PiTypeCode));
    EXPECT_EQ(angle->Value().Node()->StoredSignCode(), SignStronglyNonNegative);
}

TEST_F(FacadeConstraints, AngleGivenByOneVariableIsKeptToOneTurn)
{
    const SymScalar alpha = Variable(L"alpha", 1);
    bool added = false;
    facade.AddAngleConstraint(line, other_line, alpha, added, 1, 1, false);
    ASSERT_TRUE(added);
    ZRReal low, high;
    ASSERT_TRUE(static_cast<RVVariable*>(alpha.Node())->GetRange(low, high));
    EXPECT_DOUBLE_EQ(low.Value(), 0);
    EXPECT_DOUBLE_EQ(high.Value(), 2 * pi);
}

TEST_F(FacadeConstraints, DistanceBetweenPointsIsNeverNegativeInSign)
{
    bool added = false;
    const RefCountPtr h = facade.AddDistanceConstraint(a, b, Variable(L"d", 4), added);
    auto* distance = dynamic_cast<SymDistance*>(as_gobject(h));
    ASSERT_NE(distance, nullptr);
    EXPECT_EQ(distance->Value().Node()->StoredSignCode(), SignNonNegative);
}

struct equation_case
{
    const char* what;
    const wchar_t* equation;
    // Which object takes it: 0 the line, 1 the circle.
    int object;
    bool accepted;
};

class EquationConstraint : public FacadeConstraints, public ::testing::WithParamInterface<equation_case>
{
};

TEST_P(EquationConstraint, IsAcceptedOnlyByAnObjectOfItsForm)
{
    const equation_case& e = GetParam();
    const size_t count = ObjectCount();
    bool added = !e.accepted;
    const SymScalar equation = Parsed(e.equation);
    const RefCountPtr h = e.object == 0 ? facade.AddLineEquationConstraint(line, equation, added, false)
                                        : facade.AddCircleEquationConstraint(circle, equation, added);
    EXPECT_EQ(added, e.accepted);
    EXPECT_EQ(h.Get() != nullptr, e.accepted);
    EXPECT_EQ(ObjectCount(), count + (e.accepted ? 1 : 0));
    const RefCountPtr& target = e.object == 0 ? line : circle;
    EXPECT_EQ(facade.CanAddEquationConstraint(target), !e.accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, EquationConstraint,
                         ::testing::Values(equation_case{"line on a line", L"y = 2*x + 1", 0, true},
                                           equation_case{"line on a circle", L"y = 2*x + 1", 1, false},
                                           equation_case{"circle on a circle", L"x^2 + y^2 = 4", 1, true},
                                           equation_case{"circle on a line", L"x^2 + y^2 = 4", 0, false},
                                           equation_case{"ellipse on a circle", L"x^2 + 2*y^2 = 4", 1, false},
                                           equation_case{"no equation of x and y on a line", L"x*y = 1", 0,
                                                         false}));

struct recognition_case
{
    const wchar_t* equation;
    bool line;
    bool circle;
    bool conic;
};

class EquationRecognition : public ::testing::TestWithParam<recognition_case>
{
};

TEST_P(EquationRecognition, NamesTheFormsOfTheEquation)
{
    const EngineFacade facade;
    const SymScalar equation = Parsed(GetParam().equation);
    EXPECT_EQ(facade.IsLineEquation(equation), GetParam().line);
    EXPECT_EQ(facade.IsCircleEquation(equation), GetParam().circle);
    EXPECT_EQ(facade.IsConicEquation(equation), GetParam().conic);
}

INSTANTIATE_TEST_SUITE_P(Cases, EquationRecognition,
                         ::testing::Values( // A line is a conic of degree 1 to the conic reader.
                             recognition_case{L"y = 2*x + 1", true, false, true},
                             recognition_case{L"x = 3", true, false, true},
                             recognition_case{L"(x - 1)^2 + y^2 = 9", false, true, true},
                             recognition_case{L"x^2 - y^2 = 1", false, false, true},
                             recognition_case{L"y = x^3", false, false, false}));

TEST_F(FacadeConstraints, IncidenceTakesItsArgumentsInEitherOrder)
{
    bool added = false;
    const RefCountPtr h = facade.AddIncidence(line, c, added);
    ASSERT_TRUE(added);
    const auto* incidence = static_cast<edge*>(as_gobject(h));
    EXPECT_EQ(incidence->kind_code(), graph_kind::gincidence);
    EXPECT_EQ(incidence->first(), as_gobject(c));
    EXPECT_EQ(incidence->second(), as_gobject(line));
    EXPECT_FALSE(facade.AddIncidence(c, line, added).Get());
    EXPECT_FALSE(added);
}

// Two crossing straight objects meeting at (2, 3) and a new point drawn
// at (1, 1) made incident to both: the incidences place the point, so it
// lands on the meeting point and the straight objects stay where they are,
// whether they are segments between points, lines through two points or
// free lines. The point gets there whether the figure is solved once after
// both incidences or after each of them.
struct crossing_case
{
    const char* what;
    std::function<RefCountPtr(facade_figure&, bool horizontal)> make;
};

class PointOnTwoLines : public ::testing::TestWithParam<crossing_case>
{
protected:
    // The horizontal object and the vertical one, made before the point.
    PointOnTwoLines()
        : first(GetParam().make(figure, true)), second(GetParam().make(figure, false)),
          point(figure.AddPoint(1, 1))
    {
    }

    void ExpectAtTheMeetingPoint()
    {
        const s_point at = static_cast<gpoint*>(as_gobject(point))->get_point();
        EXPECT_NEAR(at.x.Value(), 2, 1e-9);
        EXPECT_NEAR(at.y.Value(), 3, 1e-9);
        for (const RefCountPtr& straight : {first, second})
            EXPECT_NEAR(figure.facade.MeasureDistanceNumeric(point, straight).Value(), 0, 1e-9);
        EXPECT_NEAR(s_line_evaluate(s_point(0, 3), as_gobject(first)->get_line()).Value(), 0, 1e-9);
        EXPECT_NEAR(s_line_evaluate(s_point(2, 0), as_gobject(second)->get_line()).Value(), 0, 1e-9);
    }

    facade_figure figure;
    RefCountPtr first, second, point;
};

TEST_P(PointOnTwoLines, LandsOnTheMeetingPoint)
{
    bool added = false;
    ASSERT_TRUE(figure.facade.AddIncidence(point, first, added).Get());
    ASSERT_TRUE(figure.facade.AddIncidence(point, second, added).Get());
    ASSERT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    ExpectAtTheMeetingPoint();
}

TEST_P(PointOnTwoLines, EndsOnBoth)
{
    bool added = false;
    ASSERT_TRUE(figure.facade.AddIncidence(point, first, added).Get());
    ASSERT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    ASSERT_TRUE(figure.facade.AddIncidence(point, second, added).Get());
    ASSERT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    ExpectAtTheMeetingPoint();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointOnTwoLines,
    ::testing::Values(
        crossing_case{"segments_between_points",
                      [](facade_figure& f, bool horizontal)
                      {
                          return horizontal
                                     ? f.facade.CreateSegment(f.AddPoint(-4, 3), f.AddPoint(4, 3), false)
                                     : f.facade.CreateSegment(f.AddPoint(2, -4), f.AddPoint(2, 4), false);
                      }},
        crossing_case{"lines_through_two_points",
                      [](facade_figure& f, bool horizontal)
                      {
                          const RefCountPtr a = horizontal ? f.AddPoint(-4, 3) : f.AddPoint(2, -4);
                          const RefCountPtr b = horizontal ? f.AddPoint(4, 3) : f.AddPoint(2, 4);
                          const RefCountPtr line =
                              horizontal ? f.facade.CreateLine(Number(0), Number(1), Number(-3), false)
                                         : f.facade.CreateLine(Number(1), Number(0), Number(-2), false);
                          bool added = false;
                          f.facade.AddIncidence(a, line, added);
                          f.facade.AddIncidence(b, line, added);
                          return line;
                      }},
        crossing_case{"free_lines",
                      [](facade_figure& f, bool horizontal)
                      {
                          return horizontal
                                     ? f.facade.CreateLine(SymScalar(0), SymScalar(1), SymScalar(-3), false)
                                     : f.facade.CreateLine(SymScalar(1), SymScalar(0), SymScalar(-2), false);
                      }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(FacadeConstraints, TwoPointsOrAPointOnItselfAreNeverIncident)
{
    bool added = true;
    EXPECT_FALSE(facade.AddIncidence(a, b, added).Get());
    EXPECT_FALSE(added);
    added = true;
    EXPECT_FALSE(facade.AddIncidence(a, a, added).Get());
    EXPECT_FALSE(added);
}

TEST_F(FacadeConstraints, PerpendicularAndParallelLeaveTheVariablesAlone)
{
    std::vector<int> reasons;
    facade.SetVariableChangeHandler(std::make_unique<reason_log>(reasons));
    bool added = false;
    const RefCountPtr right = facade.AddPerpendicularConstraint(line, other_line, added);
    EXPECT_TRUE(added);
    EXPECT_NEAR(ValueOf(dynamic_cast<SymAngle*>(as_gobject(right))->ScalarValue()), pi / 2, 1e-12);
    facade.AddParallelConstraint(ab, ac, added);
    EXPECT_TRUE(added);
    EXPECT_TRUE(reasons.empty());
    facade.AddDistanceConstraint(a, c, SymScalar(3), added);
    EXPECT_FALSE(reasons.empty());
}

TEST_F(FacadeConstraints, CongruenceVertexCountsTheSharedEndOnce)
{
    const RefCountPtr d = AddPoint(5, 5);
    const RefCountPtr e = AddPoint(6, 8);
    const RefCountPtr de = Register(new SymGSegment(facade.FormulaContext(), as_gobject(d), as_gobject(e)));
    const RefCountPtr three = facade.AddCongruence(ab, ac);
    ASSERT_TRUE(three.Get());
    EXPECT_EQ(as_gobject(three)->kind_code(), graph_kind::gcongruence3);
    const RefCountPtr four = facade.AddCongruence(ab, de);
    ASSERT_TRUE(four.Get());
    EXPECT_EQ(as_gobject(four)->kind_code(), graph_kind::gcongruence4);
    EXPECT_FALSE(facade.AddCongruence(ab, ab).Get());
}

struct can_add_case
{
    const char* what;
    std::function<bool(FacadeConstraints&)> can_add;
    adder add;
};

class CanAdd : public FacadeConstraints, public ::testing::WithParamInterface<can_add_case>
{
};

TEST_P(CanAdd, TurnsFalseOnceTheConstraintIsThere)
{
    const size_t count = ObjectCount();
    EXPECT_TRUE(GetParam().can_add(*this));
    EXPECT_EQ(ObjectCount(), count);
    bool added = false;
    GetParam().add(*this, added);
    ASSERT_TRUE(added);
    EXPECT_FALSE(GetParam().can_add(*this));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanAdd,
    ::testing::Values(
        can_add_case{"distance-like after an incidence",
                     [](FacadeConstraints& f) { return f.facade.CanAddDistanceLikeConstraint(f.c, f.line); },
                     [](FacadeConstraints& f, bool& added)
                     { return f.facade.AddIncidence(f.c, f.line, added); }},
        can_add_case{"distance",
                     [](FacadeConstraints& f) { return f.facade.CanAddDistanceConstraint(f.b, f.c); },
                     [](FacadeConstraints& f, bool& added)
                     { return f.facade.AddDistanceConstraint(f.c, f.b, SymScalar(2), added); }},
        can_add_case{"angle",
                     [](FacadeConstraints& f)
                     { return f.facade.CanAddAngleConstraint(f.line, f.other_line); },
                     [](FacadeConstraints& f, bool& added)
                     { return f.facade.AddParallelConstraint(f.other_line, f.line, added); }},
        can_add_case{"radius", [](FacadeConstraints& f) { return f.facade.CanAddRadiusConstraint(f.circle); },
                     [](FacadeConstraints& f, bool& added)
                     { return f.facade.AddRadiusConstraint(f.circle, SymScalar(1), added); }},
        can_add_case{"direction",
                     [](FacadeConstraints& f) { return f.facade.CanAddDirectionConstraint(f.line); },
                     [](FacadeConstraints& f, bool& added)
                     { return f.facade.AddSlopeConstraint(f.line, SymScalar(1), added); }},
        can_add_case{"vector difference",
                     [](FacadeConstraints& f) { return f.facade.CanAddVectorDifferenceConstraint(f.a, f.b); },
                     [](FacadeConstraints& f, bool& added) {
                         return f.facade.AddVectorDifferenceConstraint(f.a, f.b, SymScalar(4), SymScalar(0),
                                                                       added);
                     }},
        can_add_case{"coordinates",
                     [](FacadeConstraints& f) { return f.facade.CanAddCoordinatesConstraint(f.a); },
                     [](FacadeConstraints& f, bool& added)
                     { return f.facade.AddCoordinatesConstraint(f.a, SymScalar(0), SymScalar(0), added); }},
        can_add_case{
            "equation", [](FacadeConstraints& f) { return f.facade.CanAddEquationConstraint(f.circle); },
            [](FacadeConstraints& f, bool& added)
            { return f.facade.AddCircleEquationConstraint(f.circle, Parsed(L"x^2 + y^2 = 16"), added); }}));

TEST_F(FacadeConstraints, NumberGivenToAPointDistanceIsItsValueAtOnce)
{
    bool added = false;
    const RefCountPtr h = facade.AddDistanceConstraint(a, b, Variable(L"d", 4), added);
    ASSERT_TRUE(facade.SetConstraintValue(h, SymScalar(7)));
    auto* distance = dynamic_cast<SymDistance*>(as_gobject(h));
    EXPECT_DOUBLE_EQ(distance->value().Value(), 7);
    EXPECT_DOUBLE_EQ(ValueOf(distance->Value()), 7);
    EXPECT_EQ(distance->Value().Node()->StoredSignCode(), SignNonNegative);
}

TEST_F(FacadeConstraints, VectorValueReplacesTheConstantComponents)
{
    bool added = false;
    const RefCountPtr h = facade.AddCoordinatesConstraint(c, SymScalar(1), SymScalar(3), added);
    ASSERT_TRUE(facade.SetVectorConstraintValue(h, SymVector(SymScalar(5), Variable(L"q", 2))));
    auto* coordinates = dynamic_cast<VectorSymEdge*>(as_gobject(h));
    EXPECT_DOUBLE_EQ(ValueOf(coordinates->Component(0)), 5);
    EXPECT_TRUE(SameExpression(coordinates->Component(1), Variable(L"q", 2)));
    EXPECT_FALSE(facade.SetVectorConstraintValue(a, SymVector()));
}
} // namespace

namespace
{
struct value_case
{
    const char* what;
    adder add;
    // The sign class the new value carries afterwards.
    int32_t sign_class;
};

class NewConstraintValue : public FacadeConstraints, public ::testing::WithParamInterface<value_case>
{
};

TEST_P(NewConstraintValue, ReplacesTheValueWithItsSignClass)
{
    bool added = false;
    const RefCountPtr h = GetParam().add(*this, added);
    ASSERT_TRUE(added);
    const SymScalar value(ZRReal(1.25));
    ASSERT_TRUE(facade.SetConstraintValue(h, value));
    auto* valued = dynamic_cast<QuantitativeSymEdge*>(as_gobject(h));
    EXPECT_TRUE(SameExpression(valued->ExactValue(), value));
    EXPECT_DOUBLE_EQ(ValueOf(valued->ExactValue()), 1.25);
    EXPECT_EQ(valued->ExactValue().Node()->StoredSignCode(), GetParam().sign_class);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewConstraintValue,
    ::testing::Values(value_case{"distance between points",
                                 [](FacadeConstraints& f, bool& added)
                                 { return f.facade.AddDistanceConstraint(f.a, f.b, SymScalar(4), added); },
                                 SignNonNegative},
                      value_case{"distance from a line",
                                 [](FacadeConstraints& f, bool& added)
                                 { return f.facade.AddDistanceConstraint(f.c, f.line, SymScalar(1), added); },
                                 SignUnknown},
                      value_case{"angle",
                                 [](FacadeConstraints& f, bool& added) {
                                     return f.facade.AddAngleConstraint(f.line, f.other_line, SymScalar(1),
                                                                        added, 1, 1, false);
                                 },
                                 SignStronglyNonNegative},
                      value_case{"radius",
                                 [](FacadeConstraints& f, bool& added)
                                 { return f.facade.AddRadiusConstraint(f.circle, SymScalar(4), added); },
                                 SignUnknown}));

TEST_F(FacadeConstraints, OnlyValuedEdgesTakeANewValue)
{
    bool added = false;
    const RefCountPtr coordinates = facade.AddCoordinatesConstraint(c, SymScalar(1), SymScalar(3), added);
    const RefCountPtr incidence = facade.AddIncidence(c, line, added);
    EXPECT_FALSE(facade.SetConstraintValue(coordinates, SymScalar(2)));
    EXPECT_FALSE(facade.SetConstraintValue(incidence, SymScalar(2)));
    EXPECT_FALSE(facade.SetConstraintValue(a, SymScalar(2)));
    EXPECT_FALSE(facade.SetTransformationAmount(a, SymScalar(2)));
}

TEST_F(FacadeConstraints, RotationTakesItsNewAngle)
{
    const RefCountPtr rotation =
        Register(new SymGRotation(facade.FormulaContext(), Point(0, 0), SymScalar(1)));
    ASSERT_TRUE(facade.SetTransformationAmount(rotation, SymScalar(2)));
    auto* transform = dynamic_cast<SymGCentralTransform*>(as_gobject(rotation));
    EXPECT_TRUE(SameExpression(transform->ExactValue(), SymScalar(2)));
    EXPECT_DOUBLE_EQ(transform->NumericValue().Value(), 2);
}
} // namespace

namespace
{
TEST_F(FacadeConstraints, ParametricEquationsAreWrittenInTheParameterPlaceholder)
{
    bool added = false;
    const RefCountPtr h = facade.AddParametricEquationsConstraint(circle, Parsed(L"t^2"), Parsed(L"2*t + 1"),
                                                                  Parsed(L"t"), added);
    ASSERT_TRUE(added);
    const auto* equations = dynamic_cast<SymParametricEquations*>(as_gobject(h));
    ASSERT_NE(equations, nullptr);
    const SymScalar T(std::wstring(L"T"), ZRReal(0));
    const SymScalar t(std::wstring(L"t"), ZRReal(0));
    for (const SymScalar& x : {equations->X(), equations->Y(), equations->ThirdExpression()})
    {
        EXPECT_TRUE(x.Contains(T, false));
        EXPECT_FALSE(x.Contains(t, false));
    }
    facade.AddParametricEquationsConstraint(circle, Parsed(L"t"), Parsed(L"t"), Parsed(L"t"), added);
    EXPECT_FALSE(added);
}
} // namespace

namespace
{
// A function graph, a polar function and a draggable parametric curve,
// each made with a placeholder expression, take the equation's expression
// when the equation is added; a parameter at 0 starts at 1.
struct curve_equation_case
{
    const char* what;
    int32_t kind;
};

class CurveEquation : public FacadeConstraints, public ::testing::WithParamInterface<curve_equation_case>
{
protected:
    // The curve of the kind with the expression 5 in its own variable.
    RefCountPtr Curve(int32_t kind)
    {
        const SymScalar u = Variable(L"u", 0);
        if (kind == 18)
            return Register(
                new SymGFunction(facade.FormulaContext(), SymScalar(5), u, ZRReal(-1), ZRReal(1)));
        if (kind == 19)
            return Register(
                new SymGPolarFunction(facade.FormulaContext(), SymScalar(5), u, ZRReal(0), ZRReal(1), false));
        return Register(new SymGDraggableParametricCurve(facade.FormulaContext(), u, SymScalar(5), u,
                                                         ZRReal(-1), ZRReal(1)));
    }

    // The curve of the kind, given its equation with the parameter k at 0:
    // k x^2, k t in polar form, or (t, k t^2).
    RefCountPtr CurveWithEquation(int32_t kind)
    {
        const RefCountPtr curve = Curve(kind);
        bool added = false;
        const SymScalar k = Variable(L"k", 0);
        if (kind == 18)
            facade.AddFunctionEquationConstraint(curve, k * Parsed(L"x^2"), Parsed(L"x"), added);
        else if (kind == 19)
            facade.AddFunctionEquationConstraint(curve, k * Parsed(L"t"), Parsed(L"t"), added);
        else
            facade.AddParametricEquationsConstraint(curve, Parsed(L"t"), k * Parsed(L"t^2"), Parsed(L"t"), added);
        EXPECT_TRUE(added);
        return curve;
    }
};

TEST_P(CurveEquation, CurveTakesTheExpressionAndItsParametersStartAtOne)
{
    const RefCountPtr curve = CurveWithEquation(GetParam().kind);
    auto* draggable = SymDraggableCurve::FromGobject(as_gobject(curve));
    ASSERT_NE(draggable, nullptr);
    ASSERT_EQ(draggable->ParameterCount(), 1);
    EXPECT_EQ(NameOf(draggable->ScalarAt(0)), L"k");
    EXPECT_DOUBLE_EQ(draggable->ValueAt(0).Value(), 1);
    // The point at parameter 2 follows the new expression with k = 1.
    const SymPoint p = SymGCurve::FromGobject(as_gobject(curve))->PointAt(SymScalar(2));
    const double expected[3][2] = {{2, 4}, {2 * std::cos(2.0), 2 * std::sin(2.0)}, {2, 4}};
    const int row = GetParam().kind == 18 ? 0 : GetParam().kind == 19 ? 1 : 2;
    EXPECT_NEAR(ValueOf(p.X()), expected[row][0], 1e-9);
    EXPECT_NEAR(ValueOf(p.Y()), expected[row][1], 1e-9);
}

// The solve reads the parameters' numbers from the curve through its
// equation: they keep the value 1 they started at, and a dragged one keeps
// its new value. The curve's own variable is no variable of the figure.
TEST_P(CurveEquation, ParametersKeepTheirValuesThroughSolvesAndDrags)
{
    const RefCountPtr curve = CurveWithEquation(GetParam().kind);
    auto* draggable = SymDraggableCurve::FromGobject(as_gobject(curve));
    ASSERT_NE(draggable, nullptr);
    ASSERT_EQ(facade.ResolveConstraints(false), EngineFacade::Solved);
    EXPECT_DOUBLE_EQ(draggable->ValueAt(0).Value(), 1);
    std::vector<std::wstring> names;
    for (const SymScalar& variable : facade.GetVariables())
        names.push_back(NameOf(variable));
    EXPECT_EQ(names, std::vector<std::wstring>{L"k"});

    // The curve's point at parameter 2 pulled outwards.
    const SymPoint p = SymGCurve::FromGobject(as_gobject(curve))->PointAt(SymScalar(2));
    const s_point anchor(ValueOf(p.X()), ValueOf(p.Y()));
    const s_point pointer = GetParam().kind == 19 ? s_point(anchor.x * ZRReal(1.5), anchor.y * ZRReal(1.5))
                                                  : s_point(anchor.x, anchor.y * ZRReal(1.5));
    ASSERT_TRUE(facade.MoveDragPoint(curve, draggable->ScalarAt(0), pointer, anchor));
    const double moved = draggable->ValueAt(0).Value();
    EXPECT_GT(moved, 1.25);
    ASSERT_EQ(facade.ResolveConstraints(true), EngineFacade::Solved);
    EXPECT_DOUBLE_EQ(draggable->ValueAt(0).Value(), moved);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CurveEquation,
                         ::testing::Values(curve_equation_case{"function_graph", 18},
                                           curve_equation_case{"polar_function", 19},
                                           curve_equation_case{"parametric_curve", 20}),
                         [](const auto& info) { return std::string(info.param.what); });

// Hears only tangencies.
class tangency_visitor : public gobjectVisitor
{
public:
    void visit_tangency(SymTangency& tangency) override { visited = &tangency; }

    SymTangency* visited = nullptr;
};

// A line touching a circle is joined by the exact tangency, which the
// visitor reaches as a tangency; a conic keeps its own tangency class.
TEST_F(FacadeConstraints, TangenciesAreExactUnlessAConicTakesPart)
{
    bool added = false;
    const RefCountPtr touching = facade.AddTangency(line, circle, added);
    ASSERT_TRUE(added);
    auto* exact = dynamic_cast<SymTangency*>(as_gobject(touching));
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(exact->kind_code(), graph_kind::gtangency);
    tangency_visitor visitor;
    as_gobject(touching)->accept(visitor);
    EXPECT_EQ(visitor.visited, exact);

    const RefCountPtr parabola =
        Register(new SymGCentralConic(facade.FormulaContext(), as_gobject(a), as_gobject(c)));
    const RefCountPtr conic_touching = facade.AddTangency(other_line, parabola, added);
    ASSERT_TRUE(added);
    EXPECT_EQ(dynamic_cast<SymTangency*>(as_gobject(conic_touching)), nullptr);
    EXPECT_EQ(as_gobject(conic_touching)->kind_code(), graph_kind::gellipse_tangency);
}

// A parabola's vertex lies on it through its focus edge; its focus does
// not.
TEST_F(FacadeConstraints, ParabolaVertexIsAlreadyOnTheParabola)
{
    const RefCountPtr focus = AddPoint(0, 1);
    const RefCountPtr vertex = AddPoint(0, 0);
    const RefCountPtr parabola =
        Register(new SymGCentralConic(facade.FormulaContext(), as_gobject(focus), as_gobject(vertex)));
    bool added = true;
    EXPECT_EQ(as_gobject(facade.AddIncidence(vertex, parabola, added)), nullptr);
    EXPECT_FALSE(added);
    EXPECT_NE(as_gobject(facade.AddIncidence(focus, parabola, added)), nullptr);
    EXPECT_TRUE(added);
}
} // namespace

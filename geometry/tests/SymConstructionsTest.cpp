#include "geometry/symconstructions/SymCircleConstructions.h"
#include "geometry/symconstructions/SymConstructFunctionEquation.h"
#include "geometry/symconstructions/SymNullConstructions.h"
#include "geometry/symconstructions/SymRadiusConstructions.h"

#include "algebra/names/NameSpaces.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gdistance.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/tests/SolverTestSupport.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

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

    size_t RecordCount() const { return formulas.Records().live().size(); }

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
    EXPECT_EQ(RecordCount(), c.afterFirst);
    secondStep.evaluate_step();
    EXPECT_EQ(RecordCount(), c.afterSecond);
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
    AddEdge(new gdistance(first, second, 5))->set_flag(gobject::RelaxedFlag);
    // Without a library the first point gets no exact value in this pass.
    SymNullPointConstruction firstStep(nullptr, first);
    SymNullPointConstruction secondStep(&library, second);
    firstStep.evaluate_step();
    secondStep.evaluate_step();
    EXPECT_FALSE(first->has_flag(gobject::SymbolicPassFlag));
    EXPECT_EQ(RecordCount(), 0u);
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

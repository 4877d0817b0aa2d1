#include "algebra/nodes/FunctionNodes.h"
#include "algebra/simplify/BookkeepingFunctionals.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/gexpression.h"
#include "geometry/solver/gvariable.h"
#include "geometry/symedges/SymCoordinates.h"
#include "geometry/symedges/SymDistance.h"
#include "geometry/symedges/SymLineEquation.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/tests/SymEdgeTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{
// Two points 4 apart and a distance edge between them with the exact value.
struct DistanceFixture
{
    explicit DistanceFixture(const SymScalar& value, bool has_exact_value = true)
    {
        gpoint* a = MakePoint(hold_a, 0, 0);
        gpoint* b = MakePoint(hold_b, 4, 0);
        distance = Held(hold_edge, new SymDistance(a, b, value, has_exact_value));
    }

    RefCountPtr hold_a;
    RefCountPtr hold_b;
    RefCountPtr hold_edge;
    SymDistance* distance = nullptr;
};

// A constant gets no vertex; pulling it re-evaluates the exact value.
TEST(QuantitativeSymEdgeTest, ConstantValueGetsNoVertex)
{
    VariableEngine engine;
    DistanceFixture figure(SymScalar(2));
    figure.distance->register_expressions(engine);
    EXPECT_FALSE(figure.distance->has_expression_vertex());
    figure.distance->set_numeric_value(ZRReal(7));
    figure.distance->pull_variable_values(engine);
    EXPECT_EQ(figure.distance->value(), ZRReal(2));
}

// a + 1 with a = 3: registering pushes the measured 4 into the new vertex;
// once the variables give a = 5 and the vertex is re-evaluated, pulling
// makes the numeric value 6.
TEST(QuantitativeSymEdgeTest, PullsTheRecomputedNumber)
{
    VariableEngine engine;
    const SymScalar a = Variable(L"a", 3);
    DistanceFixture figure(a + SymScalar(1));
    figure.distance->register_expressions(engine);
    ASSERT_TRUE(figure.distance->has_expression_vertex());
    gexpression* vertex = figure.distance->ExpressionVertex();
    EXPECT_EQ(vertex->numeric_value(), ZRReal(4));

    engine.FindVariableVertex(a)->set_numeric_value(ZRReal(5));
    vertex->exact_value().Reevaluate();
    figure.distance->pull_variable_values(engine);
    EXPECT_EQ(figure.distance->value(), ZRReal(6));
    EXPECT_EQ(figure.distance->Value().Value(), ZRReal(6));
}

// A drag: the measured distance pushed into the vertex makes the variable
// engine solve a, and pulling brings the same distance back.
TEST(QuantitativeSymEdgeTest, DraggedDistanceMovesTheVariable)
{
    VariableEngine engine;
    const SymScalar a = Variable(L"a", 1);
    DistanceFixture figure(SymScalar(2) * a + SymScalar(1));
    figure.distance->register_expressions(engine);
    EXPECT_EQ(engine.update(), 0);
    EXPECT_NEAR(engine.FindVariableVertex(a)->numeric_value().Value(), 1.5, 1e-12);
    figure.distance->pull_variable_values(engine);
    EXPECT_NEAR(figure.distance->value().Value(), 4, 1e-12);
}

// A distance without an exact value of its own stays out of the protocol,
// but its value is still walked and refreshed.
TEST(QuantitativeSymEdgeTest, DistanceWithoutExactValueStaysOut)
{
    VariableEngine engine;
    SymScalar a = Variable(L"a", 3);
    DistanceFixture figure(a + SymScalar(1), false);
    figure.distance->register_expressions(engine);
    EXPECT_FALSE(figure.distance->has_expression_vertex());
    EXPECT_EQ(engine.VariableCount(), 0);

    a.SetValue(ZRReal(9));
    ZRRealReevaluateFunctional reevaluate;
    figure.distance->walk_expressions(reevaluate);
    figure.distance->refresh_numeric_value();
    EXPECT_EQ(figure.distance->value(), ZRReal(10));
}

// After the variables changed: the walk re-evaluates the exact value, the
// refresh takes its number.
TEST(QuantitativeSymEdgeTest, WalkThenRefreshFollowsTheVariables)
{
    VariableEngine engine;
    SymScalar a = Variable(L"a", 3);
    DistanceFixture figure(a + SymScalar(1));
    figure.distance->register_expressions(engine);
    engine.FindVariableVertex(a)->set_numeric_value(ZRReal(8));
    ZRRealReevaluateFunctional reevaluate;
    figure.distance->walk_expressions(reevaluate);
    figure.distance->refresh_numeric_value();
    EXPECT_EQ(figure.distance->value(), ZRReal(9));
}

// Re-inserting the held vertex asks the engine for a new solve.
TEST(QuantitativeSymEdgeTest, ReinsertMarksTheEngine)
{
    VariableEngine engine;
    DistanceFixture figure(Variable(L"a", 3) + SymScalar(1));
    figure.distance->register_expressions(engine);
    engine.update();
    ASSERT_FALSE(engine.is_dirty());
    figure.distance->reinsert_expressions(engine);
    EXPECT_TRUE(engine.is_dirty());
}

// The edge shares its vertex with the engine: whichever lets go last
// deletes it, so the edge may outlive the engine.
TEST(QuantitativeSymEdgeTest, EdgeOutlivesTheEngine)
{
    DistanceFixture figure(Variable(L"a", 3) + SymScalar(1));
    {
        VariableEngine engine;
        figure.distance->register_expressions(engine);
        engine.update();
        figure.distance->PushInitialValue(engine, ZRReal(11));
        EXPECT_EQ(figure.distance->ExpressionVertex()->numeric_value(), ZRReal(11));
    }
    ASSERT_TRUE(figure.distance->has_expression_vertex());
    EXPECT_EQ(figure.distance->ExpressionVertex()->numeric_value(), ZRReal(11));
}

// A value that defines a function hands it to the engine; any other value
// is ignored there.
TEST(QuantitativeSymEdgeTest, FunctionDefinitionIsRegistered)
{
    VariableEngine engine;
    const SymScalar x = Variable(L"x", 0);
    const SymFunction f(new SymGenericFunction(ZRName::FromText(L"f"), SymFunction(), false));
    const SymScalar definition(new FunctionDefinition(SymScalar(new FunctionApplication(x, f)), x * x));
    DistanceFixture defining(definition);
    DistanceFixture plain(x + SymScalar(1));
    plain.distance->register_functions(engine);
    EXPECT_EQ(engine.FunctionCount(), 0);
    defining.distance->register_functions(engine);
    EXPECT_EQ(engine.FunctionCount(), 1);
}

// A component of the exact line equation: a number or a variable.
struct Coefficient
{
    const wchar_t* variable; // null for a number
    double value;

    SymScalar Make() const { return variable ? Variable(variable, value) : SymScalar(ZRReal(value)); }
};

struct PushCase
{
    Coefficient exact[3];
    double numeric[3];
    std::optional<double> factor; // none when no factor is found
    // The number each component's vertex receives (components without a
    // vertex are not listed: NaN).
    double pushed[3];
};

const double None = std::nan("");

// Numbers pushed from a homogeneous line equation are scaled to the exact
// coefficients by the first usable component without a vertex, else by any
// usable component, else not at all.
class LineEquationPushTest : public ::testing::TestWithParam<PushCase>
{
};

TEST_P(LineEquationPushTest, PushesRescaledNumbers)
{
    const PushCase& c = GetParam();
    VariableEngine engine;
    RefCountPtr hold_line;
    RefCountPtr hold_edge;
    auto* line = Held(hold_line, new given_line(c.numeric[0], c.numeric[1], c.numeric[2]));
    const SymLine exact(SymVector(c.exact[0].Make(), c.exact[1].Make()), c.exact[2].Make());
    auto* equation = Held(hold_edge, new SymLineEquation(line, exact, SymScalar(), false));
    equation->register_expressions(engine);

    ZRReal k;
    EXPECT_EQ(equation->ScaleFactor(k), c.factor.has_value());
    EXPECT_NEAR(k.Value(), c.factor.value_or(1), 1e-12);
    for (int32_t i = 0; i < 3; ++i)
    {
        gexpression* vertex = equation->ExpressionVertex(i);
        EXPECT_EQ(vertex != nullptr, !std::isnan(c.pushed[i])) << i;
        if (vertex)
        {
            EXPECT_NEAR(vertex->numeric_value().Value(), c.pushed[i], 1e-12) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineEquationPushTest,
    ::testing::Values(
        // (3, -4, t) against (0.6, -0.8, 1.2): factor 5, t receives 6.
        PushCase{{{nullptr, 3}, {nullptr, -4}, {L"t", 1}}, {0.6, -0.8, 1.2}, 5, {None, None, 6}},
        // (0, 2, t): the exact 0 is skipped, the second component gives 2.
        PushCase{{{nullptr, 0}, {nullptr, 2}, {L"t", 1}}, {0, 1, 1.5}, 2, {None, None, 3}},
        // The only unheld component that is not exactly 0 is numerically 0:
        // the held u (2) is the reference.
        PushCase{{{L"u", 2}, {nullptr, 0}, {nullptr, 5}}, {1, 0, 0}, 2, {2, None, None}},
        // Nothing usable (t is 0 too): the numbers are pushed unscaled.
        PushCase{{{L"t", 0}, {nullptr, 0}, {nullptr, 0}}, {0.6, 0.8, 0}, std::nullopt, {0.6, None, None}}));

// The line equation's pulled numbers reach the exact line as they are and
// the numeric edge normalised.
TEST(VectorSymEdgeTest, LineEquationPullKeepsExactScale)
{
    VariableEngine engine;
    RefCountPtr hold_line;
    RefCountPtr hold_edge;
    auto* line = Held(hold_line, new given_line(0.6, 0.8, -2));
    const SymScalar t = Variable(L"t", 10);
    auto* equation = Held(hold_edge, new SymLineEquation(
                                         line, SymLine(SymVector(SymScalar(3), SymScalar(4)), t), SymScalar(), false));
    equation->register_expressions(engine);
    equation->ExpressionVertex(2)->exact_value().SetCachedValue(ZRReal(-10));
    equation->pull_variable_values(engine);
    EXPECT_EQ(equation->Line().Constant().Value(), ZRReal(-10));
    const s_line stored = equation->get_line();
    EXPECT_NEAR(stored.normal.x.Value(), 0.6, 1e-12);
    EXPECT_NEAR(stored.normal.y.Value(), 0.8, 1e-12);
    EXPECT_NEAR(stored.constant.Value(), -2, 1e-12);
}

// Pulled coordinates reach the numeric target and the exact vector's
// cached numbers; a refresh takes the target back from the exact vector.
TEST(VectorSymEdgeTest, CoordinatesPullAndRefresh)
{
    VariableEngine engine;
    RefCountPtr hold_point;
    RefCountPtr hold_edge;
    gpoint* point = MakePoint(hold_point, 3, 7);
    auto* coordinates = Held(hold_edge, new SymCoordinates(point, SymVector(Variable(L"s", 1), SymScalar(2))));
    coordinates->register_expressions(engine);
    coordinates->ExpressionVertex(0)->exact_value().SetCachedValue(ZRReal(5));
    coordinates->pull_variable_values(engine);
    EXPECT_EQ(coordinates->get_vector().x, ZRReal(5));
    EXPECT_EQ(coordinates->get_vector().y, ZRReal(2));
    EXPECT_EQ(coordinates->Vector().X().Value(), ZRReal(5));

    coordinates->set_target(s_vector(0, 0));
    coordinates->refresh_numeric_value();
    EXPECT_EQ(coordinates->get_vector().x, ZRReal(5));
    EXPECT_EQ(coordinates->get_vector().y, ZRReal(2));
}

// Coordinates are not homogeneous: the numeric components go unscaled.
TEST(VectorSymEdgeTest, CoordinatesPushUnscaled)
{
    VariableEngine engine;
    RefCountPtr hold_point;
    RefCountPtr hold_edge;
    gpoint* point = MakePoint(hold_point, 3, 7);
    auto* coordinates = Held(hold_edge, new SymCoordinates(point, SymVector(SymScalar(2), Variable(L"t", 1))));
    coordinates->register_expressions(engine);
    ZRReal k;
    EXPECT_FALSE(coordinates->ScaleFactor(k));
    EXPECT_EQ(coordinates->ExpressionVertex(0), nullptr);
    ASSERT_NE(coordinates->ExpressionVertex(1), nullptr);
    EXPECT_EQ(coordinates->ExpressionVertex(1)->numeric_value(), ZRReal(7));
}

// Counts the expressions a walk is handed.
class CountingFunctional : public SymScalarFunctional
{
public:
    void Walk(SymScalar&) override { ++walked; }
    void Visit(SymScalar&) override {}
    int walked = 0;
};

// With no component, nothing is held, re-inserted or walked.
TEST(VectorSymEdgeTest, EmptyVectorEdgeDoesNothing)
{
    VariableEngine engine;
    RefCountPtr hold_point;
    RefCountPtr hold_edge;
    gpoint* point = MakePoint(hold_point, 3, 7);
    auto* coordinates = Held(hold_edge, new SymCoordinates(point, SymVector(Variable(L"s", 1), Variable(L"t", 1))));
    coordinates->register_expressions(engine);
    ASSERT_TRUE(coordinates->has_expression_vertex());
    coordinates->Resize(0);
    EXPECT_FALSE(coordinates->has_expression_vertex());
    engine.update();
    coordinates->reinsert_expressions(engine);
    EXPECT_FALSE(engine.is_dirty());
    CountingFunctional counting;
    coordinates->walk_expressions(counting);
    EXPECT_EQ(counting.walked, 0);
}

// Dropping the vertices keeps the count, and the next registration builds
// new ones.
TEST(VectorSymEdgeTest, ClearedVerticesAreBuiltAnew)
{
    VariableEngine engine;
    RefCountPtr hold_point;
    RefCountPtr hold_edge;
    gpoint* point = MakePoint(hold_point, 3, 7);
    auto* coordinates = Held(hold_edge, new SymCoordinates(point, SymVector(Variable(L"s", 1), SymScalar(2))));
    coordinates->register_expressions(engine);
    const gexpression* first = coordinates->ExpressionVertex(0);
    ASSERT_NE(first, nullptr);
    coordinates->ClearExpressionVertices();
    EXPECT_EQ(coordinates->ComponentCount(), 2);
    EXPECT_FALSE(coordinates->has_expression_vertex());
    coordinates->register_expressions(engine);
    EXPECT_NE(coordinates->ExpressionVertex(0), nullptr);
    EXPECT_NE(coordinates->ExpressionVertex(0), first);
}
} // namespace

#include "algebra/simplify/BookkeepingFunctionals.h"
#include "geometry/engine/gobjectVisitor.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gexpression.h"
#include "geometry/solver/gvariable.h"
#include "geometry/symedges/ParametrizedObject.h"
#include "geometry/symedges/SymCircleEquation.h"
#include "geometry/symedges/SymCoordinates.h"
#include "geometry/symedges/SymEllipseEquation.h"
#include "geometry/symedges/SymFunctionEquation.h"
#include "geometry/symedges/SymLineEquation.h"
#include "geometry/symedges/SymParametricEquations.h"
#include "geometry/symedges/SymVectorDifference.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/tests/SymEdgeTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A circle vertex drawn at the given centre and radius.
class drawn_circle : public vertex
{
public:
    drawn_circle(double x, double y, double r) : circle(s_point(x, y), ZRReal(r)) {}
    int32_t kind_code() const override { return graph_kind::gcircle; }
    s_circle get_circle() const override { return circle; }

private:
    s_circle circle;
};

// A conic vertex drawn as the given conic.
class drawn_conic : public vertex
{
public:
    explicit drawn_conic(const s_ellipse& conic) : conic(conic) {}
    int32_t kind_code() const override { return graph_kind::gellipse; }
    s_ellipse get_conic() const override { return conic; }

private:
    s_ellipse conic;
};

// A function graph in its own variable whose parameters have the given
// current numbers.
class drawn_function : public vertex, public ParametrizedObject
{
public:
    drawn_function(SymScalar own, std::vector<double> parameters) : own(own), parameters(std::move(parameters)) {}
    SymScalar OwnVariable() const override { return own; }
    ZRReal ParameterValue(int32_t index) const override { return ZRReal(parameters[static_cast<size_t>(index)]); }

private:
    SymScalar own;
    std::vector<double> parameters;
};

struct CircleNumbersCase
{
    double d, e, f;
    double x0, y0, r;
    bool real;
};

// The coefficients reach the numeric edge and the exact circle's cache as
// the circle they describe; without a real circle the numeric edge says so
// (its construction leaves the circle undefined) and the exact radius is 0.
class CircleEquationNumbersTest : public ::testing::TestWithParam<CircleNumbersCase>
{
};

TEST_P(CircleEquationNumbersTest, TakesTheCircleOfTheCoefficients)
{
    const CircleNumbersCase& c = GetParam();
    RefCountPtr hold_circle;
    RefCountPtr hold_edge;
    auto* circle = Held(hold_circle, new drawn_circle(0, 0, 1));
    const SymCircle exact(SymVector(Variable(L"p", 0), Variable(L"q", 0)), Variable(L"r", 1));
    auto* equation = Held(hold_edge, new SymCircleEquation(circle, exact, SymScalar()));
    equation->SetNumericValues({ZRReal(c.d), ZRReal(c.e), ZRReal(c.f)});
    EXPECT_EQ(equation->has_real_circle(), c.real);
    EXPECT_NEAR(equation->get_circle().centre.x.Value(), c.x0, 1e-12);
    EXPECT_NEAR(equation->get_circle().centre.y.Value(), c.y0, 1e-12);
    EXPECT_NEAR(equation->get_circle().radius.Value(), c.r, 1e-12);
    EXPECT_NEAR(equation->Circle().Center().X().Value().Value(), c.x0, 1e-12);
    EXPECT_NEAR(equation->Circle().Center().Y().Value().Value(), c.y0, 1e-12);
    EXPECT_NEAR(equation->Circle().Radius().Value().Value(), c.r, 1e-12);
    EXPECT_EQ(equation->Circle().CoefficientF().Value(), ZRReal(c.f));
}

INSTANTIATE_TEST_SUITE_P(Cases, CircleEquationNumbersTest,
                         ::testing::Values(CircleNumbersCase{-2, -4, 1, 1, 2, 2, true},
                                           // A point circle is still a real one.
                                           CircleNumbersCase{-2, -4, 5, 1, 2, 0, true},
                                           CircleNumbersCase{-2, -4, 6, 1, 2, 0, false}));

// The drawn circle about (1, 2) of radius 2 reads as D, E, F = -2, -4, 1,
// and past the coefficients as its radius.
TEST(VectorSymEdgesTest, CircleNumericComponents)
{
    RefCountPtr hold_circle;
    RefCountPtr hold_edge;
    auto* circle = Held(hold_circle, new drawn_circle(1, 2, 2));
    const SymCircle exact(SymVector(SymScalar(0), SymScalar(0)), SymScalar(1));
    auto* equation = Held(hold_edge, new SymCircleEquation(circle, exact, SymScalar()));
    const double expected[4] = {-2, -4, 1, 2};
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_NEAR(equation->NumericComponent(i).Value(), expected[i], 1e-12) << i;
}

// Setting a coefficient keeps centre and radius in step with it.
TEST(VectorSymEdgesTest, CircleComponentMovesTheCentre)
{
    RefCountPtr hold_circle;
    RefCountPtr hold_edge;
    auto* circle = Held(hold_circle, new drawn_circle(0, 0, 1));
    SymCircle exact(SymVector(SymScalar(0), SymScalar(0)), SymScalar(1));
    exact.SetEquation(SymScalar(0), SymScalar(0), SymScalar(-1));
    auto* equation = Held(hold_edge, new SymCircleEquation(circle, exact, SymScalar()));
    equation->SetComponent(0, SymScalar(-2));
    EXPECT_EQ(equation->Component(0).Value(), ZRReal(-2));
    SymScalar x = equation->Circle().Center().X();
    x.Reevaluate();
    EXPECT_EQ(x.Value(), ZRReal(1));
    equation->SetComponent(3, SymScalar(7));
    EXPECT_EQ(equation->Component(0).Value(), ZRReal(-2));
}

// The line equation keeps the numbers as given in the exact line and
// normalised in the numeric edge.
TEST(VectorSymEdgesTest, LineEquationNumbers)
{
    RefCountPtr hold_line;
    RefCountPtr hold_edge;
    auto* line = Held(hold_line, new given_line(1, 0, 0));
    const SymLine exact(SymVector(Variable(L"a", 1), Variable(L"b", 1)), Variable(L"c", 1));
    auto* equation = Held(hold_edge, new SymLineEquation(line, exact, SymScalar(), false));
    equation->SetNumericValues({ZRReal(3), ZRReal(4), ZRReal(10)});
    EXPECT_EQ(equation->Line().CoefficientX().Value(), ZRReal(3));
    EXPECT_EQ(equation->Line().CoefficientY().Value(), ZRReal(4));
    EXPECT_EQ(equation->Line().Constant().Value(), ZRReal(10));
    EXPECT_NEAR(equation->get_line().normal.x.Value(), 0.6, 1e-12);
    EXPECT_NEAR(equation->get_line().normal.y.Value(), 0.8, 1e-12);
    EXPECT_NEAR(equation->get_line().constant.Value(), 2, 1e-12);
}

// Which values count as anchors of the figure: a numeric constant among
// the components, except for a line that its equation fixes.
struct ConstantCase
{
    const char* what;
    bool (*make_and_ask)(bool all);
    bool any;
    bool all;
};

bool ask(edge* made, RefCountPtr& hold, bool all)
{
    hold = RefCountPtr(made);
    return all ? made->all_components_constant() : made->has_constant_component();
}

RefCountPtr& end_point()
{
    static RefCountPtr point(new gpoint(s_point(0, 0)));
    return point;
}

bool coordinates_2_t(bool all)
{
    RefCountPtr hold;
    return ask(new SymCoordinates(as_gobject(end_point()), SymVector(SymScalar(2), Variable(L"t", 1))), hold, all);
}

bool coordinates_1_2(bool all)
{
    RefCountPtr hold;
    return ask(new SymCoordinates(as_gobject(end_point()), SymVector(SymScalar(1), SymScalar(2))), hold, all);
}

bool difference_s_t(bool all)
{
    RefCountPtr hold;
    return ask(new SymVectorDifference(as_gobject(end_point()), as_gobject(end_point()),
                                       SymVector(Variable(L"s", 1), Variable(L"t", 1))),
               hold, all);
}

bool line(bool fixes, bool all)
{
    RefCountPtr hold;
    const SymLine exact(SymVector(SymScalar(1), SymScalar(2)), SymScalar(3));
    return ask(new SymLineEquation(as_gobject(end_point()), exact, SymScalar(), fixes), hold, all);
}

bool free_line(bool all)
{
    return line(false, all);
}

bool fixed_line(bool all)
{
    return line(true, all);
}

bool variable_line(bool all)
{
    RefCountPtr hold;
    const SymLine exact(SymVector(Variable(L"a", 1), Variable(L"b", 1)), Variable(L"c", 1));
    return ask(new SymLineEquation(as_gobject(end_point()), exact, SymScalar(), false), hold, all);
}

bool circle_radius_r(bool all)
{
    RefCountPtr hold;
    const SymCircle exact(SymVector(Variable(L"p", 0), Variable(L"q", 0)), Variable(L"r", 1));
    return ask(new SymCircleEquation(as_gobject(end_point()), exact, SymScalar()), hold, all);
}

bool circle_centre_0(bool all)
{
    RefCountPtr hold;
    const SymCircle exact(SymVector(SymScalar(0), Variable(L"q", 0)), Variable(L"r", 1));
    return ask(new SymCircleEquation(as_gobject(end_point()), exact, SymScalar()), hold, all);
}

bool conic_of(const SymScalar& a1, bool all)
{
    RefCountPtr hold;
    const SymScalar t = Variable(L"t", 1);
    const SymEllipse exact = SymEllipse::ConstructFromParts(nullptr, a1, t, t, t, t, -t);
    return ask(new SymEllipseEquation(as_gobject(end_point()), exact, SymScalar()), hold, all);
}

bool conic_with_constant(bool all)
{
    return conic_of(SymScalar(1), all);
}

bool conic_of_variables(bool all)
{
    return conic_of(Variable(L"s", 1), all);
}

bool function_of_constants(bool all)
{
    RefCountPtr hold;
    return ask(new SymFunctionEquation(as_gobject(end_point()), SymScalar(2), SymScalar()), hold, all);
}

class ConstantComponentTest : public ::testing::TestWithParam<ConstantCase>
{
};

TEST_P(ConstantComponentTest, AnswersAsTheComponentsSay)
{
    const ConstantCase& c = GetParam();
    EXPECT_EQ(c.make_and_ask(false), c.any) << c.what;
    EXPECT_EQ(c.make_and_ask(true), c.all) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ConstantComponentTest,
                         ::testing::Values(ConstantCase{"coordinates (2, t)", coordinates_2_t, true, false},
                                           ConstantCase{"coordinates (1, 2)", coordinates_1_2, true, true},
                                           ConstantCase{"difference (s, t)", difference_s_t, false, false},
                                           ConstantCase{"line 1, 2, 3", free_line, true, false},
                                           ConstantCase{"line fixing its line", fixed_line, false, false},
                                           ConstantCase{"line a, b, c", variable_line, false, false},
                                           ConstantCase{"circle (p, q) radius r", circle_radius_r, false, false},
                                           ConstantCase{"circle (0, q) radius r", circle_centre_0, true, false},
                                           ConstantCase{"conic with a1 = 1", conic_with_constant, true, false},
                                           ConstantCase{"conic of variables", conic_of_variables, false, false},
                                           ConstantCase{"function", function_of_constants, false, false}));

// The numeric classes anchor the figure; only the line equation with a
// fixing flag fixes its line.
TEST(VectorSymEdgesTest, NumericEdgesAnswerAsAnchors)
{
    RefCountPtr hold;
    gobject* point = as_gobject(end_point());
    EXPECT_TRUE(ask(new gcoordinates(point, ZRReal(1), ZRReal(2)), hold, false));
    EXPECT_TRUE(ask(new gcoordinates(point, ZRReal(1), ZRReal(2)), hold, true));
    EXPECT_TRUE(ask(new gline_equation(point, ZRReal(1), ZRReal(2), ZRReal(3)), hold, false));
    EXPECT_TRUE(ask(new gcircle_equation(point, ZRReal(1), ZRReal(2), ZRReal(-3)), hold, false));
    EXPECT_TRUE(ask(new gellipse_equation(point, s_ellipse()), hold, false));
    EXPECT_FALSE(ask(new gvector_difference(point, point, ZRReal(1), ZRReal(2)), hold, false));
    EXPECT_FALSE(static_cast<edge*>(as_gobject(hold))->fixes_line());
    const SymLine exact(SymVector(SymScalar(1), SymScalar(2)), SymScalar(3));
    hold = RefCountPtr(new SymLineEquation(point, exact, SymScalar(), true));
    EXPECT_TRUE(static_cast<edge*>(as_gobject(hold))->fixes_line());
}

// Coordinates (2, t) hold one vertex, for t.
TEST(VectorSymEdgesTest, CoordinatesHoldAVertexForTheVariableOnly)
{
    VariableEngine engine;
    RefCountPtr hold;
    auto* coordinates =
        Held(hold, new SymCoordinates(as_gobject(end_point()), SymVector(SymScalar(2), Variable(L"t", 1))));
    coordinates->register_expressions(engine);
    EXPECT_EQ(coordinates->ExpressionVertex(0), nullptr);
    EXPECT_NE(coordinates->ExpressionVertex(1), nullptr);
}

// The difference reads the current offset between its points, takes new
// numbers into its target and the exact vector's cache, and refreshes its
// target from the cache.
TEST(VectorSymEdgesTest, VectorDifferenceNumbers)
{
    RefCountPtr hold_a;
    RefCountPtr hold_b;
    RefCountPtr hold_edge;
    gpoint* a = MakePoint(hold_a, 1, 1);
    gpoint* b = MakePoint(hold_b, 4, 5);
    auto* difference =
        Held(hold_edge, new SymVectorDifference(a, b, SymVector(Variable(L"s", 0), Variable(L"t", 0))));
    EXPECT_EQ(difference->NumericComponent(0), ZRReal(3));
    EXPECT_EQ(difference->NumericComponent(1), ZRReal(4));
    difference->SetNumericValues({ZRReal(6), ZRReal(8)});
    EXPECT_EQ(difference->get_vector().x, ZRReal(6));
    EXPECT_EQ(difference->get_vector().y, ZRReal(8));
    EXPECT_EQ(difference->Vector().Y().Value(), ZRReal(8));
    difference->set_target(s_vector(0, 0));
    difference->refresh_numeric_value();
    EXPECT_EQ(difference->get_vector().x, ZRReal(6));
    EXPECT_FALSE(difference->is_satisfied(1e-8));
}

class DifferenceVisitor : public gobjectVisitor
{
public:
    void visit_other(gobject&) override { ++others; }
    void visit_vector_difference(SymVectorDifference&) override { ++differences; }
    int others = 0;
    int differences = 0;
};

// The difference has its own visitor operation; the other vector-valued
// edges take the general one.
TEST(VectorSymEdgesTest, VisitorOperations)
{
    RefCountPtr hold_difference(new SymVectorDifference(as_gobject(end_point()), as_gobject(end_point()),
                                                        SymVector(SymScalar(1), SymScalar(2))));
    RefCountPtr hold_coordinates(new SymCoordinates(as_gobject(end_point()), SymVector(SymScalar(1), SymScalar(2))));
    DifferenceVisitor visitor;
    as_gobject(hold_difference)->accept(visitor);
    as_gobject(hold_coordinates)->accept(visitor);
    EXPECT_EQ(visitor.differences, 1);
    EXPECT_EQ(visitor.others, 1);
}

// The conic equation's coefficients: components 0 to 5, the exact 0 past
// them; its numeric components those of the drawn conic.
TEST(VectorSymEdgesTest, ConicComponents)
{
    RefCountPtr hold_conic;
    RefCountPtr hold_edge;
    const s_ellipse drawn = s_ellipse::from_coefficients(ZRReal(1), ZRReal(4), ZRReal(0), ZRReal(0), ZRReal(0),
                                                         ZRReal(-4));
    auto* conic = Held(hold_conic, new drawn_conic(drawn));
    const SymScalar t = Variable(L"t", 4);
    const SymEllipse exact = SymEllipse::ConstructFromParts(nullptr, SymScalar(1), t, SymScalar(0), SymScalar(0),
                                                            SymScalar(0), -t);
    auto* equation = Held(hold_edge, new SymEllipseEquation(conic, exact, SymScalar()));
    EXPECT_EQ(equation->ComponentCount(), 6);
    EXPECT_EQ(equation->Component(1).Value(), ZRReal(4));
    EXPECT_TRUE(equation->Component(6).IsZero());
    const double expected[7] = {1, 4, 0, 0, 0, -4, 0};
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_NEAR(equation->NumericComponent(i).Value(), expected[i], 1e-12) << i;

    equation->SetComponent(5, SymScalar(-9));
    EXPECT_EQ(equation->Component(5).Value(), ZRReal(-9));
    equation->SetNumericValues({ZRReal(1), ZRReal(1), ZRReal(0), ZRReal(0), ZRReal(0), ZRReal(-9)});
    EXPECT_NEAR(equation->get_conic().semi_major().Value(), 3, 1e-9);
}

// The conic x^2 + y^2 + a6(t) = 0 in the variable t (value 1), drawn as the
// unit circle, its equation registered with the engine.
struct CircleConic
{
    template <class Constant>
    CircleConic(VariableEngine& engine, Constant constant)
    {
        auto* conic = Held(hold_conic, new drawn_conic(s_ellipse()));
        const SymEllipse exact = SymEllipse::ConstructFromParts(nullptr, SymScalar(1), SymScalar(1), SymScalar(0),
                                                                SymScalar(0), SymScalar(0), constant(t));
        equation = Held(hold_edge, new SymEllipseEquation(conic, exact, SymScalar()));
        equation->register_expressions(engine);
    }

    const SymScalar t = Variable(L"t", 1);
    RefCountPtr hold_conic;
    RefCountPtr hold_edge;
    SymEllipseEquation* equation = nullptr;
};

// A conic equation in a variable re-solves its variables after a drag, as
// line and circle equations do.
TEST(VectorSymEdgesTest, ConicEquationReinsertsItsVertices)
{
    VariableEngine engine;
    CircleConic figure(engine, [](const SymScalar& t) { return -t; });
    SymEllipseEquation* equation = figure.equation;
    ASSERT_TRUE(equation->has_expression_vertex());
    engine.update();
    ASSERT_FALSE(engine.is_dirty());
    equation->reinsert_expressions(engine);
    EXPECT_TRUE(engine.is_dirty());
}

// Pulling the variables' numbers re-evaluates the exact coefficients.
TEST(VectorSymEdgesTest, ConicPullReevaluatesTheCoefficients)
{
    VariableEngine engine;
    CircleConic figure(engine, [](const SymScalar& t) { return -(t * t); });
    SymEllipseEquation* equation = figure.equation;
    const SymScalar& t = figure.t;
    ASSERT_NE(equation->ExpressionVertex(5), nullptr);
    engine.FindVariableVertex(t)->exact_value().SetValue(ZRReal(3));
    equation->ExpressionVertex(5)->exact_value().SetCachedValue(ZRReal(-9));
    equation->pull_variable_values(engine);
    EXPECT_EQ(equation->Component(5).Value(), ZRReal(-9));
    EXPECT_NEAR(equation->get_conic().semi_major().Value(), 3, 1e-9);
}

// a x^2 + b as a function of x: the components are a and b in canonical
// order; setting a to 3 makes the definition 3 x^2 + b.
TEST(VectorSymEdgesTest, FunctionParameters)
{
    const SymScalar x = Variable(L"x", 2);
    const SymScalar a = Variable(L"a", 1);
    const SymScalar b = Variable(L"b", 5);
    RefCountPtr hold_function;
    RefCountPtr hold_edge;
    auto* function = Held(hold_function, new drawn_function(x, {7, 11}));
    auto* equation = Held(hold_edge, new SymFunctionEquation(function, a * x * x + b, SymScalar(4)));
    ASSERT_EQ(equation->ComponentCount(), 2);
    EXPECT_TRUE(equation->Component(0).Contains(a, false));
    EXPECT_TRUE(equation->Component(1).Contains(b, false));
    EXPECT_TRUE(equation->Component(2).IsZero());
    EXPECT_EQ(equation->NumericComponent(1), ZRReal(11));
    EXPECT_EQ(equation->SecondExpression().Value(), ZRReal(4));

    equation->SetComponent(0, SymScalar(3));
    SymScalar definition = equation->Definition();
    EXPECT_FALSE(definition.Contains(a, true));
    definition.Reevaluate();
    EXPECT_EQ(definition.Value(), ZRReal(17));
}

// New numbers for the parameters reach the definition.
TEST(VectorSymEdgesTest, FunctionNumbersReachTheDefinition)
{
    VariableEngine engine;
    const SymScalar x = Variable(L"x", 2);
    RefCountPtr hold_function;
    RefCountPtr hold_edge;
    auto* function = Held(hold_function, new drawn_function(x, {1, 1}));
    auto* equation = Held(hold_edge, new SymFunctionEquation(function, Variable(L"a", 1) * x + Variable(L"b", 1),
                                                              SymScalar()));
    equation->register_expressions(engine);
    EXPECT_TRUE(equation->has_expression_vertex());
    equation->SetNumericValues({ZRReal(10), ZRReal(3)});
    EXPECT_EQ(equation->Definition().Value(), ZRReal(23));
}

// The curve's parameters are the variables of both coordinates together,
// its own parameter left out; a walk visits both coordinates.
TEST(VectorSymEdgesTest, ParametricParameters)
{
    const SymScalar t = Variable(L"t", 0);
    const SymScalar r = Variable(L"r", 2);
    const SymScalar h = Variable(L"h", 1);
    RefCountPtr hold_curve;
    RefCountPtr hold_edge;
    auto* curve = Held(hold_curve, new drawn_function(t, {1, 2}));
    auto* equations = Held(hold_edge, new SymParametricEquations(curve, r * t, r + h * t, SymScalar()));
    EXPECT_EQ(equations->ComponentCount(), 2);
    equations->SetComponent(1, SymScalar(5));
    EXPECT_FALSE(equations->X().Contains(r, true));
    EXPECT_FALSE(equations->Y().Contains(r, true));
    ZRRealReevaluateFunctional reevaluate;
    equations->walk_expressions(reevaluate);
}
} // namespace

namespace
{
struct AnchorCase
{
    const char* what;
    bool constant_x; // else the variable s
    bool constant_y; // else the variable t
    double x, y;     // where the point ends up
};

// The first coordinates that hold a numeric constant move the figure onto
// them; coordinates given only by variables leave it where it was drawn.
class CoordinatesAnchorTest : public ::testing::TestWithParam<AnchorCase>
{
};

TEST_P(CoordinatesAnchorTest, MovesTheFigureOnlyByAConstant)
{
    const AnchorCase& c = GetParam();
    constraint_engine engine;
    auto* point = new gpoint(s_point(1, 1));
    engine.add_object(point);
    const SymScalar x = c.constant_x ? SymScalar(3) : Variable(L"s", 3);
    const SymScalar y = c.constant_y ? SymScalar(4) : Variable(L"t", 4);
    engine.add_object(new SymCoordinates(point, SymVector(x, y)));
    EXPECT_NEAR(point->get_point().x.Value(), c.x, 1e-12) << c.what;
    EXPECT_NEAR(point->get_point().y.Value(), c.y, 1e-12) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, CoordinatesAnchorTest,
                         ::testing::Values(AnchorCase{"(3, 4)", true, true, 3, 4},
                                           AnchorCase{"(3, t)", true, false, 3, 4},
                                           AnchorCase{"(s, t)", false, false, 1, 1}));
} // namespace

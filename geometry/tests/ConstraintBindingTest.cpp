#include "algebra/nodes/RVVariable.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/gvariable.h"
#include "geometry/symedges/QuantitativeSymEdge.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

// Constraints whose values hold document variables are bound to the
// variable engine when they are made and whenever the bindings are rebuilt:
// an unlocked variable takes the length drawn, a locked one gives it, a new
// number from the document moves the figure, and a drag moves the variable.

namespace
{
constexpr double Tolerance = 1e-7;

// A at (0, 0) and B at (3, 4): 5 apart as drawn.
class bound_distance
{
public:
    bound_distance(const std::function<SymScalar(const SymScalar&)>& value_of, double start, bool locked)
        : a(Variable(L"a", start))
    {
        static_cast<RVVariable*>(a.Node())->SetFixed(locked);
        A = figure.AddPoint(0, 0);
        B = figure.AddPoint(3, 4);
        bool added = false;
        distance = figure.facade.AddDistanceConstraint(A, B, value_of(a), added);
        EXPECT_TRUE(added);
    }

    // The number the variable engine holds for a.
    double ValueOfA()
    {
        gvariable* vertex = figure.facade.Variables().FindVariableVertex(a);
        EXPECT_NE(vertex, nullptr);
        return vertex ? vertex->exact_value().Value().Value() : std::nan("");
    }

    double Length() const { return figure.facade.MeasureDistanceNumeric(A, B).Value(); }

    bool Bound() const { return as_gobject(distance)->has_expression_vertex(); }

    facade_figure figure;
    SymScalar a;
    RefCountPtr A, B, distance;
};

struct BindingCase
{
    const char* what;
    std::function<SymScalar(const SymScalar&)> value_of;
    double start;
    bool locked;
    double a;
    double length;
};

class NewDistanceBinding : public ::testing::TestWithParam<BindingCase>
{
};

TEST_P(NewDistanceBinding, UnlockedVariablesTakeTheDrawingLockedOnesGiveIt)
{
    const BindingCase& c = GetParam();
    bound_distance figure(c.value_of, c.start, c.locked);
    EXPECT_TRUE(figure.Bound());
    ASSERT_EQ(figure.figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    EXPECT_NEAR(figure.ValueOfA(), c.a, Tolerance);
    EXPECT_NEAR(figure.Length(), c.length, Tolerance);
}

const auto Plain = [](const SymScalar& a) { return a; };
const auto TwiceAndOne = [](const SymScalar& a) { return SymScalar(2) * a + SymScalar(1); };

INSTANTIATE_TEST_SUITE_P(Cases, NewDistanceBinding,
                         ::testing::Values(BindingCase{"unlocked", Plain, 1, false, 5, 5},
                                           BindingCase{"unlocked_expression", TwiceAndOne, 1, false, 2, 5},
                                           BindingCase{"locked", Plain, 2, true, 2, 2},
                                           BindingCase{"locked_expression", TwiceAndOne, 3, true, 3, 7}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(ConstraintBinding, ANumberGivesNoBinding)
{
    bound_distance figure([](const SymScalar&) { return SymScalar(3); }, 1, false);
    EXPECT_FALSE(figure.Bound());
    ASSERT_EQ(figure.figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    EXPECT_NEAR(figure.Length(), 3, Tolerance);
}

// A rebuild of all bindings binds the constraints again, on the variables'
// present numbers.
TEST(ConstraintBinding, ARebuildBindsTheConstraintsAgain)
{
    bound_distance figure(Plain, 1, false);
    ASSERT_EQ(figure.figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    figure.figure.facade.UpdateVariables(true);
    EXPECT_TRUE(figure.Bound());
    EXPECT_NEAR(figure.ValueOfA(), 5, Tolerance);
    ASSERT_EQ(figure.figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    EXPECT_NEAR(figure.Length(), 5, Tolerance);
}

// The document's new number for the variable moves the figure, also after
// a rebuild.
TEST(ConstraintBinding, ANewNumberFromTheDocumentMovesTheFigure)
{
    bound_distance figure(Plain, 1, false);
    ASSERT_EQ(figure.figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    figure.a.SetValue(ZRReal(7));
    figure.figure.facade.SetVariables({figure.a});
    ASSERT_EQ(figure.figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    EXPECT_NEAR(figure.ValueOfA(), 7, Tolerance);
    EXPECT_NEAR(figure.Length(), 7, Tolerance);
    figure.figure.facade.UpdateVariables(true);
    ASSERT_EQ(figure.figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    EXPECT_NEAR(figure.ValueOfA(), 7, Tolerance);
    EXPECT_NEAR(figure.Length(), 7, Tolerance);
}

// Dragging an end point changes the length, and the variable follows.
TEST(ConstraintBinding, ADragMovesTheVariable)
{
    bound_distance figure(Plain, 1, false);
    ASSERT_EQ(figure.figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    figure.figure.facade.ClearSelection();
    figure.figure.facade.Select(figure.B);
    ASSERT_TRUE(figure.figure.facade.TranslateSelection(ZRReal(3), ZRReal(0)));
    ASSERT_EQ(figure.figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    EXPECT_NEAR(figure.ValueOfA(), figure.Length(), Tolerance);
    EXPECT_NEAR(figure.Length(), std::hypot(6.0, 4.0), Tolerance);
}
} // namespace

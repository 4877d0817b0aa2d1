// Control points on draggable curves through the facade: which parameter a
// new point drives, that the answer tells "no point" apart from a parameter
// whose value is 0, and moving a point on.

#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/scalar/SymScalarList.h"
#include "algebra/tests/ScalarListOf.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace
{
// A function graph over [-5, 5] and the current values of its variables.
struct control_figure
{
    explicit control_figure(const wchar_t* text) : f(Parsed(text))
    {
        graph = figure.facade.CreateFunctionOnInterval(f, Parsed(L"x"), ZRReal(-5), ZRReal(5));
    }

    // The value of the named variable of the expression; NaN when absent.
    double Value(const wchar_t* name) const
    {
        OrderedSymScalarList variables;
        f.CollectVariables(variables);
        double found = std::nan("");
        variables.ForEach(
            [&](const SymScalar& v)
            {
                if (NameOf(v) == name)
                    found = SymScalar(v.Node()).Value().Value();
            });
        return found;
    }

    std::optional<SymScalar> Add(double t, const s_point& pointer, const s_point& anchor, const SymScalarList& fixed)
    {
        return figure.facade.AddDragPoint(graph, ZRReal(t), pointer, anchor, fixed);
    }

    facade_figure figure;
    SymScalar f;
    RefCountPtr graph;
};

} // namespace

// Each new point drives a parameter the earlier points do not; once every
// parameter is driven no point is added and nothing moves.
TEST(CurveControlPoints, EachPointDrivesItsOwnParameterUntilNoneIsLeft)
{
    control_figure c(L"a*x^2 + b");
    ASSERT_EQ(c.figure.facade.DraggableParameterCount(c.graph), 2);
    const std::optional<SymScalar> first = c.Add(1, s_point(1, 5), s_point(1, 2), SymScalarList());
    ASSERT_TRUE(first);
    EXPECT_NEAR(c.Value(L"a") + c.Value(L"b"), 5, 1e-3) << "the graph runs through the pointer";
    const std::wstring firstName = NameOf(*first);
    const double firstValue = c.Value(firstName.c_str());

    const double before = 4 * c.Value(L"a") + c.Value(L"b");
    const std::optional<SymScalar> second = c.Add(2, s_point(2, before + 3), s_point(2, before), ListOf({*first}));
    ASSERT_TRUE(second);
    EXPECT_NE(NameOf(*second), firstName);
    EXPECT_EQ(c.Value(firstName.c_str()), firstValue) << "the first point's parameter keeps its value";
    EXPECT_NEAR(4 * c.Value(L"a") + c.Value(L"b"), before + 3, 1e-3);

    const double a = c.Value(L"a");
    const double b = c.Value(L"b");
    EXPECT_FALSE(c.Add(3, s_point(3, 40), s_point(3, 9 * a + b), ListOf({*first, *second})));
    EXPECT_EQ(c.Value(L"a"), a);
    EXPECT_EQ(c.Value(L"b"), b);
}

// A point dragged to where its parameter is 0 is still a control point:
// the answer is the parameter itself, and it can be moved on.
TEST(CurveControlPoints, AParameterDraggedToZeroIsStillAControlPoint)
{
    control_figure c(L"a*x");
    const std::optional<SymScalar> driven = c.Add(1, s_point(1, 0), s_point(1, c.Value(L"a")), SymScalarList());
    ASSERT_TRUE(driven);
    EXPECT_EQ(NameOf(*driven), L"a");
    EXPECT_NEAR(c.Value(L"a"), 0, 1e-3);
    EXPECT_TRUE(c.figure.facade.MoveDragPoint(c.graph, *driven, s_point(1, 2), s_point(1, 0)));
    EXPECT_NEAR(c.Value(L"a"), 2, 1e-3);
}

// Where no free parameter moves the curve, the new point still drives a
// free one, never a fixed one: b*x does not move at x = 0.
TEST(CurveControlPoints, AFixedParameterIsNeverDrivenAgain)
{
    struct fixed_case
    {
        const wchar_t* fixed;
        const wchar_t* driven;
    };
    for (const fixed_case& entry : {fixed_case{L"a", L"b"}, fixed_case{L"b", L"a"}})
    {
        control_figure c(L"a + b*x");
        const double kept = c.Value(entry.fixed);
        const std::optional<SymScalar> driven =
            c.Add(0, s_point(0, 3), s_point(0, c.Value(L"a")), ListOf({Parsed(entry.fixed)}));
        ASSERT_TRUE(driven) << entry.fixed;
        EXPECT_EQ(NameOf(*driven), entry.driven);
        EXPECT_EQ(c.Value(entry.fixed), kept);
    }
}

// Moving by a variable the curve does not hold changes nothing.
TEST(CurveControlPoints, MovingByAForeignVariableChangesNothing)
{
    control_figure c(L"a*x + b");
    const double a = c.Value(L"a");
    const double b = c.Value(L"b");
    EXPECT_FALSE(c.figure.facade.MoveDragPoint(c.graph, Parsed(L"z"), s_point(1, 7), s_point(1, a + b)));
    EXPECT_EQ(c.Value(L"a"), a);
    EXPECT_EQ(c.Value(L"b"), b);
}

// Objects that are no draggable curve take no control point.
TEST(CurveControlPoints, OnlyDraggableCurvesTakeControlPoints)
{
    facade_figure figure;
    const RefCountPtr p = figure.AddPoint(0, 0);
    const RefCountPtr q = figure.AddPoint(3, 1);
    const RefCountPtr fixedGraph = figure.facade.CreateFunctionOnInterval(Parsed(L"x^2"), Parsed(L"x"),
                                                                          ZRReal(-5), ZRReal(5));
    const std::pair<const char*, RefCountPtr> objects[] = {{"point", p},
                                                           {"segment", figure.facade.CreateSegment(p, q, false)},
                                                           {"graph without parameters", fixedGraph},
                                                           {"no object", RefCountPtr()}};
    for (const auto& [name, object] : objects)
    {
        EXPECT_EQ(figure.facade.DraggableParameterCount(object), 0) << name;
        EXPECT_FALSE(figure.facade.AddDragPoint(object, ZRReal(1), s_point(1, 3), s_point(1, 1), SymScalarList()))
            << name;
        EXPECT_FALSE(figure.facade.MoveDragPoint(object, Parsed(L"a"), s_point(1, 3), s_point(1, 1))) << name;
    }
}

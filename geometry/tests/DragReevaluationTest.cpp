#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// A drag step solves the dragged figure for the drawing alone and leaves
// the exact values to the solve of the restored figure after it. Whatever
// sequence of steps and edits a figure goes through, its numeric and exact
// values must then be those a full solve of the same figure gives.
namespace
{
constexpr double Tolerance = 1e-9;

// A figure, the point its drags move and the measurements whose exact
// results it shows.
struct drag_case_figure
{
    facade_figure figure;
    RefCountPtr dragged;
    std::vector<std::function<SymScalar(EngineFacade&)>> measures;
    // An edit made halfway through the drags (none when empty).
    std::function<void(EngineFacade&)> edit;
};

// What the figure shows: per live object its numeric place and its exact
// value's text, then each measurement's text and value.
struct figure_state
{
    std::vector<double> numbers;
    std::vector<std::wstring> texts;
};

void AddExact(figure_state& state, const SymScalar& value)
{
    state.texts.push_back(value.AsString(10));
    state.numbers.push_back(ValueOf(value));
}

figure_state StateOf(drag_case_figure& f)
{
    figure_state state;
    EngineFacade& facade = f.figure.facade;
    // The places first, as the drawing reads them right after a step; then
    // the exact values, which a step may leave to be made when asked for.
    const std::vector<gobject*> live = facade.Engine().objects().live();
    for (gobject* object : live)
    {
        const int32_t kind = object->kind_code();
        if (kind != graph_kind::gpoint && kind != graph_kind::gcircle)
            continue;
        state.numbers.push_back(object->get_point().x.Value());
        state.numbers.push_back(object->get_point().y.Value());
        if (kind == graph_kind::gcircle)
            state.numbers.push_back(object->radius().Value());
    }
    facade.EnsureExactValues();
    for (gobject* object : live)
    {
        const int32_t kind = object->kind_code();
        if (kind != graph_kind::gpoint && kind != graph_kind::gcircle)
            continue;
        const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(object);
        if (!exact)
            continue;
        AddExact(state, exact->GetPoint().X());
        AddExact(state, exact->GetPoint().Y());
        if (kind == graph_kind::gcircle)
            AddExact(state, exact->GetRadius());
    }
    for (const auto& measure : f.measures)
        AddExact(state, measure(facade));
    return state;
}

void ExpectSameState(const figure_state& after_drag, const figure_state& full, const std::string& where)
{
    ASSERT_EQ(after_drag.numbers.size(), full.numbers.size()) << where;
    for (size_t i = 0; i < full.numbers.size(); ++i)
        EXPECT_NEAR(after_drag.numbers[i], full.numbers[i], Tolerance) << where << " number " << i;
    EXPECT_EQ(after_drag.texts, full.texts) << where;
}

struct DragCase
{
    const char* what;
    std::function<void(drag_case_figure&)> build;
};

void PrintTo(const DragCase& c, std::ostream* os)
{
    *os << c.what;
}

class DragReevaluation : public ::testing::TestWithParam<DragCase>
{
};

RefCountPtr Distance(drag_case_figure& f, const RefCountPtr& a, const RefCountPtr& b, int value)
{
    bool added = false;
    return f.figure.facade.AddDistanceConstraint(a, b, SymScalar(ZRReal(value)), added);
}

// Points in a row, each held at distance 2 from the one before, joined by
// segments; the distance of the ends is measured and the first distance is
// edited to 3.
void Chain(drag_case_figure& f)
{
    std::vector<RefCountPtr> points;
    std::vector<RefCountPtr> distances;
    for (int i = 0; i < 6; ++i)
    {
        points.push_back(f.figure.AddPoint(2 * i, 0.3 * (i % 2)));
        if (i > 0)
        {
            f.figure.facade.CreateSegment(points[i - 1], points[i], false);
            distances.push_back(Distance(f, points[i - 1], points[i], 2));
        }
    }
    f.dragged = points.back();
    f.measures.push_back([a = points.front(), b = points.back()](EngineFacade& facade) {
        return facade.MeasureDistance(a, b);
    });
    f.edit = [edge = distances.front()](EngineFacade& facade) {
        facade.SetConstraintValue(edge, SymScalar(ZRReal(3)));
    };
}

// Circles about points, each through the next point; the radius of the
// last circle and the distance of two centres are measured.
void CirclesThroughPoints(drag_case_figure& f)
{
    std::vector<RefCountPtr> points;
    for (int i = 0; i < 5; ++i)
        points.push_back(f.figure.AddPoint(1.5 * i, (i % 3) - 1.0));
    RefCountPtr circle;
    for (int i = 0; i + 1 < 5; ++i)
        circle = f.figure.facade.CreateCircle(points[i], points[i + 1], false);
    f.dragged = points[2];
    f.measures.push_back([circle](EngineFacade& facade) { return facade.MeasureRadius(circle); });
    f.measures.push_back([a = points[1], b = points[3]](EngineFacade& facade) {
        return facade.MeasureDistance(a, b);
    });
}

// A point held on a circle by an incidence and at a distance from a free
// point, which is dragged; a second point added on the circle midway.
void PointOnCircle(drag_case_figure& f)
{
    const RefCountPtr centre = f.figure.AddPoint(0, 0);
    const RefCountPtr rim = f.figure.AddPoint(2, 0);
    const RefCountPtr circle = f.figure.facade.CreateCircle(centre, rim, false);
    const RefCountPtr rider = f.figure.AddPoint(0.5, 1.9);
    bool added = false;
    f.figure.facade.AddIncidence(rider, circle, added);
    const RefCountPtr free = f.figure.AddPoint(3, 3);
    Distance(f, rider, free, 2);
    f.dragged = free;
    f.measures.push_back([centre, free](EngineFacade& facade) { return facade.MeasureDistance(centre, free); });
    f.edit = [circle](EngineFacade& facade) {
        RefCountPtr point;
        facade.CreatePoint(point, SymVector(SymScalar(ZRReal(-1.5)), SymScalar(ZRReal(1.3))), true);
        bool on = false;
        facade.AddIncidence(point, circle, on);
    };
}

// The locus of a point that follows a variable, beside a free point joined
// to the traced point by a segment; the free point is dragged.
void LocusBesideAFreePoint(drag_case_figure& f)
{
    SymScalar t = Variable(L"t", 0.5);
    t.SetVariableRange(ZRReal(-2), ZRReal(2));
    const RefCountPtr traced = f.figure.AddPoint(0.5, 0.25);
    bool added = false;
    f.figure.facade.AddCoordinatesConstraint(traced, t, t * t, added);
    f.figure.facade.CreateLocus(traced, t, 50);
    const RefCountPtr free = f.figure.AddPoint(3, -1);
    f.figure.facade.CreateSegment(traced, free, false);
    f.dragged = free;
    f.measures.push_back([traced, free](EngineFacade& facade) { return facade.MeasureDistance(traced, free); });
}
} // namespace

TEST_P(DragReevaluation, EachStepGivesTheValuesOfAFullSolve)
{
    drag_case_figure f;
    GetParam().build(f);
    EngineFacade& facade = f.figure.facade;
    ASSERT_EQ(facade.ResolveConstraints(false), EngineFacade::Solved) << GetParam().what;
    const double steps[][2] = {{0.5, 0.25}, {0.25, -0.5}, {-1, 0.125}, {0.75, 0.75}, {-0.5, -0.25}, {0.125, 1}};
    int step = 0;
    for (const auto& shift : steps)
    {
        const std::string where = std::string(GetParam().what) + ", step " + std::to_string(step);
        if (step == 3 && f.edit)
        {
            f.edit(facade);
            facade.ResolveConstraints(false);
        }
        facade.ClearSelection();
        facade.Select(f.dragged);
        facade.TranslateSelection(ZRReal(shift[0]), ZRReal(shift[1]));
        facade.ResolveConstraints(false);
        ASSERT_FALSE(facade.Engine().is_saved()) << where;
        const figure_state after_drag = StateOf(f);
        // The same figure solved and evaluated whole, as after an edit.
        facade.ResolveConstraints(false);
        ExpectSameState(after_drag, StateOf(f), where);
        ++step;
    }
}

// The measurements asked first after a step, before anything else read the
// figure, give the texts and values of a full solve at the same place.
TEST_P(DragReevaluation, AMeasurementAskedAfterAStepGivesThatOfAFullSolve)
{
    drag_case_figure f;
    GetParam().build(f);
    EngineFacade& facade = f.figure.facade;
    ASSERT_EQ(facade.ResolveConstraints(false), EngineFacade::Solved) << GetParam().what;
    const double steps[][2] = {{0.5, 0.25}, {-0.75, 0.5}, {0.25, -1}};
    int step = 0;
    for (const auto& shift : steps)
    {
        const std::string where = std::string(GetParam().what) + ", step " + std::to_string(step++);
        facade.ClearSelection();
        facade.Select(f.dragged);
        facade.TranslateSelection(ZRReal(shift[0]), ZRReal(shift[1]));
        facade.ResolveConstraints(false);
        figure_state asked;
        for (const auto& measure : f.measures)
            AddExact(asked, measure(facade));
        EXPECT_FALSE(facade.ExactValuesPending()) << where;
        facade.ResolveConstraints(false);
        figure_state full;
        for (const auto& measure : f.measures)
            AddExact(full, measure(facade));
        ExpectSameState(asked, full, where);
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, DragReevaluation,
                         ::testing::Values(DragCase{"a chain of distances", Chain},
                                           DragCase{"circles through points", CirclesThroughPoints},
                                           DragCase{"a point on a circle", PointOnCircle},
                                           DragCase{"a locus beside a free point", LocusBesideAFreePoint}));

// Which figures a drag step leaves their exact values owed: a figure of
// points, circles, segments and their constraints places itself without
// them; a locus is derived from its traced point's exact value, so a figure
// with one makes them at every step.
TEST(DragExactValues, AreOwedOnlyWhereTheDrawingDoesNotReadThem)
{
    const struct
    {
        const char* what;
        void (*build)(drag_case_figure&);
        bool owed;
    } cases[] = {{"a chain of distances", Chain, true},
                 {"circles through points", CirclesThroughPoints, true},
                 {"a point on a circle", PointOnCircle, true},
                 {"a locus beside a free point", LocusBesideAFreePoint, false}};
    for (const auto& c : cases)
    {
        drag_case_figure f;
        c.build(f);
        EngineFacade& facade = f.figure.facade;
        ASSERT_EQ(facade.ResolveConstraints(false), EngineFacade::Solved) << c.what;
        EXPECT_FALSE(facade.ExactValuesPending()) << c.what;
        facade.Select(f.dragged);
        facade.TranslateSelection(ZRReal(0.25), ZRReal(0.5));
        facade.ResolveConstraints(false);
        EXPECT_EQ(facade.ExactValuesPending(), c.owed) << c.what;
        // An edit ends the drag phase: the exact values are made first.
        RefCountPtr point;
        facade.CreatePoint(point, SymVector(SymScalar(ZRReal(7)), SymScalar(ZRReal(7))), true);
        EXPECT_FALSE(facade.ExactValuesPending()) << c.what;
    }
}

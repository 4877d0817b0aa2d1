#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// A translation of free points moves them and places their segments
// without setting the plan aside. Over a table of figures and drags, each
// figure is built twice, and dragged with the free translations and with
// the drag phase they go without: the two give every object the same place,
// the resolutions the same answers, and the exact values the same texts.
namespace
{
// A figure, and the objects each of its drags selects with the shift.
struct free_figure
{
    facade_figure figure;
    std::vector<RefCountPtr> points;
    struct drag
    {
        std::vector<size_t> selected;
        double dx;
        double dy;
        // Whether the translation moves free points alone.
        bool free;
    };
    std::vector<drag> drags;
};

struct FreeCase
{
    const char* what;
    std::function<void(free_figure&)> build;
    // Whether the places agree to the last digit. The drag phase solves
    // the constrained parts of a figure again at every step, which moves
    // them by a rounding step; the free translation leaves them where they
    // were: there the places agree to a few units of the last digit.
    bool exact = true;
};

void PrintTo(const FreeCase& c, std::ostream* os)
{
    *os << c.what;
}

class FreePointTranslation : public ::testing::TestWithParam<FreeCase>
{
};

RefCountPtr Segment(free_figure& f, size_t a, size_t b)
{
    return f.figure.facade.CreateSegment(f.points[a], f.points[b], false);
}

void Points(free_figure& f, std::initializer_list<std::pair<double, double>> places)
{
    for (const auto& [x, y] : places)
        f.points.push_back(f.figure.AddPoint(x, y));
}

// Three pairs of points, each joined by a segment.
void Pairs(free_figure& f)
{
    Points(f, {{0, 0}, {2, 0}, {0, 3}, {2, 3}, {5, 1}, {6, 4}});
    Segment(f, 0, 1);
    Segment(f, 2, 3);
    Segment(f, 4, 5);
    f.drags = {{{0}, 0.5, 0.25, true},   {{0}, -1, 2, true},      {{2, 4}, 0.125, -0.75, true},
               {{0, 1}, 1, 1, true},     {{5}, -0.25, 0.5, true}, {{0}, 0, 0.375, true}};
}

// Points joined one after the other: every inner point ends two segments.
void Chain(free_figure& f)
{
    Points(f, {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}});
    for (size_t i = 0; i + 1 < f.points.size(); ++i)
        Segment(f, i, i + 1);
    f.drags = {{{2}, 0.25, 0.5, true}, {{1, 3}, -0.5, 0.25, true}, {{4}, 1, -1, true}, {{2}, -0.75, -0.5, true}};
}

// A free pair beside a triangle whose sides are held by distances: the
// pair moves alone, a corner of the triangle takes the drag phase.
void BesideATriangle(free_figure& f)
{
    Points(f, {{0, 0}, {1, 2}, {5, 0}, {8, 0}, {6, 3}});
    Segment(f, 0, 1);
    bool added = false;
    f.figure.facade.AddDistanceConstraint(f.points[2], f.points[3], SymScalar(ZRReal(3)), added);
    f.figure.facade.AddDistanceConstraint(f.points[3], f.points[4], Number(3.5), added);
    Segment(f, 2, 3);
    Segment(f, 3, 4);
    Segment(f, 4, 2);
    f.drags = {{{1}, 0.5, -0.25, true}, {{4}, 0.25, 0.5, false}, {{0}, -1, 0.5, true}, {{2}, 0.5, 0, false},
               {{1}, 0.125, 0.125, true}};
}

// The centre of a circle and a point of another do not move alone.
void CirclesAndASegment(free_figure& f)
{
    Points(f, {{0, 0}, {1, 0}, {4, 4}, {6, 4}, {9, 9}});
    f.figure.facade.CreateCircle(f.points[0], f.points[1], false);
    Segment(f, 2, 3);
    f.figure.facade.CreateCircle(f.points[4], f.points[3], false);
    f.drags = {{{0}, 0.5, 0.5, false}, {{2}, -0.25, 0.75, true}, {{3}, 0.5, 0, false}, {{2}, 1, -1, true}};
}

// An end dragged onto the other: the segment of two coincident ends is
// placed as the drag phase places it, and the drag off it again moves free.
void EndOntoEnd(free_figure& f)
{
    Points(f, {{0, 0}, {2, 1}, {5, 5}, {6, 5}});
    Segment(f, 0, 1);
    Segment(f, 2, 3);
    f.drags = {{{0}, 2, 1, true}, {{0}, -1, 0.5, true}, {{2}, 0.5, 0.5, true}};
}

// Where every object is, in the order of the objects list, and whether it
// is defined.
std::vector<double> PlacesOf(EngineFacade& facade)
{
    std::vector<double> places;
    for (const gobject* object : facade.Engine().objects().live())
    {
        places.push_back(object->kind_code());
        places.push_back(object->is_defined() ? 1 : 0);
        const s_point point = object->get_point();
        const s_line line = object->get_line();
        for (const ZRReal& number : {point.x, point.y, line.normal.x, line.normal.y, line.constant})
            places.push_back(number.Value());
    }
    return places;
}

// The exact values of the points and the segments' exact lines' texts.
std::vector<std::wstring> ExactValuesOf(EngineFacade& facade)
{
    facade.EnsureExactValues();
    std::vector<std::wstring> texts;
    for (gobject* object : facade.Engine().objects().live())
    {
        const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(object);
        if (!exact)
            continue;
        if (object->kind_code() == graph_kind::gpoint)
        {
            texts.push_back(exact->GetPoint().X().AsString(12));
            texts.push_back(exact->GetPoint().Y().AsString(12));
        }
        texts.push_back(object->name().Text());
    }
    return texts;
}

// The places agree exactly, or, where the case allows, to a few units of
// the last digit (kinds and definedness exactly).
void ExpectSamePlaces(const std::vector<double>& a, const std::vector<double>& b, bool exact, const std::string& where)
{
    if (exact)
    {
        EXPECT_EQ(a, b) << where;
        return;
    }
    ASSERT_EQ(a.size(), b.size()) << where;
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_NEAR(a[i], b[i], 1e-12 * std::max(1.0, std::abs(a[i]))) << where << ", number " << i;
}

void Select(EngineFacade& facade, const free_figure& f, const free_figure::drag& drag)
{
    facade.ClearSelection();
    for (size_t index : drag.selected)
        facade.Select(f.points[index]);
}

void Drag(EngineFacade& facade, const free_figure& f, const free_figure::drag& drag)
{
    Select(facade, f, drag);
    facade.TranslateSelection(ZRReal(drag.dx), ZRReal(drag.dy));
}
} // namespace

TEST_P(FreePointTranslation, GivesWhatTheDragPhaseGives)
{
    free_figure free;
    free_figure phase;
    GetParam().build(free);
    GetParam().build(phase);
    phase.figure.facade.SetFreeTranslations(false);
    EngineFacade& fast = free.figure.facade;
    EngineFacade& whole = phase.figure.facade;
    ASSERT_EQ(fast.ResolveConstraints(false), EngineFacade::Solved) << GetParam().what;
    ASSERT_EQ(whole.ResolveConstraints(false), EngineFacade::Solved) << GetParam().what;
    for (size_t step = 0; step < free.drags.size(); ++step)
    {
        const std::string where = std::string(GetParam().what) + ", drag " + std::to_string(step);
        const free_figure::drag& drag = free.drags[step];
        Select(fast, free, drag);
        EXPECT_EQ(fast.TranslatesFreePoints(), drag.free) << where;
        Drag(fast, free, drag);
        Drag(whole, phase, drag);
        EXPECT_EQ(fast.ResolveConstraints(false), whole.ResolveConstraints(false)) << where;
        EXPECT_EQ(fast.PlacedByFreeTranslation() != nullptr, drag.free) << where;
        EXPECT_EQ(whole.PlacedByFreeTranslation(), nullptr) << where;
        EXPECT_EQ(fast.PlanChanged(), whole.PlanChanged()) << where;
        EXPECT_FALSE(fast.Engine().is_saved()) << where;
        ExpectSamePlaces(PlacesOf(fast), PlacesOf(whole), GetParam().exact, where);
        // An edit solves the figure whole: the two stay alike, and the
        // places of a free translation stay as they are.
        const std::vector<double> placed = PlacesOf(fast);
        fast.ResolveConstraints(false);
        whole.ResolveConstraints(false);
        ExpectSamePlaces(PlacesOf(fast), PlacesOf(whole), GetParam().exact, where + ", solved again");
        if (drag.free)
            ExpectSamePlaces(PlacesOf(fast), placed, GetParam().exact, where + ", solved again");
    }
    EXPECT_EQ(ExactValuesOf(fast), ExactValuesOf(whole)) << GetParam().what;
}

// What a free translation placed: the selected points, the segments they
// end and the incidences between them, nothing else.
TEST(FreePointTranslation, TellsWhatItPlaced)
{
    free_figure f;
    Pairs(f);
    EngineFacade& facade = f.figure.facade;
    ASSERT_EQ(facade.ResolveConstraints(false), EngineFacade::Solved);
    Drag(facade, f, {{0}, 1, 0, true});
    EXPECT_EQ(facade.PlacedByFreeTranslation(), nullptr) << "before the resolution";
    ASSERT_EQ(facade.ResolveConstraints(false), EngineFacade::Solved);
    const std::vector<RefCountPtr>* placed = facade.PlacedByFreeTranslation();
    ASSERT_NE(placed, nullptr);
    std::vector<int32_t> kinds;
    for (const RefCountPtr& object : *placed)
        kinds.push_back(as_gobject(object)->kind_code());
    std::sort(kinds.begin(), kinds.end());
    std::vector<int32_t> expected{graph_kind::gpoint, graph_kind::gsegment, graph_kind::gincidence};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kinds, expected);
    EXPECT_TRUE(std::any_of(placed->begin(), placed->end(),
                            [&f](const RefCountPtr& object) { return object.Get() == f.points[0].Get(); }));
    EXPECT_NEAR(as_gobject(f.points[0])->get_point().x.Value(), 1, 1e-12);
    // The next solve is whole again.
    facade.ResolveConstraints(false);
    EXPECT_EQ(facade.PlacedByFreeTranslation(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Figures, FreePointTranslation,
                         ::testing::Values(FreeCase{"pairs of points", Pairs}, FreeCase{"a chain", Chain},
                                           FreeCase{"a pair beside a triangle", BesideATriangle, false},
                                           FreeCase{"circles and a segment", CirclesAndASegment},
                                           FreeCase{"an end onto the other", EndOntoEnd}));

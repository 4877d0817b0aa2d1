#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/tests/ExactValueProbes.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// A solve of a figure whose objects place themselves without exact values
// places the drawing only and leaves the exact values to be made when a
// query asks for them. Built twice, once by a facade that makes them at
// once, a figure must show the same places to the last bit, and every query
// must give the same text, after the first solve, after a solve while they
// are owed and after edits.
namespace
{
// A figure built into a facade: the handles its queries ask about and the
// edits made to it later, each followed by a solve.
struct owed_figure
{
    facade_figure figure;
    std::vector<RefCountPtr> points;
    std::vector<std::function<SymScalar(EngineFacade&)>> measures;
    std::vector<std::function<void(owed_figure&)>> edits;

    EngineFacade& facade() { return figure.facade; }
    RefCountPtr Segment(size_t a, size_t b) { return facade().CreateSegment(points[a], points[b], false); }
    RefCountPtr Circle(size_t centre, size_t through)
    {
        return facade().CreateCircle(points[centre], points[through], false);
    }
    void On(size_t point, const RefCountPtr& object)
    {
        bool added = false;
        facade().AddIncidence(points[point], object, added);
    }
};

struct OwedCase
{
    const char* what;
    std::function<void(owed_figure&)> build;
    // Whether the figure's solve leaves the exact values owed: where the
    // drawing alone places it to the last bit as the exact values do.
    bool owed;
};

void PrintTo(const OwedCase& c, std::ostream* os)
{
    *os << c.what;
}

// What the queries answer of every live object, then of the figure's
// measures.
std::vector<std::wstring> ExactOf(owed_figure& f)
{
    std::vector<std::wstring> texts = ExactValuesOf(f.facade());
    for (const auto& measure : f.measures)
        texts.push_back(ExactText(measure(f.facade())));
    return texts;
}

// Free points in a zigzag, joined by segments.
void Chain(owed_figure& f, int count)
{
    for (int i = 0; i < count; ++i)
    {
        f.points.push_back(f.figure.AddPoint(1.25 * i, (i % 2) * 1.5 - 0.25));
        if (i > 0)
            f.Segment(static_cast<size_t>(i - 1), static_cast<size_t>(i));
    }
}

void PointsAndSegments(owed_figure& f)
{
    Chain(f, 6);
    // A free point keeps the exact values owed, a segment to it changes
    // what the plan reads.
    f.edits.push_back([](owed_figure& g) { g.points.push_back(g.figure.AddPoint(-2, 3.5)); });
    f.edits.push_back([](owed_figure& g) { g.Segment(g.points.size() - 1, 2); });
}

void WithAMeasurement(owed_figure& f)
{
    Chain(f, 5);
    f.measures.push_back([a = f.points[0], b = f.points[4]](EngineFacade& facade)
                         { return facade.MeasureDistance(a, b); });
    f.measures.push_back([a = f.points[1], b = f.points[2], c = f.points[3]](EngineFacade& facade)
                         { return facade.MeasureDistance(a, b) + facade.MeasureDistance(b, c); });
    f.edits.push_back([](owed_figure& g) { g.points.push_back(g.figure.AddPoint(0.5, -3)); });
}

void WithAnIncidence(owed_figure& f)
{
    Chain(f, 3);
    const RefCountPtr line = f.facade().CreateLine(Number(0.5), Number(1), Number(-2), false);
    f.points.push_back(f.figure.AddPoint(0.75, 0.3));
    f.On(3, line);
    f.points.push_back(f.figure.AddPoint(3.1, 1.4));
    const RefCountPtr side = f.Segment(0, 1);
    f.On(4, side);
    f.measures.push_back([a = f.points[3], b = f.points[4]](EngineFacade& facade)
                         { return facade.MeasureDistance(a, b); });
    f.edits.push_back([line](owed_figure& g)
                      {
                          g.points.push_back(g.figure.AddPoint(-1, 2));
                          g.On(g.points.size() - 1, line);
                      });
}

void PointOnASegment(owed_figure& f)
{
    Chain(f, 3);
    f.points.push_back(f.figure.AddPoint(0.6, 0.55));
    const RefCountPtr side = f.Segment(0, 1);
    f.On(3, side);
}

void PointOnALine(owed_figure& f)
{
    Chain(f, 3);
    const RefCountPtr line = f.facade().CreateLine(Number(0.5), Number(1), Number(-2), false);
    f.points.push_back(f.figure.AddPoint(0.75, 0.3));
    f.On(3, line);
}

void JustCircles(owed_figure& f)
{
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{2.0, 0.5}, std::pair{3.0, 0.0}, std::pair{1.0, 2.5}})
        f.points.push_back(f.figure.AddPoint(x, y));
    f.Circle(0, 1);
    f.Circle(2, 3);
}

void CirclesAndAnIntersection(owed_figure& f)
{
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{2.0, 0.5}, std::pair{3.0, 0.0}, std::pair{1.0, 2.5}})
        f.points.push_back(f.figure.AddPoint(x, y));
    const RefCountPtr first = f.Circle(0, 1);
    const RefCountPtr second = f.Circle(2, 3);
    f.points.push_back(f.figure.AddPoint(1.6, 1.4));
    f.On(4, first);
    f.On(4, second);
    f.measures.push_back([a = f.points[4], b = f.points[0]](EngineFacade& facade)
                         { return facade.MeasureDistance(a, b); });
    f.edits.push_back([first](owed_figure& g)
                      {
                          g.points.push_back(g.figure.AddPoint(-1.5, 1));
                          g.On(g.points.size() - 1, first);
                      });
}

void DistanceAndAngle(owed_figure& f)
{
    Chain(f, 4);
    bool added = false;
    const RefCountPtr distance = f.facade().AddDistanceConstraint(f.points[0], f.points[1], Number(2), added);
    const RefCountPtr a = f.Segment(1, 2);
    const RefCountPtr b = f.Segment(2, 3);
    f.facade().AddAngleConstraint(a, b, Parsed(L"pi/3"), added, 1, 1, false);
    f.measures.push_back([p = f.points[0], q = f.points[3]](EngineFacade& facade)
                         { return facade.MeasureDistance(p, q); });
    f.measures.push_back([a, b](EngineFacade& facade) { return facade.MeasureAngle(a, b, 1, 1, false); });
    f.edits.push_back([distance](owed_figure& g) { g.facade().SetConstraintValue(distance, Number(2.5)); });
}

void MidpointAndBisector(owed_figure& f)
{
    Chain(f, 3);
    f.points.push_back(f.figure.AddPoint(0, 0));
    f.facade().CreateMidpoint(f.points[0], f.points[2], f.points[3]);
    const RefCountPtr bisector = f.facade().CreateLine(Number(1), Number(0), Number(0), false);
    f.facade().CreatePerpendicularBisector(f.points[0], f.points[1], bisector);
    f.edits.push_back([](owed_figure& g) { g.points.push_back(g.figure.AddPoint(4, 4)); });
}

// A parabola reads its exact value to place itself.
void Refused(owed_figure& f)
{
    Chain(f, 3);
    f.facade().CreateConic(f.points[0], f.points[1], false);
    f.edits.push_back([](owed_figure& g) { g.points.push_back(g.figure.AddPoint(5, -1)); });
}

class OwedExactValues : public ::testing::TestWithParam<OwedCase>
{
protected:
    // The figure built twice: on demand, and made at once.
    void SetUp() override
    {
        on_demand.facade().SetExactValuesOnDemand(true);
        GetParam().build(on_demand);
        GetParam().build(at_once);
    }

    void Solve()
    {
        on_demand.facade().ResolveConstraints(false);
        ASSERT_EQ(at_once.facade().ResolveConstraints(false), EngineFacade::Solved) << GetParam().what;
        EXPECT_FALSE(at_once.facade().ExactValuesPending());
    }

    // The places first, as the drawing reads them right after a solve, then
    // what the queries answer.
    void ExpectSame(const std::string& where)
    {
        EXPECT_EQ(PlacesOf(on_demand.facade()), PlacesOf(at_once.facade())) << where;
        const std::vector<std::wstring> expected = ExactOf(at_once);
        EXPECT_EQ(ExactOf(on_demand), expected) << where;
        EXPECT_FALSE(on_demand.facade().ExactValuesPending()) << where;
    }

    owed_figure on_demand;
    owed_figure at_once;
};

TEST_P(OwedExactValues, TheQueriesAfterASolveGiveTheValuesMadeAtOnce)
{
    Solve();
    EXPECT_EQ(on_demand.facade().ExactValuesPending(), GetParam().owed);
    ExpectSame("after the solve");
    // Asked again, nothing more is made and the answers stay.
    const int64_t evaluated = on_demand.facade().Engine().evaluated_steps();
    ExpectSame("asked again");
    EXPECT_EQ(on_demand.facade().Engine().evaluated_steps(), evaluated);
}

TEST_P(OwedExactValues, ASolveWhileTheyAreOwedKeepsThemOwed)
{
    Solve();
    Solve();
    EXPECT_EQ(on_demand.facade().ExactValuesPending(), GetParam().owed);
    EXPECT_EQ(PlacesOf(on_demand.facade()), PlacesOf(at_once.facade()));
    // A whole solve asked for, as after a structural change.
    Solve();
    EXPECT_EQ(on_demand.facade().ExactValuesPending(), GetParam().owed);
    ExpectSame("after three solves");
}

TEST_P(OwedExactValues, EditsWhileTheyAreOwedGiveTheValuesMadeAtOnce)
{
    Solve();
    for (size_t i = 0; i < on_demand.edits.size(); ++i)
    {
        on_demand.edits[i](on_demand);
        at_once.edits[i](at_once);
        Solve();
        EXPECT_EQ(PlacesOf(on_demand.facade()), PlacesOf(at_once.facade())) << "edit " << i;
    }
    ExpectSame("after the edits");
    // The same edits made while the values are current.
    for (size_t i = 0; i < on_demand.edits.size(); ++i)
    {
        on_demand.edits[i](on_demand);
        at_once.edits[i](at_once);
        Solve();
        ExpectSame("after edit " + std::to_string(i) + " again");
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, OwedExactValues,
                         ::testing::Values(OwedCase{"points and segments", PointsAndSegments, true},
                                           OwedCase{"with a measurement", WithAMeasurement, true},
                                           OwedCase{"with an incidence", WithAnIncidence, false},
                                           OwedCase{"circles and an intersection", CirclesAndAnIntersection, true},
                                           OwedCase{"a distance and an angle", DistanceAndAngle, false},
                                           OwedCase{"a midpoint and a bisector", MidpointAndBisector, false},
                                           OwedCase{"a parabola", Refused, false},
                                           OwedCase{"a point on a segment", PointOnASegment, true},
                                           OwedCase{"a point on a line", PointOnALine, false},
                                           OwedCase{"circles", JustCircles, true}),
                         [](const ::testing::TestParamInfo<OwedCase>& info)
                         {
                             std::string name;
                             for (const char c : std::string(info.param.what))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

// Whatever changes the figure makes the owed values first, so that they are
// those of the solve that owes them, and the solve after the change
// evaluates only what the change asks for.
TEST(OwedExactValuesEdits, AreMadeBeforeTheFigureChanges)
{
    const struct
    {
        const char* what;
        std::function<void(owed_figure&)> change;
        bool still_owed;
    } cases[] = {
        {"a free point", [](owed_figure& f) { f.figure.AddPoint(9, 9); }, false},
        {"a segment", [](owed_figure& f) { f.Segment(0, 2); }, false},
        {"a removal", [](owed_figure& f) { f.facade().RemoveObject(f.points[3], nullptr, false); }, false},
        {"a rename", [](owed_figure& f) { f.facade().RenameObject(f.points[1], ZRName::FromText(L"Q")); }, false},
        {"the order", [](owed_figure& f) { f.facade().MoveObjectToIndex(f.points[2], 0); }, false},
    };
    for (const auto& c : cases)
    {
        owed_figure f;
        f.facade().SetExactValuesOnDemand(true);
        Chain(f, 4);
        f.facade().ResolveConstraints(false);
        ASSERT_TRUE(f.facade().ExactValuesPending()) << c.what;
        c.change(f);
        EXPECT_EQ(f.facade().ExactValuesPending(), c.still_owed) << c.what;
    }
}
} // namespace

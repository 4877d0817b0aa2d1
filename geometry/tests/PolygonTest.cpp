#include "geometry/constructions/null_construction.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gbasic_circle.h"
#include "geometry/solver/gconcentric.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gcurve_approximation_point.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gmidpoint.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gngon_links.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gpolygon_segment.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/polygon_builder.h"
#include "geometry/tests/GraphBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace
{
// Points named by letters at the corners of the unit square (A (0, 0),
// B (1, 0), C (1, 1), D (0, 1)) and E, F off it, and the objects a case
// builds on them.
class PolygonFigure
{
public:
    PolygonFigure()
    {
        const std::map<char, s_point> corners{{'A', s_point(0, 0)}, {'B', s_point(1, 0)}, {'C', s_point(1, 1)},
                                              {'D', s_point(0, 1)}, {'E', s_point(3, 3)}, {'F', s_point(5, 0)}};
        for (const auto& [name, at] : corners)
        {
            gpoint* p = graph.hold(new gpoint(at));
            p->set_name(ZRName::FromText(std::wstring(1, static_cast<wchar_t>(name))));
            points[name] = p;
        }
    }

    gobject* point(char name) const { return points.at(name); }

    // A selected segment from the first named point to the second.
    gsegment* segment(const char* ends)
    {
        gsegment* made = graph.hold(new gsegment(point(ends[0]), point(ends[1])));
        select(made);
        return made;
    }

    // A line through the named points, each joined to it by an incidence.
    void line_through(const char* names)
    {
        gline* line = graph.hold(new gline());
        for (const char* c = names; *c; ++c)
            graph.link(new gincidence(point(*c), line));
    }

    void select(gobject* object)
    {
        object->set_status(gobject::SelectedStatus);
        objects.push_back(object);
    }

    void select_points(const char* names)
    {
        for (const char* c = names; *c; ++c)
            select(point(*c));
    }

    // The polygon's sides as "AB BC ...".
    std::string chain(const gcurvilinear_polygon& polygon) const
    {
        std::string text;
        for (int32_t i = 0; i < polygon.side_count(); ++i)
        {
            if (i > 0)
                text += ' ';
            text += name_of(polygon.side(i)->first_end_point());
            text += name_of(polygon.side(i)->second_end_point());
        }
        return text;
    }

    GraphBuilder graph;
    std::vector<gobject*> objects;

private:
    static char name_of(const gobject* point) { return static_cast<char>(point->name_text().at(0)); }

    std::map<char, gobject*> points;
};

struct SidesCase
{
    const char* what;
    std::vector<const char*> segments;
    bool allow_closing;
    bool answer;
    const char* chain;
};

class PolygonFromSides : public ::testing::TestWithParam<SidesCase>
{
};

TEST_P(PolygonFromSides, ChainsTheSidesEndToEnd)
{
    const SidesCase& c = GetParam();
    PolygonFigure figure;
    for (const char* ends : c.segments)
        figure.segment(ends);
    gcurvilinear_polygon polygon;
    EXPECT_EQ(polygon_builder::from_selected_sides(figure.objects, polygon, false, c.allow_closing), c.answer);
    EXPECT_EQ(polygon.side_count(), 0) << "nothing is built with build clear";
    EXPECT_EQ(polygon_builder::from_selected_sides(figure.objects, polygon, true, c.allow_closing), c.answer);
    EXPECT_EQ(figure.chain(polygon), c.answer ? c.chain : "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PolygonFromSides,
    ::testing::Values(SidesCase{"two segments with the same ends", {"AB", "BA"}, false, true, "AB BA"},
                      SidesCase{"two segments sharing one end", {"AB", "BC"}, false, false, ""},
                      SidesCase{"two segments sharing one end, closing allowed", {"AB", "BC"}, true, false, ""},
                      SidesCase{"triangle", {"AB", "BC", "CA"}, false, true, "AB BC CA"},
                      SidesCase{"triangle out of order", {"AB", "CA", "BC"}, false, true, "BA AC CB"},
                      SidesCase{"triangle with turned sides", {"BA", "BC", "AC"}, false, true, "AB BC CA"},
                      SidesCase{"open chain", {"AB", "BC", "CD"}, false, false, ""},
                      SidesCase{"open chain closed", {"AB", "BC", "CD"}, true, true, "AB BC CD DA"},
                      SidesCase{"square", {"AB", "CD", "BC", "DA"}, false, true, "AB BC CD DA"},
                      SidesCase{"two apart", {"AB", "CD"}, true, false, ""},
                      SidesCase{"one segment", {"AB"}, true, false, ""},
                      SidesCase{"nothing", {}, true, false, ""}),
    [](const auto& info) { return case_name(info.param.what); });

TEST(PolygonFromSides, RefusesASelectedShownObjectThatIsNoSide)
{
    PolygonFigure figure;
    figure.segment("AB");
    figure.segment("BA");
    gbasic_circle* circle = figure.graph.hold(new gbasic_circle());
    circle->set_status(gobject::ShownStatus);
    figure.select(circle);
    gcurvilinear_polygon polygon;
    EXPECT_FALSE(polygon_builder::from_selected_sides(figure.objects, polygon, true, false));
    circle->clear_status(gobject::ShownStatus);
    EXPECT_TRUE(polygon_builder::from_selected_sides(figure.objects, polygon, true, false));
}

TEST(PolygonFromSides, AnArcAloneIsClosedByAStraightSide)
{
    PolygonFigure figure;
    auto* circle = figure.graph.hold(new gbasic_circle());
    auto* arc = figure.graph.hold(new gcurve_approximation(circle, 4, false, true));
    figure.graph.link(new gcurve_approximation_point(figure.point('C'), arc, 2));
    figure.graph.link(new gcurve_approximation_point(figure.point('A'), arc, 0));
    figure.graph.link(new gcurve_approximation_point(figure.point('B'), arc, -1));
    figure.select(arc);
    gcurvilinear_polygon polygon;
    ASSERT_TRUE(polygon_builder::from_selected_sides(figure.objects, polygon, true, false));
    EXPECT_EQ(figure.chain(polygon), "AB BA");
}

struct PointsCase
{
    const char* what;
    const char* selected;
    std::vector<const char*> lines;
    bool answer;
    const char* chain;
};

class PolygonFromPoints : public ::testing::TestWithParam<PointsCase>
{
};

TEST_P(PolygonFromPoints, JoinsConnectedPoints)
{
    const PointsCase& c = GetParam();
    PolygonFigure figure;
    for (const char* line : c.lines)
        figure.line_through(line);
    figure.select_points(c.selected);
    gcurvilinear_polygon polygon;
    EXPECT_EQ(polygon_builder::from_selected_points(figure.objects, polygon, false), c.answer);
    EXPECT_EQ(polygon.side_count(), 0) << "nothing is built with build clear";
    EXPECT_EQ(polygon_builder::from_selected_points(figure.objects, polygon, true), c.answer);
    EXPECT_EQ(figure.chain(polygon), c.answer ? c.chain : "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PolygonFromPoints,
    ::testing::Values(PointsCase{"two points", "AB", {"AB"}, false, ""},
                      PointsCase{"three unconnected points", "ACE", {}, true, "AC CE EA"},
                      PointsCase{"square in order", "ABCD", {"AB", "BC", "CD", "DA"}, true, "AB BC CD DA"},
                      PointsCase{"square out of order", "ACBD", {"AB", "BC", "CD", "DA"}, true, "AB BC CD DA"},
                      PointsCase{"last not back to the first", "ABCD", {"AB", "BC", "CD"}, false, ""},
                      PointsCase{"a point without a neighbour", "ABCE", {"AB", "BC", "CA"}, false, ""}),
    [](const auto& info) { return case_name(info.param.what); });

TEST(PolygonFromPoints, RefusesAnythingButPoints)
{
    PolygonFigure figure;
    figure.select_points("ABC");
    figure.segment("AB");
    gcurvilinear_polygon polygon;
    EXPECT_FALSE(polygon_builder::from_selected_points(figure.objects, polygon, true));
}

TEST(PolygonFromSelection, FallsBackOnThePoints)
{
    PolygonFigure figure;
    figure.select_points("ABD");
    gcurvilinear_polygon polygon;
    ASSERT_TRUE(polygon_builder::from_selection(figure.objects, polygon, true, true));
    EXPECT_EQ(polygon.side_count(), 3);
    EXPECT_NEAR(polygon.area().Value(), 0.5, 1e-12);
    EXPECT_NEAR(polygon.perimeter().Value(), 2 + std::sqrt(2.0), 1e-12);
}

struct SampleCase
{
    const char* what;
    bool closed;
    bool arc;
    int32_t first;
    int32_t second;
    bool neighbours;
};

class PolygonSamples : public ::testing::TestWithParam<SampleCase>
{
};

TEST_P(PolygonSamples, AreConnectedAlongTheApproximation)
{
    const SampleCase& c = GetParam();
    PolygonFigure figure;
    auto* circle = figure.graph.hold(new gbasic_circle());
    auto* approximation = figure.graph.hold(new gcurve_approximation(circle, 6, c.closed, c.arc));
    figure.graph.link(new gcurve_approximation_point(figure.point('A'), approximation, c.first));
    figure.graph.link(new gcurve_approximation_point(figure.point('B'), approximation, c.second));
    EXPECT_EQ(polygon_builder::connected(*figure.point('A'), *figure.point('B')), c.neighbours);
    EXPECT_EQ(polygon_builder::common_curve_approximation(*figure.point('B'), *figure.point('A'), false) != nullptr,
              c.neighbours);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PolygonSamples,
    ::testing::Values(SampleCase{"next samples", false, false, 2, 3, true},
                      SampleCase{"samples two apart", false, false, 2, 4, false},
                      SampleCase{"ends of an open approximation", false, false, 0, -1, false},
                      SampleCase{"ends of a closed approximation", true, false, 0, -1, true},
                      SampleCase{"last two counted from either end", false, false, 5, -1, true},
                      SampleCase{"any two of an arc", false, true, 0, 4, true}),
    [](const auto& info) { return case_name(info.param.what); });

TEST(PolygonPoints, OnOneNgonAreConnectedAndMakeNgonSides)
{
    PolygonFigure figure;
    auto* ngon = figure.graph.hold(new gngon(figure.point('E'), figure.point('A'), 4));
    figure.graph.link(new gngon_point(figure.point('A'), ngon, 0));
    figure.graph.link(new gngon_point(figure.point('B'), ngon, 1));
    EXPECT_EQ(polygon_builder::common_ngon(*figure.point('A'), *figure.point('B')), ngon);
    EXPECT_EQ(polygon_builder::common_ngon(*figure.point('A'), *figure.point('C')), nullptr);
}

TEST(PolygonPoints, AMidpointSharesTheLineOfItsEnds)
{
    PolygonFigure figure;
    figure.line_through("AB");
    constraint_engine engine;
    for (char name : {'A', 'B', 'F'})
        engine.add_object(figure.point(name));
    engine.add_object(new gmidpoint(figure.point('A'), figure.point('B'), figure.point('F')));
    EXPECT_NE(polygon_builder::common_line(*figure.point('A'), *figure.point('F')), nullptr);
    EXPECT_NE(polygon_builder::common_line(*figure.point('F'), *figure.point('B')), nullptr);
    EXPECT_EQ(polygon_builder::common_line(*figure.point('F'), *figure.point('C')), nullptr);
}

TEST(PolygonSegment, MeasuresAndOrientation)
{
    PolygonFigure figure;
    gpolygon_segment side(figure.point('B'), figure.point('C'));
    EXPECT_NEAR(side.length().Value(), 1, 1e-12);
    EXPECT_NEAR(side.area_contribution().Value(), 0, 1e-12);
    side.exchange_end_points();
    EXPECT_EQ(side.first_end_point(), figure.point('C'));
    gpolygon_segment other(figure.point('C'), figure.point('D'));
    EXPECT_EQ(side.common_end_point(other), figure.point('C'));
    EXPECT_EQ(side.free_end_point(other), figure.point('B'));
    EXPECT_FALSE(side.same_ends(other));
    EXPECT_TRUE(side.includes(figure.point('B')));
    EXPECT_FALSE(side.includes(figure.point('D')));
}

TEST(CurvilinearPolygon, IsFreeOnlyWithoutPendingEdges)
{
    GraphBuilder graph;
    gcurvilinear_polygon* polygon = graph.hold(new gcurvilinear_polygon());
    const std::unique_ptr<construction> chosen = GraphBuilder::choice(*polygon);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(typeid(*chosen), typeid(null_construction));
}
}

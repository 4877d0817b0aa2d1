#include "geometry/constructions/construct_ngon.h"
#include "geometry/constructions/null_construction.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gngon_links.h"
#include "geometry/solver/gpoint.h"
#include "geometry/tests/ChoiceExpectation.h"
#include "geometry/tests/GraphBuilder.h"
#include "numeric/line_builders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <typeindex>
#include <typeinfo>

namespace
{
constexpr double Tolerance = 1e-9;

void expect_at(const s_point& actual, double x, double y)
{
    EXPECT_NEAR(actual.x.Value(), x, Tolerance);
    EXPECT_NEAR(actual.y.Value(), y, Tolerance);
}

// An n-gon on its centre and first vertex points, and the points its
// links join to it.
class NgonFigure
{
public:
    NgonFigure(int32_t sides, s_point centre, s_point first)
        : centre(point(centre)), first(point(first)), ngon(graph.hold(new gngon(this->centre, this->first, sides)))
    {
        ngon->set_flag(gobject::DefinedFlag);
    }

    gpoint* point(const s_point& at)
    {
        gpoint* p = graph.hold(new gpoint(at));
        p->set_flag(gobject::DefinedFlag);
        return p;
    }
    edge* vertex(const s_point& at, int32_t k) { return graph.link(new gngon_point(point(at), ngon, k)); }
    edge* centre_link(const s_point& at) { return graph.link(new gngon_center(point(at), ngon)); }

    GraphBuilder graph;
    gpoint* centre;
    gpoint* first;
    gngon* ngon;
};

struct SpecialPointCase
{
    int32_t k;
    double x;
    double y;
};

class NgonVertex : public ::testing::TestWithParam<SpecialPointCase>
{
};

// Vertex k lies at the first vertex turned 2 pi k / n clockwise.
TEST_P(NgonVertex, OfTheSquareAboutTheOriginStartingAtTheTop)
{
    NgonFigure square(4, s_point(0, 0), s_point(0, 1));
    gpoint* target = square.point(s_point(9, 9));
    edge* link = square.graph.link(new gngon_point(target, square.ngon, GetParam().k));
    construct_c_ngon_special_point step(target, link, false);
    GraphBuilder::run(step);
    expect_at(target->get_point(), GetParam().x, GetParam().y);
    EXPECT_TRUE(target->is_defined());
}

INSTANTIATE_TEST_SUITE_P(Square, NgonVertex,
                         ::testing::Values(SpecialPointCase{0, 0, 1}, SpecialPointCase{1, 1, 0},
                                           SpecialPointCase{2, 0, -1}, SpecialPointCase{3, -1, 0},
                                           SpecialPointCase{-1, -1, 0}));

TEST(NgonVertex, WithSkipSetStaysWhereItIs)
{
    NgonFigure square(4, s_point(0, 0), s_point(0, 1));
    gpoint* target = square.point(s_point(9, 9));
    edge* link = square.graph.link(new gngon_point(target, square.ngon, 1));
    construct_c_ngon_special_point step(target, link, true);
    GraphBuilder::run(step);
    expect_at(target->get_point(), 9, 9);
}

TEST(NgonVertex, OfAnUndefinedNgonIsPending)
{
    NgonFigure square(4, s_point(0, 0), s_point(0, 1));
    square.ngon->clear_flag(gobject::DefinedFlag);
    gpoint* target = square.point(s_point(9, 9));
    edge* link = square.graph.link(new gngon_point(target, square.ngon, 1));
    construct_c_ngon_special_point step(target, link, false);
    GraphBuilder::run(step);
    EXPECT_FALSE(target->is_defined());
}

struct TwoVertexCase
{
    const char* what;
    int32_t sides;
    int32_t k1;
    s_point p1;
    int32_t k2;
    s_point p2;
};

class NgonFromTwoVertices : public ::testing::TestWithParam<TwoVertexCase>
{
};

TEST_P(NgonFromTwoVertices, PutsBothPointsAtTheirVertices)
{
    const TwoVertexCase& c = GetParam();
    NgonFigure figure(c.sides, s_point(5, 5), s_point(5, 6));
    figure.ngon->clear_flag(gobject::DefinedFlag);
    construct_ngon_p_p step(figure.ngon, figure.vertex(c.p1, c.k1), figure.vertex(c.p2, c.k2));
    GraphBuilder::run(step);
    EXPECT_TRUE(figure.ngon->is_defined()) << "a successful evaluation defines the n-gon";
    EXPECT_TRUE(figure.ngon->is_evaluated());
    expect_at(figure.ngon->vertex_position(c.k1), c.p1.x.Value(), c.p1.y.Value());
    expect_at(figure.ngon->vertex_position(c.k2), c.p2.x.Value(), c.p2.y.Value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NgonFromTwoVertices,
    ::testing::Values(TwoVertexCase{"square, vertices 0 and 1", 4, 0, s_point(0, 1), 1, s_point(1, 0)},
                      TwoVertexCase{"pentagon, vertices 3 and 1", 5, 3, s_point(0, 0), 1, s_point(2, 1)},
                      TwoVertexCase{"hexagon, vertices 1 and 4", 6, 1, s_point(1, 1), 4, s_point(3, 2)},
                      TwoVertexCase{"triangle, last and first", 3, -1, s_point(0, 0), 0, s_point(1, 0)}),
    [](const auto& info) { return case_name(info.param.what); });

TEST(NgonFromTwoVertices, SquareOnItsFirstTwoVerticesHasItsCentreAtTheOrigin)
{
    NgonFigure figure(4, s_point(5, 5), s_point(5, 6));
    construct_ngon_p_p step(figure.ngon, figure.vertex(s_point(0, 1), 0), figure.vertex(s_point(1, 0), 1));
    GraphBuilder::run(step);
    expect_at(figure.centre->get_point(), 0, 0);
    expect_at(figure.first->get_point(), 0, 1);
}

TEST(NgonFromTwoVertices, WithEqualIndicesPutsTheCentreBetweenThem)
{
    NgonFigure figure(5, s_point(5, 5), s_point(5, 6));
    construct_ngon_p_p step(figure.ngon, figure.vertex(s_point(0, 0), 2), figure.vertex(s_point(2, 4), 2));
    GraphBuilder::run(step);
    expect_at(figure.centre->get_point(), 1, 2);
}

TEST(NgonFromTwoVertices, InAPentagonFromVertexThreeToOneHasTheCentreOnTheLeft)
{
    NgonFigure figure(5, s_point(5, 5), s_point(5, 6));
    construct_ngon_p_p step(figure.ngon, figure.vertex(s_point(0, 0), 3), figure.vertex(s_point(2, 0), 1));
    GraphBuilder::run(step);
    EXPECT_GT(figure.centre->get_point().y.Value(), 0);
}

TEST(NgonFromCentreAndVertex, TakesANegativeIndexFromTheEnd)
{
    NgonFigure figure(6, s_point(5, 5), s_point(5, 6));
    construct_ngon_center_p step(figure.ngon, figure.centre_link(s_point(1, 1)), figure.vertex(s_point(3, 1), -1));
    GraphBuilder::run(step);
    expect_at(figure.centre->get_point(), 1, 1);
    expect_at(figure.ngon->vertex_position(5), 3, 1);
}

TEST(NgonFromCentreAndVertex, WithIndexZeroCopiesThePoint)
{
    NgonFigure figure(6, s_point(5, 5), s_point(5, 6));
    construct_ngon_center_p step(figure.ngon, figure.centre_link(s_point(1, 1)), figure.vertex(s_point(3, 1), 0));
    GraphBuilder::run(step);
    expect_at(figure.first->get_point(), 3, 1);
}

TEST(NgonFromOneVertex, KeepsTheCentreAndTurnsTheFirstVertex)
{
    NgonFigure figure(4, s_point(0, 0), s_point(0, 1));
    construct_ngon_p step(figure.ngon, figure.vertex(s_point(0, -2), 1));
    GraphBuilder::run(step);
    expect_at(figure.centre->get_point(), 0, 0);
    expect_at(figure.ngon->vertex_position(1), 0, -2);
    expect_at(figure.first->get_point(), 2, 0);
}

TEST(NgonFromCentre, MovesOnlyTheCentre)
{
    NgonFigure figure(4, s_point(0, 0), s_point(0, 1));
    construct_ngon_center step(figure.ngon, figure.centre_link(s_point(3, 4)));
    GraphBuilder::run(step);
    expect_at(figure.centre->get_point(), 3, 4);
    expect_at(figure.first->get_point(), 0, 1);
}

struct SideCase
{
    const char* what;
    int32_t k1;
    int32_t k2;
    int32_t counterclockwise_end;
};

class NgonFromCentreAndSide : public ::testing::TestWithParam<SideCase>
{
};

TEST_P(NgonFromCentreAndSide, PutsTheSideOnTheLine)
{
    const SideCase& c = GetParam();
    NgonFigure figure(6, s_point(5, 5), s_point(5, 6));
    gline* side = figure.graph.hold(new gline());
    side->set_geometry(s_line(ZRReal(0), ZRReal(1), ZRReal(-3)));
    edge* side_link = figure.graph.link(new gngon_side(side, figure.ngon, c.k1, c.k2));
    construct_ngon_center_side step(figure.ngon, figure.centre_link(s_point(0, 0)), side_link);
    GraphBuilder::run(step);
    // The line y = 3 seen from the origin: the counterclockwise end of the
    // side lies pi/6 counterclockwise of the foot (0, 3).
    const double half_side = 3 * std::tan(std::numbers::pi / 6);
    const int32_t clockwise_end = c.counterclockwise_end + 1;
    expect_at(figure.ngon->vertex_position(c.counterclockwise_end), -half_side, 3);
    expect_at(figure.ngon->vertex_position(clockwise_end), half_side, 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, NgonFromCentreAndSide,
                         ::testing::Values(SideCase{"side of vertices 2 and 3", 2, 3, 2},
                                           SideCase{"side of vertices 3 and 2", 3, 2, 2},
                                           SideCase{"last side", -1, 0, 5}),
                         [](const auto& info) { return case_name(info.param.what); });

struct ChoiceCase
{
    const char* what;
    std::vector<int32_t> links;
    std::type_index expected;
};

class NgonChoice : public ::testing::TestWithParam<ChoiceCase>
{
};

constexpr int32_t Centre = 37;
constexpr int32_t Corner = 38;

TEST_P(NgonChoice, FollowsThePendingLinks)
{
    const ChoiceCase& c = GetParam();
    NgonFigure figure(5, s_point(0, 0), s_point(0, 1));
    for (int32_t link : c.links)
        link == Centre ? figure.centre_link(s_point(0, 0)) : figure.vertex(s_point(1, 1), 2);
    expect_choice(*figure.ngon, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NgonChoice,
    ::testing::Values(ChoiceCase{"free", {}, typeid(null_construction)},
                      ChoiceCase{"centre", {Centre}, typeid(null_construction)},
                      ChoiceCase{"one corner", {Corner}, typeid(construct_ngon_p)},
                      ChoiceCase{"centre and corner", {Centre, Corner}, typeid(construct_ngon_p)},
                      ChoiceCase{"two corners", {Corner, Corner}, typeid(construct_ngon_p_p)},
                      ChoiceCase{"three corners", {Corner, Corner, Corner}, typeid(void)}),
    [](const auto& info) { return case_name(info.param.what); });

TEST(NgonChoice, ForCentreAndCornerTakesTheCornersLink)
{
    NgonFigure figure(4, s_point(0, 0), s_point(0, 1));
    figure.centre_link(s_point(0, 0));
    figure.vertex(s_point(2, 0), 1);
    const std::unique_ptr<construction> chosen = GraphBuilder::choice(*figure.ngon);
    ASSERT_NE(chosen, nullptr);
    GraphBuilder::run(*chosen);
    expect_at(figure.ngon->vertex_position(1), 2, 0);
}

TEST(NgonMeasures, OfTheUnitSquare)
{
    NgonFigure square(4, s_point(0, 0), s_point(0, 1));
    EXPECT_NEAR(square.ngon->circumradius().Value(), 1, Tolerance);
    EXPECT_NEAR(square.ngon->area().Value(), 2, Tolerance);
    EXPECT_NEAR(square.ngon->perimeter().Value(), 4 * std::sqrt(2.0), Tolerance);
}
}

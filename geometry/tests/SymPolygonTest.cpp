#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymGCurvilinearPolygon.h"
#include "geometry/engine/SymGNgon.h"
#include "geometry/engine/SymGNgonPolygonSegment.h"
#include "geometry/engine/SymGPolygonSegment.h"
#include "geometry/engine/SymGReflection.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gngon_links.h"
#include "geometry/tests/FacadeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
constexpr double Tolerance = 1e-9;

// A polygon of the exact figure whose sides the test appends.
class PolygonFigure : public facade_figure
{
public:
    PolygonFigure() : polygon(new SymGCurvilinearPolygon(facade.FormulaContext())) {}

    // Straight sides through the corners in order and back to the first.
    void Straight(const std::vector<RefCountPtr>& corners)
    {
        for (std::size_t i = 0; i < corners.size(); ++i)
            Polygon().append(Polygon().straight_segment(as_gobject(corners[i]),
                                                        as_gobject(corners[(i + 1) % corners.size()])));
    }

    SymGCurvilinearPolygon& Polygon() { return *static_cast<SymGCurvilinearPolygon*>(as_gobject(polygon)); }

    RefCountPtr polygon;
};

// A regular n-gon about the origin from (0, 1) with its vertex points up
// to the last index (all of them when it is 0).
SymGNgon* AddNgon(facade_figure& figure, const SymScalar& n, int32_t last = 0)
{
    gobject* centre = as_gobject(figure.AddPoint(0, 0));
    gobject* first = as_gobject(figure.AddPoint(0, 1));
    auto* ngon = new SymGNgon(figure.facade.FormulaContext(), centre, first, n);
    const RefCountPtr h = figure.Register(ngon);
    figure.facade.Engine().add_object(new gngon_center(centre, ngon), true);
    figure.facade.Engine().add_object(new gngon_point(first, ngon, 0), true);
    figure.facade.AddNgonPoints(h, 1, last > 0 ? last : ngon->sides() - 1);
    return ngon;
}

struct TriangleCase
{
    const char* what;
    double ax, ay, bx, by, cx, cy;
    double area;
    double perimeter;
};

class PolygonTriangleArea : public ::testing::TestWithParam<TriangleCase>
{
};
} // namespace

// Whichever way the boundary runs, the area is the same positive value: one
// orientation is the sum of the trapezoid terms, the other its negation.
TEST_P(PolygonTriangleArea, IsPositiveInBothOrientations)
{
    const TriangleCase& c = GetParam();
    PolygonFigure forward;
    forward.Straight({forward.AddPoint(c.ax, c.ay), forward.AddPoint(c.bx, c.by), forward.AddPoint(c.cx, c.cy)});
    PolygonFigure backward;
    backward.Straight(
        {backward.AddPoint(c.ax, c.ay), backward.AddPoint(c.cx, c.cy), backward.AddPoint(c.bx, c.by)});
    EXPECT_NEAR(ValueOf(forward.Polygon().Area()), c.area, Tolerance);
    EXPECT_NEAR(ValueOf(backward.Polygon().Area()), c.area, Tolerance);
    EXPECT_NEAR(ValueOf(forward.Polygon().Perimeter()), c.perimeter, Tolerance);
    EXPECT_NEAR(forward.Polygon().area().Value(), c.area, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, PolygonTriangleArea,
                         ::testing::Values(TriangleCase{"right_triangle", 0, 0, 4, 0, 0, 3, 6, 12},
                                           TriangleCase{"below_the_axis", 1, -1, 3, -1, 2, -3, 2,
                                                        2 + 2 * std::sqrt(5.0)}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(SymPolygon, WithoutSidesMeasuresZero)
{
    PolygonFigure figure;
    EXPECT_TRUE(figure.Polygon().Area().IsZero());
    EXPECT_TRUE(figure.Polygon().Perimeter().IsZero());
}

// A side whose ends carry a recorded distance contributes that distance.
TEST(SymPolygon, SideReusesARecordedDistance)
{
    PolygonFigure figure;
    const RefCountPtr a = figure.AddPoint(0, 0);
    const RefCountPtr b = figure.AddPoint(3, 0);
    const SymScalar d = Variable(L"d", 3);
    figure.facade.Formulas().RecordDistance(as_gobject(a), as_gobject(b), d);
    const SymGPolygonSegment side(figure.facade.FormulaContext(), as_gobject(a), as_gobject(b));
    EXPECT_TRUE(SameExpression(side.PerimeterContribution(), d));
}

// All the sides of one hexagon take the hexagon's own area; with one side
// straight the polygon sums its sides' terms to the same value.
TEST(SymPolygon, WholeNgonTakesTheNgonArea)
{
    PolygonFigure figure;
    SymGNgon* ngon = AddNgon(figure, SymScalar(6));
    for (int32_t k = 0; k < 6; ++k)
        figure.Polygon().append(figure.Polygon().ngon_segment(ngon->PointAt(k), ngon->PointAt((k + 1) % 6), ngon));
    SymGNgon* whole = nullptr;
    ASSERT_TRUE(figure.Polygon().IsWholeNgon(whole));
    EXPECT_EQ(whole, ngon);
    EXPECT_TRUE(SameExpression(figure.Polygon().Area(), ngon->Area()));

    PolygonFigure mixed;
    SymGNgon* other = AddNgon(mixed, SymScalar(6));
    for (int32_t k = 0; k < 5; ++k)
        mixed.Polygon().append(mixed.Polygon().ngon_segment(other->PointAt(k), other->PointAt(k + 1), other));
    mixed.Polygon().append(mixed.Polygon().straight_segment(other->PointAt(5), other->PointAt(0)));
    EXPECT_FALSE(mixed.Polygon().IsWholeNgon(whole));
    EXPECT_FALSE(SameExpression(mixed.Polygon().Area(), other->Area()));
    EXPECT_NEAR(ValueOf(mixed.Polygon().Area()), ValueOf(other->Area()), Tolerance);
}

// An n-gon side that is not the remainder pair is the n-gon's side length,
// not the distance of its ends.
TEST(SymPolygon, NgonSideIsTheSideFormula)
{
    facade_figure figure;
    SymGNgon* ngon = AddNgon(figure, SymScalar(5));
    const SymGNgonPolygonSegment side(figure.facade.FormulaContext(), ngon->PointAt(1), ngon->PointAt(2), ngon);
    EXPECT_TRUE(SameExpression(side.PerimeterContribution(), ngon->SideLength()));
    EXPECT_EQ(side.FirstIndex(), 1);
    EXPECT_EQ(side.SecondIndex(), 2);
}

// With n symbolic (value 7) and explicit vertices 0..4, the side from
// vertex 4 back to vertex 0 stands for the three missing sides: the
// polygon through the explicit vertices measures the whole heptagon.
TEST(SymPolygon, RemainderSideCompletesASymbolicNgon)
{
    PolygonFigure figure;
    SymGNgon* ngon = AddNgon(figure, Variable(L"m", 7), 4);
    for (int32_t k = 0; k < 4; ++k)
        figure.Polygon().append(figure.Polygon().ngon_segment(ngon->PointAt(k), ngon->PointAt(k + 1), ngon));
    figure.Polygon().append(figure.Polygon().ngon_segment(ngon->PointAt(4), ngon->PointAt(0), ngon));
    const double n = 7;
    const double area = n / 2 * std::sin(2 * std::numbers::pi / n);
    const double perimeter = n * 2 * std::sin(std::numbers::pi / n);
    EXPECT_NEAR(ValueOf(figure.Polygon().Area()), area, Tolerance);
    EXPECT_NEAR(ValueOf(figure.Polygon().Perimeter()), perimeter, Tolerance);
    // The remainder's own perimeter term is (n - 4) s.
    const SymGNgonPolygonSegment remainder(figure.facade.FormulaContext(), ngon->PointAt(4), ngon->PointAt(0),
                                           ngon);
    EXPECT_NEAR(ValueOf(remainder.PerimeterContribution()), 3 * 2 * std::sin(std::numbers::pi / n), Tolerance);
}

// The remainder's area term changes sign with the direction of the side:
// negated from vertex 0 to vertex 4, not from 4 to 0.
TEST(SymPolygon, RemainderAreaFollowsTheDirection)
{
    facade_figure figure;
    SymGNgon* ngon = AddNgon(figure, Variable(L"m", 7), 4);
    const double t = std::sin(2 * std::numbers::pi / 7) / 2;
    EXPECT_NEAR(ValueOf(ngon->RemainderArea(ngon->centre(), ngon->centre(), 4, 0)), 3 * t, Tolerance);
    EXPECT_NEAR(ValueOf(ngon->RemainderArea(ngon->centre(), ngon->centre(), 0, 4)), -3 * t, Tolerance);
}

// The image of a polygon under a transformation is a polygon of straight
// sides between the images of its corners, and it is made only once.
TEST(SymPolygon, ImageIsMadeOnceOfStraightSides)
{
    PolygonFigure figure;
    SymGNgon* ngon = AddNgon(figure, SymScalar(3));
    for (int32_t k = 0; k < 3; ++k)
        figure.Polygon().append(figure.Polygon().ngon_segment(ngon->PointAt(k), ngon->PointAt((k + 1) % 3), ngon));
    figure.Register(&figure.Polygon());
    gobject* mirror = as_gobject(figure.Register(
        new SymGReflection(figure.facade.FormulaContext(), SymLine(SymVector(SymScalar(1), SymScalar(0)), SymScalar(0)))));
    gobject* image = figure.Polygon().make_image(figure.facade.Engine(), mirror, nullptr);
    ASSERT_NE(image, nullptr);
    auto* polygon = static_cast<gcurvilinear_polygon*>(image);
    ASSERT_EQ(polygon->side_count(), 3);
    for (int32_t k = 0; k < 3; ++k)
    {
        EXPECT_EQ(polygon->side(k)->kind_code(), graph_kind::gpolygon_segment);
        const s_point corner = ngon->PointAt(k)->get_point();
        const s_point mapped = polygon->side(k)->first_end_point()->get_point();
        EXPECT_NEAR(mapped.x.Value(), -corner.x.Value(), Tolerance);
        EXPECT_NEAR(mapped.y.Value(), corner.y.Value(), Tolerance);
    }
    EXPECT_EQ(figure.Polygon().make_image(figure.facade.Engine(), mirror, nullptr), image);
}

// The model's factory over figures made through the engine facade: one
// applet object per engine object, points shared, in the order that fixes
// the objects' names.

#include "export/applet/GeometryAppletModel.h"
#include "export/applet/objects/AppletGeometryArc.h"
#include "export/applet/objects/AppletGeometryLines.h"
#include "export/applet/objects/AppletGeometryPoint.h"
#include "export/applet/objects/AppletGeometryPolygon.h"
#include "geometry/engine/SymGCurvilinearPolygon.h"
#include "algebra/tests/CaseName.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gpolygon_segment.h"
#include "geometry/tests/FacadeTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class FactoryFigure : public facade_figure
{
public:
    // The n-gon about the origin through (1, 0), with its vertex points;
    // with explicitVertices, as a file gives it: points bound to the
    // vertices 0 to 4 whatever the count.
    RefCountPtr Ngon(double n, bool explicitVertices)
    {
        const RefCountPtr centre = AddPoint(0, 0);
        const RefCountPtr first = AddPoint(1, 0);
        RefCountPtr ngon;
        if (explicitVertices)
        {
            ngon = facade.CreateNgonWithState(centre, first, SymScalar(ZRReal(n)), 4, 4, false);
            facade.AddNgonPointEdge(first, ngon, 0);
            for (int32_t k = 1; k <= 4; ++k)
                facade.AddNgonPointEdge(AddPoint(0.1 * k, 0.5), ngon, k);
        }
        else
        {
            bool added = false;
            ngon = facade.CreateNgon(centre, first, SymScalar(ZRReal(n)), added);
            EXPECT_TRUE(added);
        }
        facade.ResolveConstraints(false);
        return ngon;
    }

    // The unit circle's quarter arc from (1, 0) to (0, 1).
    RefCountPtr QuarterArc()
    {
        const RefCountPtr circle = facade.CreateCircle(AddPoint(0, 0), AddPoint(1, 0), true);
        const RefCountPtr arc = facade.CreateExactCurveApproximation(circle);
        arcStart = AddPoint(1, 0);
        arcEnd = AddPoint(0, 1);
        facade.AddCurveApproximationPointEdge(arcStart, arc, 0);
        facade.AddCurveApproximationPointEdge(arcEnd, arc, 1);
        facade.ResolveConstraints(false);
        return arc;
    }

    RefCountPtr arcStart;
    RefCountPtr arcEnd;
};

size_t Corners(const AppletGeometryPolygon& polygon)
{
    size_t corners = 0;
    for (const PolygonElement& element : polygon.elements)
        corners += element.kind == 0 && element.point ? 1 : 0;
    return corners;
}

struct NgonCountCase
{
    const char* what;
    double n;
    size_t corners;
};

class NgonVertexCounts : public ::testing::TestWithParam<NgonCountCase>
{
};

TEST_P(NgonVertexCounts, RoundTheCountToTheNearestInteger)
{
    FactoryFigure figure;
    const RefCountPtr ngon = figure.Ngon(GetParam().n, true);
    GeometryAppletModel model;
    AppletGeometryPolygon* polygon = model.CreateNgon(as_gobject(ngon));
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(Corners(*polygon), GetParam().corners);
    EXPECT_EQ(polygon->elements.size(), GetParam().corners);
}

INSTANTIATE_TEST_SUITE_P(Cases, NgonVertexCounts,
                         ::testing::Values(NgonCountCase{"four_point_four", 4.4, 4},
                                           NgonCountCase{"four_point_five", 4.5, 5}),
                         DescribedCaseName());

TEST(AppletFactory, AddsASquaresPointsBeforeTheSquare)
{
    FactoryFigure figure;
    const RefCountPtr ngon = figure.Ngon(4, false);
    GeometryAppletModel model;
    AppletGeometryPolygon* polygon = model.CreateNgon(as_gobject(ngon));
    ASSERT_EQ(model.objects.Count(), 5u);
    EXPECT_EQ(polygon->name, L"JGOB4");
    EXPECT_EQ(Corners(*polygon), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(polygon->elements[i].point, model.objects.At(i));
}

// Mended: an index without a point would have been looked up with no key
// and taken the first object without one.
TEST(AppletFactory, SkipsAnNgonIndexWithoutAPoint)
{
    FactoryFigure figure;
    const RefCountPtr ngon = figure.Ngon(4.5, false);
    GeometryAppletModel model;
    AppletGeometryAxis* axis = model.CreateAxis(nullptr);
    AppletGeometryPolygon* polygon = model.CreateNgon(as_gobject(ngon));
    ASSERT_EQ(polygon->elements.size(), 4u);
    for (const PolygonElement& element : polygon->elements)
        EXPECT_NE(static_cast<const void*>(element.point), static_cast<const void*>(axis));
}

TEST(AppletFactory, MakesTwoArcsOfOneEngineArc)
{
    FactoryFigure figure;
    const RefCountPtr arc = figure.QuarterArc();
    GeometryAppletModel model;
    SymScalarAppletGeometryArc* first = model.CreateArc(as_gobject(arc));
    SymScalarAppletGeometryArc* second = model.CreateArc(as_gobject(arc));
    ASSERT_EQ(model.objects.Count(), 4u);
    EXPECT_EQ(model.objects.At(0), first);
    EXPECT_EQ(model.objects.At(1), first->point);
    EXPECT_EQ(model.objects.At(2), second);
    EXPECT_NE(first->point, second->point);
}

TEST(AppletFactory, SharesTheEndPointOfTwoSegments)
{
    FactoryFigure figure;
    const RefCountPtr a = figure.AddPoint(0, 0);
    const RefCountPtr b = figure.AddPoint(1, 0);
    const RefCountPtr c = figure.AddPoint(1, 1);
    const RefCountPtr ab = figure.facade.CreateSegment(a, b, false);
    const RefCountPtr bc = figure.facade.CreateSegment(b, c, false);
    GeometryAppletModel model;
    AppletGeometryLineSegment* first = model.CreateLineSegment(as_gobject(ab));
    AppletGeometryLineSegment* second = model.CreateLineSegment(as_gobject(bc));
    // A, B, AB, C, BC.
    ASSERT_EQ(model.objects.Count(), 5u);
    EXPECT_EQ(first->end, second->start);
    EXPECT_EQ(second->start->name, L"JGOB1");
    EXPECT_EQ(second->end->name, L"JGOB3");
    EXPECT_EQ(second->name, L"JGOB4");
}

TEST(AppletFactory, LabelsAnExistingPointInsteadOfMakingOne)
{
    FactoryFigure figure;
    const RefCountPtr a = figure.AddPoint(0, 0);
    GeometryAppletModel model;
    AppletGeometryPoint* plain = model.GetPoint(as_gobject(a));
    AppletGeometryPoint* labelled = model.GetLabelledPoint(as_gobject(a), L"A");
    model.GetLabelledPoint(as_gobject(a), L"A'");
    EXPECT_EQ(plain, labelled);
    EXPECT_EQ(model.objects.Count(), 1u);
    EXPECT_TRUE(labelled->labelShown);
    EXPECT_EQ(labelled->labelText, L"A'");
}

// The polygon O, P, Q with P to Q along the quarter arc.
class ArcPolygon : public ::testing::Test
{
protected:
    ArcPolygon()
    {
        const RefCountPtr arc = figure.QuarterArc();
        origin = figure.AddPoint(0, 0);
        polygon = figure.facade.CreateEmptyPolygon();
        auto* engine = dynamic_cast<SymGCurvilinearPolygon*>(as_gobject(polygon));
        gobject* p = as_gobject(figure.arcStart);
        gobject* q = as_gobject(figure.arcEnd);
        engine->append(engine->straight_segment(as_gobject(origin), p));
        engine->append(engine->approximation_segment(p, q, dynamic_cast<gcurve_approximation*>(as_gobject(arc))));
        engine->append(engine->straight_segment(q, as_gobject(origin)));
        figure.facade.ResolveConstraints(false);
    }

    FactoryFigure figure;
    RefCountPtr origin;
    RefCountPtr polygon;
};

TEST_F(ArcPolygon, FollowsTheArcOfItsCurvedSide)
{
    GeometryAppletModel model;
    AppletGeometryPolygon* made = model.CreatePolygon(as_gobject(polygon));
    ASSERT_NE(made, nullptr);
    // O, the arc, its moving point, Q, the polygon.
    ASSERT_EQ(model.objects.Count(), 5u);
    ASSERT_EQ(made->elements.size(), 3u);
    EXPECT_EQ(made->elements[0].point, model.objects.FindByKey(as_gobject(origin)));
    EXPECT_EQ(made->elements[1].kind, 1);
    EXPECT_TRUE(made->elements[1].forward);
    EXPECT_EQ(made->elements[1].arc, model.objects.At(1));
    EXPECT_EQ(made->elements[2].point, model.objects.FindByKey(as_gobject(figure.arcEnd)));
    EXPECT_EQ(made->name, L"JGOB4");
}

TEST_F(ArcPolygon, PassesOverADeletedSide)
{
    auto* engine = dynamic_cast<gcurvilinear_polygon*>(as_gobject(polygon));
    engine->side(2)->set_state(gobject::DeletedState);
    GeometryAppletModel model;
    AppletGeometryPolygon* made = model.CreatePolygon(as_gobject(polygon));
    ASSERT_EQ(made->elements.size(), 2u);
    EXPECT_EQ(model.objects.FindByKey(as_gobject(figure.arcEnd)), nullptr);
    engine->side(2)->set_state(0);
}
} // namespace

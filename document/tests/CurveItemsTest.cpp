// Circle and conic items read from their engine objects, and arcs with
// their graphs and sampled-curve caches.

#include "document/items/tqArc.h"
#include "document/items/tqCircle.h"
#include "document/items/tqConic.h"
#include "document/items/tqCurveAttachment.h"
#include "document/items/tqLabel.h"
#include "document/items/tqPoint.h"
#include "document/tests/DocumentTestSupport.h"
#include "geometry/engine/SymGCurve.h"
#include "geometry/solver/gbasic_circle.h"
#include "geometry/solver/gcentral_conic.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gpoint.h"

#include <gtest/gtest.h>
#include <memory>
#include <numbers>

namespace
{
RefCountPtr EnginePoint(double x, double y)
{
    return RefCountPtr(new gpoint(s_point(x, y)));
}

class CircleItem : public ::testing::Test
{
protected:
    RefCountPtr centre = EnginePoint(1, 1);
    RefCountPtr through = EnginePoint(4, 5);
    tqCircle circle{RefCountPtr(new gcircle(as_gobject(centre), as_gobject(through)))};
};

TEST_F(CircleItem, SitsOppositeItsRadiusPoint)
{
    s_point position(0, 0);
    ASSERT_TRUE(circle.GetPosition(position));
    ExpectPoint(position, -2, -3);
    s_point anchor(0, 0);
    ASSERT_TRUE(circle.GetAnchor(anchor));
    ExpectPoint(anchor, -2, -3);
    circle.SetStoredAnchor(s_point(7, 7));
    ASSERT_TRUE(circle.GetAnchor(anchor));
    ExpectPoint(anchor, 7, 7);
}

TEST_F(CircleItem, GivesItsFrameAndDefiningPoints)
{
    s_point middle(0, 0);
    s_vector first(0, 0);
    s_vector second(0, 0);
    ASSERT_TRUE(circle.GetEllipseFrame(middle, first, second));
    ExpectPoint(middle, 1, 1);
    ExpectPoint(first, 5, 0);
    ExpectPoint(second, 0, 5);
    EXPECT_EQ(circle.GetCenterObject(), as_gobject(centre));
    ExpectPoint(circle.GetRadiusPointCoordinates(), 4, 5);
    EXPECT_EQ(circle.GetCategory(), 29);
    EXPECT_EQ(circle.GetKind(), 10);
}

TEST_F(CircleItem, IsDefinedByItsCentreAndRadiusPointInThatOrder)
{
    EXPECT_TRUE(circle.IsDefinedBy(centre, through));
    EXPECT_FALSE(circle.IsDefinedBy(through, centre));
    EXPECT_FALSE(circle.IsDefinedBy(centre, RefCountPtr()));
}

TEST(CircleItemWithoutRadiusPoint, HasNoPositionOrFrame)
{
    const tqCircle circle(RefCountPtr(new gbasic_circle(s_circle(s_point(0, 0), ZRReal(2)))));
    s_point position(5, 5);
    s_vector first(0, 0);
    s_vector second(0, 0);
    EXPECT_FALSE(circle.GetPosition(position));
    EXPECT_FALSE(circle.GetEllipseFrame(position, first, second));
    EXPECT_FALSE(circle.GetAnchor(position));
    ExpectPoint(position, 5, 5);
    EXPECT_EQ(circle.GetCenterObject(), nullptr);
    ExpectPoint(circle.GetCenterCoordinates(), 0, 0);
}

TEST(ConicItem, AParabolaSitsHalfwayBetweenCentreAndAxisEnd)
{
    const RefCountPtr focus = EnginePoint(0, 1);
    const RefCountPtr vertex = EnginePoint(0, 0);
    const RefCountPtr engineConic(new gcentral_conic(as_gobject(focus), as_gobject(vertex)));
    const tqConic conic(engineConic);
    ASSERT_EQ(conic.GetConicKind(), tqConic::Parabola);
    EXPECT_EQ(conic.GetEngineConicKind(), tqConic::Parabola);
    EXPECT_EQ(conic.GetCategory(), 27);
    const s_ellipse numeric = as_gobject(engineConic)->get_conic();
    s_point position(0, 0);
    ASSERT_TRUE(conic.GetPosition(position));
    ExpectPoint(position, 0.5 * (numeric.centre.x.Value() + numeric.axisPoint.x.Value()),
                0.5 * (numeric.centre.y.Value() + numeric.axisPoint.y.Value()));
    s_point centre(0, 0);
    s_vector first(0, 0);
    s_vector second(0, 0);
    ASSERT_TRUE(conic.GetEllipseFrame(centre, first, second));
    ExpectPoint(second, numeric.axisPoint.x.Value() - numeric.centre.x.Value(),
                numeric.axisPoint.y.Value() - numeric.centre.y.Value());
    ExpectPoint(first, second.y.Value(), -second.x.Value());
    EXPECT_TRUE(conic.IsParabolaDefinedBy(focus, vertex));
    EXPECT_FALSE(conic.IsParabolaDefinedBy(vertex, focus));
    EXPECT_FALSE(conic.IsCentralConicDefinedBy(vertex, focus, focus));
    EXPECT_EQ(conic.GetRegion().valid, 0);
}

class CentralConic : public ::testing::Test
{
protected:
    RefCountPtr first = EnginePoint(-1, 0);
    RefCountPtr second = EnginePoint(1, 0);
    RefCountPtr onCurve = EnginePoint(0, 1);
    RefCountPtr engineConic{new gcentral_conic(as_gobject(first), as_gobject(second), as_gobject(onCurve), 0)};
    tqConic conic{engineConic};
};

TEST_F(CentralConic, AnEllipseIsDefinedByItsFociAndCurvePointInOrder)
{
    EXPECT_EQ(conic.GetConicKind(), tqConic::Ellipse);
    EXPECT_EQ(conic.GetCategory(), 26);
    EXPECT_TRUE(conic.IsCentralConicDefinedBy(first, second, onCurve));
    EXPECT_FALSE(conic.IsCentralConicDefinedBy(second, first, onCurve));
    EXPECT_FALSE(conic.IsParabolaDefinedBy(first, second));
    s_point position(5, 5);
    ASSERT_TRUE(conic.GetPosition(position));
    ExpectPoint(position, 0, 0);
    ExpectPoint(conic.GetPerimeterPointCoordinates(), 0, 1);
    EXPECT_NE(conic.GetRegion().valid, 0);
}

TEST_F(CentralConic, OfTheEnginesFourthTypeHasNoPlaceAndTheLineCategory)
{
    s_ellipse none = as_gobject(engineConic)->get_conic();
    none.conicType = s_ellipse::no_conic;
    static_cast<gcentral_conic*>(as_gobject(engineConic))->set_conic(none);
    EXPECT_EQ(conic.GetConicKind(), 4);
    EXPECT_EQ(conic.GetCategory(), 1);
    s_point position(5, 5);
    s_vector axis(0, 0);
    EXPECT_FALSE(conic.GetPosition(position));
    EXPECT_FALSE(conic.GetEllipseFrame(position, axis, axis));
    EXPECT_FALSE(conic.GetAnchor(position));
    EXPECT_EQ(conic.GetRegion().valid, 0);
}

TEST(ConicItem, WithoutAConicHasKindFiveAndNothingElse)
{
    const tqConic conic(EnginePoint(0, 0));
    EXPECT_EQ(conic.GetConicKind(), tqConic::NoEngineConic);
    EXPECT_EQ(conic.GetEngineConicKind(), tqConic::NoEngineConic);
    EXPECT_EQ(conic.GetCategory(), 1);
    EXPECT_EQ(conic.GetFocus0(), nullptr);
    ExpectPoint(conic.GetCentre(), 0, 0);
}

// A curve approximation that answers its exact point: (t, k t) with a
// document variable k.
class ExactApproximation : public gcurve_approximation, public SymGCurve
{
public:
    ExactApproximation(gobject* curve, const SymScalar& k) : gcurve_approximation(curve, 2, false, true), k(k) {}
    SymPoint PointAt(const SymScalar& t) const override { return SymPoint(t, k * t); }

    SymScalar k;
};

class ArcItem : public ::testing::Test
{
protected:
    std::shared_ptr<tqArc> MakeArc(const RefCountPtr& carrier, const tqItemPtr& from, const tqItemPtr& to)
    {
        curve = std::make_shared<TestItem>();
        curve->engineObject = carrier;
        const RefCountPtr approximation(new ExactApproximation(as_gobject(carrier), k));
        return std::make_shared<tqArc>(approximation, curve, from, to);
    }

    SymScalar k{std::wstring(L"k"), ZRReal(2)};
    std::shared_ptr<TestItem> curve;
};

TEST_F(ArcItem, OnACircleRunsPastTheSeam)
{
    const RefCountPtr centre = EnginePoint(0, 0);
    const RefCountPtr through = EnginePoint(1, 0);
    const RefCountPtr circle(new gcircle(as_gobject(centre), as_gobject(through)));
    const auto top = std::make_shared<tqPoint>(EnginePoint(0, 1));
    const auto right = std::make_shared<tqPoint>(EnginePoint(1, 0));
    const auto arc = MakeArc(circle, top, right);
    const std::unique_ptr<Graph> graph = arc->CreateGraph();
    ASSERT_TRUE(graph);
    EXPECT_NEAR(graph->ParameterInterval().first.Value(), std::numbers::pi / 2, 1e-9);
    EXPECT_NEAR(graph->ParameterInterval().second.Value(), 2 * std::numbers::pi, 1e-9);
    EXPECT_NEAR(graph->Y(ZRReal(1.5)).Value(), 3, 1e-9);
    s_point end(0, 0);
    EXPECT_TRUE(arc->GetPoint1Coordinates(end));
    ExpectPoint(end, 0, 1);
    EXPECT_FALSE(std::make_shared<tqArc>(RefCountPtr(), curve, curve, top)->GetPoint1Coordinates(end));
}

TEST_F(ArcItem, OnAParabolaExchangesTheParameters)
{
    const RefCountPtr parabola(new gcentral_conic(as_gobject(EnginePoint(0, 1)), as_gobject(EnginePoint(0, 0))));
    auto first = std::make_shared<tqPoint>(EnginePoint(2, 1));
    auto second = std::make_shared<tqPoint>(EnginePoint(-2, 1));
    ZRReal t0 = locate_point(*as_gobject(parabola), *as_gobject(first->GetEngineObject()));
    ZRReal t1 = locate_point(*as_gobject(parabola), *as_gobject(second->GetEngineObject()));
    ASSERT_NE(t0.Value(), t1.Value());
    if (t0 < t1)
    {
        std::swap(first, second);
        std::swap(t0, t1);
    }
    const std::unique_ptr<Graph> graph = MakeArc(parabola, first, second)->CreateGraph();
    ASSERT_TRUE(graph);
    EXPECT_NEAR(graph->ParameterInterval().first.Value(), t1.Value(), 1e-12);
    EXPECT_NEAR(graph->ParameterInterval().second.Value(), t0.Value(), 1e-12);
}

TEST_F(ArcItem, WithAMissingPieceHasNoGraph)
{
    const RefCountPtr circle(new gcircle(as_gobject(EnginePoint(0, 0)), as_gobject(EnginePoint(1, 0))));
    auto end = std::make_shared<tqPoint>(EnginePoint(0, 1));
    const auto start = std::make_shared<tqPoint>(EnginePoint(1, 0));
    const auto arc = MakeArc(circle, start, end);
    ASSERT_TRUE(arc->CreateGraph());
    end.reset();
    EXPECT_FALSE(arc->CreateGraph());
    const auto notAnArc = std::make_shared<tqArc>(EnginePoint(0, 0), curve, curve, curve);
    EXPECT_FALSE(notAnArc->CreateGraph());
}

TEST_F(ArcItem, GraphsTheArcForAValueOfAPlainVariableOnly)
{
    const RefCountPtr circle(new gcircle(as_gobject(EnginePoint(0, 0)), as_gobject(EnginePoint(1, 0))));
    const auto right = std::make_shared<tqPoint>(EnginePoint(1, 0));
    const auto top = std::make_shared<tqPoint>(EnginePoint(0, 1));
    const auto arc = MakeArc(circle, right, top);
    const std::unique_ptr<Graph> graph = arc->CreateGraphForValue(k, ZRReal(3));
    ASSERT_TRUE(graph);
    EXPECT_NEAR(graph->Y(ZRReal(1)).Value(), 3, 1e-9);
    EXPECT_NEAR(graph->X(ZRReal(1)).Value(), 1, 1e-9);
    EXPECT_FALSE(arc->CreateGraphForValue(k + SymScalar(1), ZRReal(3)));
    EXPECT_FALSE(arc->CreateGraphForValue(SymScalar(2), ZRReal(3)));
}

TEST(LineCacheItem, KeepsItsPiecesUntilTheNextStore)
{
    tqArc arc{RefCountPtr(), tqItemWeakPtr(), tqItemWeakPtr(), tqItemWeakPtr()};
    EXPECT_FALSE(arc.IsCacheValid());
    EXPECT_TRUE(arc.GetCachedPolyline().empty());
    tqCachedPolyline pieces(2);
    pieces.front().end = s_point(1, 1);
    arc.SetCachedPolyline(pieces);
    EXPECT_TRUE(arc.IsCacheValid());
    arc.InvalidateCache();
    EXPECT_FALSE(arc.IsCacheValid());
    const tqCachedPolyline kept = arc.GetCachedPolyline();
    ASSERT_EQ(kept.size(), 2u);
    ExpectPoint(kept.front().end, 1, 1);
}

TEST(ArcItemClass, IsALineOfKindFive)
{
    const tqArc arc{RefCountPtr(), tqItemWeakPtr(), tqItemWeakPtr(), tqItemWeakPtr()};
    EXPECT_EQ(arc.GetCategory(), 1);
    EXPECT_EQ(arc.GetKind(), 5);
    EXPECT_EQ(arc.GetTypeName(), "arc");
}
} // namespace

namespace
{
// A label on a circle.
class CurveLabel : public ::testing::Test
{
protected:
    CurveLabel()
    {
        carrier->engineObject = circle;
        item.SetParent(carrier, 0);
        item.SetBehavior(behavior);
    }

    gbasic_circle& Circle() { return *static_cast<gbasic_circle*>(as_gobject(circle)); }

    RefCountPtr circle{new gbasic_circle(s_circle(s_point(0, 0), ZRReal(1)))};
    std::shared_ptr<TestItem> carrier = std::make_shared<TestItem>();
    tqLabel item;
    std::shared_ptr<tqCurveAttachment> behavior = std::make_shared<tqCurveAttachment>();
};

TEST_F(CurveLabel, KeepsItsOffsetFromTheCurvePointWhenTheCurveMoves)
{
    item.SetAttachPoint(s_point(0, 2), 0);
    EXPECT_NEAR(behavior->GetParameter().Value(), std::numbers::pi / 2, 1e-9);
    ExpectPoint(behavior->GetOffset(), 0, 1);
    Circle().set_circle(s_circle(s_point(3, 0), ZRReal(1)));
    ExpectPoint(item.GetAttachPoint(0), 3, 2);
    tqCurveAttachment copy;
    copy.CopyFrom(behavior);
    EXPECT_NEAR(copy.GetParameter().Value(), std::numbers::pi / 2, 1e-9);
}

TEST_F(CurveLabel, WithoutACurveStaysAtTheOrigin)
{
    carrier->engineObject = RefCountPtr();
    item.SetAttachPoint(s_point(0, 2), 0);
    ExpectPoint(behavior->GetOffset(), 0, 0);
    ExpectPoint(item.GetAttachPoint(0), 0, 0);
}
} // namespace

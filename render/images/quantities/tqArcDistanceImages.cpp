#include "render/images/quantities/tqArcDistanceImages.h"

#include "document/core/tqItemLock.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/quantities/tqArcDistance.h"
#include "document/items/tqArc.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/graph_kind.h"
#include "numeric/Graph.h"
#include "numeric/transform.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/curves/tqViewLineCacheDrawTarget.h"
#include "render/images/labels/tqLabelImage.h"
#include "render/images/quantities/ModelVectorSteps.h"
#include "render/transform/tqZoom.h"

#include <cmath>
#include <map>
#include <numbers>
#include <vector>
#include <wx/brush.h>

namespace
{
using ModelVectorSteps::Plus;
using ModelVectorSteps::Times;

constexpr double ArrowAngle = 30.0;
constexpr double TwoPi = 2 * std::numbers::pi;
// How far the dimension arc keeps from the circle when the label is inside
// it or close to it, in pixels.
constexpr int ArcClearance = 28;
// The length of a stub beyond an end of the arc, in radians.
constexpr double StubAngle = 0.1;
// Crossings of the label box nearer each other than this, in radians, are one.
constexpr double SameCrossing = 0.001;

// The point turned by the angle about the centre.
s_point Turned(const s_point& p, double angle, const s_point& centre)
{
    return transform_rotation_about_point(ZRReal(angle), centre).apply_to_point(p);
}

// The model vector as a unit vector on the screen.
s_vector DeviceDirection(tqZoom* zoom, const s_vector& v)
{
    return zoom->ModelVectorToDevice(v).unit();
}

// The curves whose arcs the dimension follows at the label's offset.
bool IsFollowedCurve(int32_t kind)
{
    switch (kind)
    {
    case graph_kind::function_graph:
    case graph_kind::polar_function:
    case graph_kind::locus:
    case graph_kind::envelope:
    case graph_kind::circle_envelope:
    case graph_kind::draggable_parametric_curve:
    case graph_kind::gcentral_conic:
        return true;
    default:
        return false;
    }
}

s_point GraphPoint(Graph& graph, ZRReal t)
{
    return s_point(graph.X(t), graph.Y(t));
}

// The label's signed distance from the curve, along the curve's right-hand
// normal at the sampled parameter nearest to it: the side OffsetGraph moves
// a positive distance to.
ZRReal OffsetOfPoint(Graph& graph, ZRReal ta, ZRReal tb, const s_point& p)
{
    constexpr int Samples = 256;
    ZRReal nearest = ta;
    double best = -1;
    for (int i = 0; i <= Samples; ++i)
    {
        const ZRReal t = ta + (tb - ta) * ZRReal(double(i) / Samples);
        const double d = s_point_distance(p, GraphPoint(graph, t)).Value();
        if (std::isfinite(d) && (best < 0 || d < best))
        {
            best = d;
            nearest = t;
        }
    }
    const s_vector tangent = graph.Tangent(nearest).unit();
    const s_vector right(tangent.y, ZRReal(0) - tangent.x);
    return s_vector_dot(s_vector_sub(p, GraphPoint(graph, nearest)), right);
}
} // namespace

ZRReal AngleAroundCentre(const s_circle& circle, const s_point& point)
{
    double angle = s_vector_sub(point, circle.centre).unit().angle().Value();
    if (angle < 0)
        angle += TwoPi;
    else if (angle >= TwoPi)
        angle -= TwoPi;
    return ZRReal(angle);
}

s_point PointOnCircleAtAngle(const s_circle& circle, ZRReal angle)
{
    const s_point start = Plus(circle.centre, s_vector(circle.radius, ZRReal(0)));
    return transform_rotation_about_point(angle, circle.centre).apply_to_point(start);
}

tqArc* tqArcDistanceImage::GetArcItem(const tqItem& item)
{
    const auto* distance = dynamic_cast<const tqArcDistance*>(&item);
    // The document keeps its items alive while they are drawn.
    return distance ? dynamic_cast<tqArc*>(distance->GetArc().lock().get()) : nullptr;
}

gcircle* tqArcDistanceImage::GetArcCircle(const tqItem& item)
{
    const tqArc* arc = GetArcItem(item);
    const tqItemPtr curve = arc ? arc->GetCurve().lock() : nullptr;
    return curve ? gobject_ptr_as_gcircle(curve->GetEngineObject()) : nullptr;
}

bool tqArcDistanceImage::DrawInside(bzDC* dc, tqZoom* zoom, tqItem& item, const s_point& anchor,
                                    const wxRect& label)
{
    if (GetArcCircle(item))
        return DrawCircularArcLength(dc, zoom, item, anchor, label);
    return DrawCurveArcLength(dc, zoom, item, anchor);
}

void tqArcDistanceImage::DrawOutside(bzDC* dc, tqZoom* zoom, tqItem& item, const s_point& anchor,
                                     const wxRect& label)
{
    if (!GetArcCircle(item))
        tqDistanceImage::DrawOutside(dc, zoom, item, anchor, label);
}

bool tqArcDistanceImage::DrawCircularArcLength(bzDC* dc, tqZoom* zoom, tqItem& item, const s_point& anchor,
                                               const wxRect& label)
{
    const gcircle* circle = GetArcCircle(item);
    const tqArc* arc = GetArcItem(item);
    s_point a1(0, 0);
    s_point a2(0, 0);
    if (!dc || !dc->GetDC() || !zoom || !circle || !arc || !arc->GetPoint1Coordinates(a1) ||
        !arc->GetPoint2Coordinates(a2))
        return true;
    const s_circle carrier = circle->get_circle();
    const s_point c = carrier.centre;
    const ZRReal radius = ZRReal(std::fabs(carrier.radius.Value()));
    const s_vector u1 = s_vector_sub(a1, c).unit();
    const s_vector u2 = s_vector_sub(a2, c).unit();

    // The dimension arc runs through the label unless the label is inside
    // the circle or too close to it to leave room for the arrowheads.
    const s_point nearest = Plus(c, s_vector_scale_left(radius, s_vector_sub(anchor, c).unit()));
    const double side = s_vector_dot(s_vector_sub(nearest, c).unit(), s_vector_sub(nearest, anchor).unit()).Value();
    ZRReal d = s_point_distance(nearest, anchor);
    if (side > 0 || zoom->ModelLengthToPixels(d) < ArcClearance)
        d = zoom->PixelsToModelLength(ArcClearance);
    const s_circle dimension(c, radius + d);
    const s_region box = zoom->DeviceRectToModelRegion(label);

    const ZRReal t1 = AngleAroundCentre(dimension, a1);
    const ZRReal t2 = AngleAroundCentre(dimension, a2);
    const ZRReal tLabel = AngleAroundCentre(dimension, anchor);
    const double p = tLabel.Value();
    const bool inside = t1 > t2 ? (p < t2.Value() && p > 0) || (p > t1.Value() && p < TwoPi)
                                : t1.Value() <= p && p <= t2.Value();

    const s_point e1 = Plus(a1, s_vector_scale_left(d, u1));
    const s_point e2 = Plus(a2, s_vector_scale_left(d, u2));
    const s_point e1d = zoom->ModelToDevice(e1);
    const s_point e2d = zoom->ModelToDevice(e2);
    const s_point cd = zoom->ModelToDevice(c);

    // Arcs are recorded as outlines only with the transparent brush.
    const wxBrush kept = dc->GetDC()->GetBrush();
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    if (inside)
    {
        if (!DrawArcAroundLabel(dc, zoom, box, dimension, e1, e2, c, t1, t2, tLabel))
            dc->DrawArc(e1d, e2d, cd);
    }
    else
    {
        dc->DrawArc(zoom->ModelToDevice(Turned(e1, -StubAngle, c)), e1d, cd);
        dc->DrawArc(e2d, zoom->ModelToDevice(Turned(e2, StubAngle, c)), cd);
    }
    dc->SetBrush(kept);

    const int w = GetItemCharWidth(dc, zoom, &item);
    const ZRReal m = ZRReal(w) * zoom->GetModelPixelSize().length();
    dc->DrawSegment(zoom->ModelToDevice(Plus(a1, s_vector_scale_left(m, u1))),
                    zoom->ModelToDevice(Plus(e1, s_vector_scale_left(m, u1))));
    dc->DrawSegment(zoom->ModelToDevice(Plus(a2, s_vector_scale_left(m, u2))),
                    zoom->ModelToDevice(Plus(e2, s_vector_scale_left(m, u2))));

    const s_vector k1 = DeviceDirection(zoom, s_vector_sub(a1, e1).unit_perpendicular());
    const s_vector k2 = DeviceDirection(zoom, s_vector_sub(a2, e2).unit_perpendicular());
    dc->DrawArrowHead(e1d, inside ? k1 : k1.negated(), ArrowAngle, w, 1);
    dc->DrawArrowHead(e2d, inside ? k2.negated() : k2, ArrowAngle, w, 1);
    return inside;
}

bool tqArcDistanceImage::DrawArcAroundLabel(bzDC* dc, tqZoom* zoom, const s_region& box, const s_circle& circle,
                                            const s_point& e1, const s_point& e2, const s_point& centre, ZRReal t1,
                                            ZRReal t2, ZRReal tLabel)
{
    const s_point corners[4] = {box.top_left(), box.top_right(), box.bottom_right(), box.bottom_left()};
    const bool wraps = t1 > t2;
    std::map<double, s_point> crossings;
    for (int side = 0; side < 4; ++side)
    {
        s_point found[2] = {s_point(0, 0), s_point(0, 0)};
        const int count = s_segment_circle_intersect(corners[side], corners[(side + 1) % 4], circle, found[0], found[1]);
        for (int i = 0; i < count && i < 2; ++i)
        {
            double a = AngleAroundCentre(circle, found[i]).Value();
            if (wraps && a < t1.Value())
                a += TwoPi;
            crossings.insert_or_assign(a, found[i]);
        }
    }
    const double start = t1.Value();
    const double end = wraps ? t2.Value() + TwoPi : t2.Value();
    const double label = tLabel.Value();
    std::vector<s_point> kept;
    double previous = 100;
    for (const auto& [a, q] : crossings)
    {
        if (!((start < a && a < label) || (label < a && a < end)))
            continue;
        if (box.contains(q) && std::fabs(a - previous) > SameCrossing)
            kept.push_back(q);
        previous = a;
    }
    if (kept.size() < 2)
        return false;
    const s_point cd = zoom->ModelToDevice(centre);
    dc->DrawArc(zoom->ModelToDevice(e1), zoom->ModelToDevice(kept.front()), cd);
    for (size_t i = 1; i + 1 < kept.size(); i += 2)
        dc->DrawArc(zoom->ModelToDevice(kept[i]), zoom->ModelToDevice(kept[i + 1]), cd);
    dc->DrawArc(zoom->ModelToDevice(kept.back()), zoom->ModelToDevice(e2), cd);
    return true;
}

bool tqArcDistanceImage::DrawCurveArcLength(bzDC* dc, tqZoom* zoom, tqItem& item, const s_point& anchor)
{
    const tqArc* arc = dc && zoom ? GetArcItem(item) : nullptr;
    const gobject* object = arc ? gobject_ptr_object(arc->GetEngineObject()) : nullptr;
    if (!object || object->kind_code() != graph_kind::gcurve_approximation)
        return false;
    const tqItemPtr curve = arc->GetCurve().lock();
    const gobject* curveObject = curve ? gobject_ptr_object(curve->GetEngineObject()) : nullptr;
    if (!curveObject || !IsFollowedCurve(curveObject->kind_code()))
        return false;
    std::unique_ptr<Graph> graph = arc->CreateGraph();
    if (!graph)
        return false;
    ZRRealPair range = graph->ParameterInterval();
    if (range.second < range.first)
        std::swap(range.first, range.second);
    const ZRReal ta = range.first;
    const ZRReal tb = range.second;
    const s_point a1 = GraphPoint(*graph, ta);
    const s_point a2 = GraphPoint(*graph, tb);
    const ZRReal offset = OffsetOfPoint(*graph, ta, tb, anchor);

    OffsetGraph moved(std::move(graph), offset);
    tqViewLineCacheDrawTarget target(dc, zoom, true);
    moved.Draw(target);

    const s_point s1 = moved.OffsetPoint(ta);
    const s_point s2 = moved.OffsetPoint(tb);
    const ZRReal dt = (tb - ta) * ZRReal(0.01);
    const s_point t1 = moved.OffsetPoint(ta + dt);
    const s_point t2 = moved.OffsetPoint(tb - dt);

    const int w = GetItemCharWidth(dc, zoom, &item);
    const ZRReal m = ZRReal(w) * zoom->GetModelPixelSize().length();
    const s_vector x1 = s_vector_scale_left(m, s_vector_sub(s1, a1).unit());
    const s_vector x2 = s_vector_scale_left(m, s_vector_sub(s2, a2).unit());
    dc->DrawSegment(zoom->ModelToDevice(Plus(a1, x1)), zoom->ModelToDevice(Plus(s1, x1)));
    dc->DrawSegment(zoom->ModelToDevice(Plus(a2, x2)), zoom->ModelToDevice(Plus(s2, x2)));

    dc->DrawArrowHead(zoom->ModelToDevice(s1), DeviceDirection(zoom, s_vector_sub(s1, t1)), ArrowAngle, w, 1);
    dc->DrawArrowHead(zoom->ModelToDevice(s2), DeviceDirection(zoom, s_vector_sub(s2, t2)), ArrowAngle, w, 1);
    return true;
}

std::shared_ptr<tqItemTarget> tqArcDistanceMeasureImage::CreateTarget(const tqItemWeakPtr& item,
                                                                      const wxRect* bounds, int)
{
    return tqItemLockOf<tqArcDistanceMeasure>(item) ? MakeOutputNameTarget(item, bounds) : nullptr;
}

void tqArcDistanceAnnotationImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLock locked(item);
    if (locked)
        DrawDimension(dc, zoom, item, locked->GetCategory());
}

wxRect tqArcDistanceAnnotationImage::DrawValueText(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                                   DrawAttributes&)
{
    const tqItemLockOf<tqArcDistanceAnnotation> annotation(item);
    return annotation ? DrawFormulaText(dc, zoom, *annotation.Get(), annotation->GetLabelObject()) : wxRect();
}

std::shared_ptr<tqItemTarget> tqArcDistanceAnnotationImage::CreateTarget(const tqItemWeakPtr& item,
                                                                         const wxRect* bounds, int subPart)
{
    return MakeAnnotationTarget<tqArcDistanceAnnotation, tqArcDistanceAnnotationTarget>(item, bounds, subPart);
}

#include "render/images/curves/tqLineCacheItemImage.h"

#include "document/items/EngineObjectQueries.h"
#include "geometry/solver/gobject.h"
#include "numeric/Graph.h"
#include "numeric/line_builders.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/images/curves/tqViewLineCacheDrawTarget.h"
#include "render/transform/tqZoom.h"

#include <cmath>
#include <limits>

namespace
{
bool IsFinitePoint(const s_point& p)
{
    return p.x.IsFinite() && p.y.IsFinite();
}

// Cuts the piece to [start, end]; false when nothing of it is left or a cut
// end is not finite.
bool ClipPieceToRange(tqCachedPolylinePiece& piece, double start, double end,
                      const std::function<bool(const ZRReal&, s_point&)>& pointAt)
{
    const double t0 = piece.startParameter.Value();
    const double t1 = piece.endParameter.Value();
    if (t0 >= start && t1 <= end)
        return true;
    bool kept = false;
    if (t0 < start && start < t1)
    {
        if (!pointAt(ZRReal(start), piece.start))
            return false;
        kept = true;
    }
    if (t0 < end && end < t1)
    {
        if (!pointAt(ZRReal(end), piece.end))
            return false;
        kept = true;
    }
    return kept;
}

// The distance from p to the segment a-b and the segment's point nearest p.
double DistanceToSegment(const s_point& p, const s_point& a, const s_point& b, s_point& foot)
{
    const double dx = (b.x - a.x).Value();
    const double dy = (b.y - a.y).Value();
    double t = ((p.x - a.x).Value() * dx + (p.y - a.y).Value() * dy) / (dx * dx + dy * dy);
    t = std::fmin(std::fmax(t, 0.0), 1.0);
    foot = s_point(a.x + ZRReal(t * dx), a.y + ZRReal(t * dy));
    return std::hypot((p.x - foot.x).Value(), (p.y - foot.y).Value());
}
} // namespace

void tqLineCacheItemImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    DrawRange(dc, zoom, item, nullptr, nullptr);
}

void tqLineCacheItemImage::DrawForVariableValue(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                                tqItem::ItemLookup* lookup, const SymScalar& variable,
                                                ZRReal value)
{
    DrawForVariableValueRange(dc, zoom, item, lookup, variable, value, nullptr, nullptr);
}

void tqLineCacheItemImage::DrawRange(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, const ZRReal* start,
                                     const ZRReal* end)
{
    const auto curve = std::dynamic_pointer_cast<tqLineCacheItem>(item.lock());
    if (!dc || !zoom || !curve || !FillLineCache(dc, zoom, *curve))
        return;
    gobject* object = gobject_ptr_object(curve->GetEngineObject());
    DrawPieces(dc, zoom, *curve, curve->GetCachedPolyline(), start, end,
               [object](const ZRReal& t, s_point& point)
               {
                   if (!object)
                       return false;
                   point = object->numeric_point_at(t);
                   return IsFinitePoint(point);
               });
}

void tqLineCacheItemImage::DrawForVariableValueRange(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                                     tqItem::ItemLookup*, const SymScalar& variable,
                                                     ZRReal value, const ZRReal* start, const ZRReal* end)
{
    const auto curve = std::dynamic_pointer_cast<tqLineCacheItem>(item.lock());
    if (!dc || !zoom || !curve)
        return;
    const std::unique_ptr<Graph> graph = curve->CreateGraphForValue(variable, value);
    if (!graph)
        return;
    tqViewLineCacheDrawTarget target(dc, zoom, false);
    graph->PlotIn(target);
    Graph* sampler = graph.get();
    DrawPieces(dc, zoom, *curve, target.GetPieces(), start, end,
               [sampler](const ZRReal& t, s_point& point)
               {
                   point = s_point(sampler->X(t), sampler->Y(t));
                   return IsFinitePoint(point);
               });
}

bool tqLineCacheItemImage::FillLineCache(bzDC* dc, tqZoom* zoom, tqLineCacheItem& item)
{
    if (item.IsCacheValid())
        return true;
    const std::unique_ptr<Graph> graph = item.CreateGraph();
    if (!graph)
        return false;
    tqViewLineCacheDrawTarget target(dc, zoom, false);
    graph->PlotIn(target);
    item.SetCachedPolyline(target.GetPieces());
    return true;
}

void tqLineCacheItemImage::DrawPieces(bzDC* dc, tqZoom* zoom, const tqItem& item,
                                      const tqCachedPolyline& pieces, const ZRReal* start, const ZRReal* end,
                                      const CurvePoint& pointAt)
{
    const bool ranged = start && end;
    if (ranged && start->Value() == end->Value())
        return;
    const tqDCStateScope state(dc);
    dc->shapes.SetTarget(1);
    dc->SetPen(MakeScaledLinePen(item.GetDisplayProperties(), item.GetCategory(), zoom));
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    PointSequence run;
    for (tqCachedPolylinePiece piece : pieces)
    {
        if (ranged && !ClipPieceToRange(piece, start->Value(), end->Value(), pointAt))
            continue;
        const s_point p = zoom->ModelToDevice(piece.start);
        const s_point q = zoom->ModelToDevice(piece.end);
        if (!run.empty() && !(run.back().x == p.x && run.back().y == p.y))
        {
            dc->DrawClippedPolyLine(run);
            run.clear();
        }
        if (run.empty())
            run.push_back(p);
        run.push_back(q);
    }
    if (!run.empty())
        dc->DrawClippedPolyLine(run);
}

bool NearestPointOnSegments(const std::list<GraphSegment>& segments, const s_point& point, s_point* nearest,
                            s_line* line)
{
    double best = std::numeric_limits<double>::infinity();
    const GraphSegment* winner = nullptr;
    s_point winningFoot(0, 0);
    for (const GraphSegment& piece : segments)
    {
        if (std::fabs((piece.end.x - piece.start.x).Value()) < 1e-8 &&
            std::fabs((piece.end.y - piece.start.y).Value()) < 1e-8)
            continue;
        s_point foot(0, 0);
        const double distance = DistanceToSegment(point, piece.start, piece.end, foot);
        if (distance < best)
        {
            best = distance;
            winner = &piece;
            winningFoot = foot;
        }
    }
    if (!winner)
        return false;
    if (nearest)
        *nearest = winningFoot;
    if (line)
        *line = s_line_through_points(winner->start, winner->end, s_line());
    return true;
}

bool tqLineCacheItemImage::NearestPointOnCurve(const tqItemWeakPtr& item, const s_point& point,
                                               s_point* nearest, s_line* line)
{
    const auto curve = std::dynamic_pointer_cast<tqLineCacheItem>(item.lock());
    if (!curve)
        return false;
    return NearestPointOnSegments(curve->GetCachedPolyline(), point, nearest, line);
}

#include "render/context/EdgeClipping.h"

namespace
{
bool IsInside(const s_point& p, const s_line& edge)
{
    return s_line_evaluate(p, edge) >= ZRReal(0);
}

// Callers ask only where the two points lie on opposite sides, so a point is
// always produced; a parallel pair cannot occur there and keeps a.
s_point Crossing(const s_point& a, const s_point& b, const s_line& edge)
{
    s_point out = a;
    CrossingWithEdge(a, b, edge, out);
    return out;
}
} // namespace

std::array<s_line, 4> ClipRegionEdges(const s_region& region)
{
    return {s_line(s_vector(0, -1), s_point(region.xmin, region.ymax)),
            s_line(s_vector(0, 1), s_point(region.xmin, region.ymin)),
            s_line(s_vector(1, 0), s_point(region.xmin, region.ymax)),
            s_line(s_vector(-1, 0), s_point(region.xmax, region.ymax))};
}

PointSequence ClipPolygonToEdge(const PointSequence& polygon, const s_line& edge)
{
    PointSequence result;
    if (polygon.empty())
        return result;
    const s_point* previous = &polygon.back();
    bool previousInside = IsInside(*previous, edge);
    for (const s_point& current : polygon)
    {
        const bool currentInside = IsInside(current, edge);
        if (currentInside != previousInside)
            result.push_back(Crossing(*previous, current, edge));
        if (currentInside)
            result.push_back(current);
        previous = &current;
        previousInside = currentInside;
    }
    return result;
}

PointSequence ClipPolygonToRegion(const PointSequence& polygon, const s_region& region)
{
    PointSequence result = polygon;
    for (const s_line& edge : ClipRegionEdges(region))
        result = ClipPolygonToEdge(result, edge);
    return result;
}

void SplitPolyLinesAtEdge(const PolyLineList& runs, const s_line& edge, PolyLineList& out)
{
    for (const PointSequence& run : runs)
        SplitPolyLineAtEdge(run, edge, out);
}

bool SplitPolyLineAtEdge(const PointSequence& run, const s_line& edge, PolyLineList& out)
{
    bool cutAtExit = false;
    out.emplace_back();
    if (run.empty())
        return false;
    bool previousInside = IsInside(run.front(), edge);
    if (previousInside)
        out.back().push_back(run.front());
    for (size_t i = 1; i < run.size(); ++i)
    {
        const s_point& previous = run[i - 1];
        const s_point& current = run[i];
        const bool currentInside = IsInside(current, edge);
        if (previousInside && currentInside)
            out.back().push_back(current);
        else if (previousInside)
        {
            out.back().push_back(Crossing(previous, current, edge));
            cutAtExit = true;
        }
        else if (currentInside)
        {
            if (!out.back().empty())
                out.emplace_back();
            out.back().push_back(Crossing(previous, current, edge));
            out.back().push_back(current);
        }
        previousInside = currentInside;
    }
    return cutAtExit;
}

PolyLineList SplitPolyLineAtRegion(const PointSequence& polyline, const s_region& region)
{
    PolyLineList runs{polyline};
    for (const s_line& edge : ClipRegionEdges(region))
    {
        PolyLineList next;
        SplitPolyLinesAtEdge(runs, edge, next);
        runs = std::move(next);
    }
    return runs;
}

bool CrossingWithEdge(const s_point& a, const s_point& b, const s_line& edge, s_point& out)
{
    // The signed distances of the two points interpolate the crossing along
    // ab; unlike intersecting two line equations this stays exact for a
    // segment that meets the edge at a very flat angle.
    const ZRReal da = s_line_evaluate(a, edge);
    const ZRReal db = s_line_evaluate(b, edge);
    if (da == db)
        return false;
    const ZRReal t = da * (da - db).Reciprocal();
    out = s_point(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
    return true;
}

bool SampleBezier(const PointSequence& control, int steps, PointSequence& out)
{
    if (steps <= 0 || control.size() < 3)
        return false;
    out.push_back(control.front());
    for (int i = 1; i <= steps; ++i)
        out.push_back(EvaluateBezier(control, static_cast<double>(i) / steps));
    return true;
}

s_point EvaluateBezier(PointSequence control, double t)
{
    const ZRReal u(1 - t);
    const ZRReal v(t);
    for (size_t level = control.size(); level >= 2; --level)
    {
        for (size_t j = 1; j < level; ++j)
            control[j - 1] = s_point(u * control[j - 1].x + v * control[j].x, u * control[j - 1].y + v * control[j].y);
    }
    return control.empty() ? s_point(0, 0) : control.front();
}

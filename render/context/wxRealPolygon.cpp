#include "render/context/wxRealPolygon.h"

void wxRealPolygon::Close()
{
    if (!IsClosed() && points.size() > 1)
        points.push_back(points.front());
}

bool wxRealPolygon::IsClosed() const
{
    return points.size() > 2 && points.back() == points.front();
}

bool wxRealPolygon::Contains(double px, double py) const
{
    if (points.size() < 2)
        return false;
    // The point is shifted by a tiny amount so that a point on a vertex or a
    // horizontal edge is counted consistently on one side.
    const double tx = px + 1e-10;
    const double ty = py + 1e-10;
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
    {
        const wxRealPoint& a = points[i];
        const wxRealPoint& b = points[j];
        if ((a.y > ty) != (b.y > ty) && tx < (b.x - a.x) * (ty - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

wxRealRect wxRealPolygon::GetBoundingBox() const
{
    if (points.size() < 2)
        return wxRealRect();
    wxRealRect box(points.front().x, points.front().y, 0.0, 0.0);
    for (const wxRealPoint& point : points)
        box.UnionPoint(point.x, point.y);
    return box;
}

void wxRealPolygon::Offset(double dx, double dy)
{
    for (wxRealPoint& point : points)
    {
        point.x += dx;
        point.y += dy;
    }
}

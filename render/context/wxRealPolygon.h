#pragma once

#include "render/context/wxRealRect.h"

#include <vector>

// A polygon of doubles: the outline of a recorded polygon shape in device
// pixels. It is closed when it has more than two points and its last point
// repeats its first.
class wxRealPolygon
{
public:
    wxRealPolygon() = default;
    virtual ~wxRealPolygon() = default;

    void AddPoint(wxRealPoint point) { points.push_back(point); }
    // Appends a copy of the first point unless the polygon is closed or has
    // fewer than two points.
    void Close();
    bool IsClosed() const;
    // Even-odd test over the edges between consecutive points.
    bool Contains(double px, double py) const;
    // The box of all points; all zero for fewer than two points.
    wxRealRect GetBoundingBox() const;

    size_t GetCount() const { return points.size(); }
    const wxRealPoint& GetPoint(size_t index) const { return points[index]; }
    void Offset(double dx, double dy);

private:
    std::vector<wxRealPoint> points;
};

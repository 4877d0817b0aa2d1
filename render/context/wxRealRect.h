#pragma once

#include <wx/gdicmn.h>

// A rectangle of doubles in page units or device pixels, for geometry that
// must not be rounded before it is drawn.
class wxRealRect
{
public:
    wxRealRect() = default;
    wxRealRect(double left, double top, double w, double h) : x(left), y(top), width(w), height(h) {}
    // The rectangle spanned by two corners, whichever way round they are given.
    wxRealRect(wxRealPoint a, wxRealPoint b);

    // Equal once every field is divided by the resolution and truncated.
    bool EqualsAtResolution(const wxRealRect& other, double resolution) const;
    // This becomes the smallest rectangle covering both.
    void Union(const wxRealRect& other);
    // The union of this and other into result.
    void Union(const wxRealRect& other, wxRealRect& result) const;
    // The left and top edges belong to the rectangle, the far ones do not.
    bool Contains(double px, double py) const;
    void UnionPoint(double px, double py);
    // The centre with each coordinate truncated to its integer part.
    wxRealPoint GetCentre() const;
    // Scales width and height by f and keeps the centre in place.
    void ScaleAboutCentre(double f);

    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

#include "render/context/wxRealRect.h"

#include <algorithm>
#include <cmath>

wxRealRect::wxRealRect(wxRealPoint a, wxRealPoint b)
    : x(std::min(a.x, b.x)), y(std::min(a.y, b.y)), width(std::abs(a.x - b.x)), height(std::abs(a.y - b.y))
{
}

bool wxRealRect::EqualsAtResolution(const wxRealRect& other, double resolution) const
{
    auto cell = [resolution](double v) { return static_cast<long long>(std::trunc(v / resolution)); };
    return cell(x) == cell(other.x) && cell(y) == cell(other.y) && cell(width) == cell(other.width) &&
           cell(height) == cell(other.height);
}

void wxRealRect::Union(const wxRealRect& other)
{
    Union(other, *this);
}

void wxRealRect::Union(const wxRealRect& other, wxRealRect& result) const
{
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    const double right = std::max(x + width, other.x + other.width);
    const double bottom = std::max(y + height, other.y + other.height);
    result = wxRealRect(left, top, right - left, bottom - top);
}

bool wxRealRect::Contains(double px, double py) const
{
    return px >= x && py >= y && py - y < height && px - x < width;
}

void wxRealRect::UnionPoint(double px, double py)
{
    if (px < x)
    {
        width += x - px;
        x = px;
    }
    else if (px > x + width)
        width = px - x;
    if (py < y)
    {
        height += y - py;
        y = py;
    }
    else if (py > y + height)
        height = py - y;
}

wxRealPoint wxRealRect::GetCentre() const
{
    return wxRealPoint(std::trunc((x + (x + width)) / 2), std::trunc((y + (y + height)) / 2));
}

void wxRealRect::ScaleAboutCentre(double f)
{
    const double newWidth = width * f;
    const double newHeight = height * f;
    x += (width - newWidth) / 2;
    y += (height - newHeight) / 2;
    width = newWidth;
    height = newHeight;
}

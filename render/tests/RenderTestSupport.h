#pragma once

#include <wx/gdicmn.h>

#include <ostream>

// Failed comparisons of rectangles and points print their fields.
inline void PrintTo(const wxRect& r, std::ostream* os)
{
    *os << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}

inline void PrintTo(const wxPoint& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

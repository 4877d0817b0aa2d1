#pragma once

#include "fileformat/DocXmlNames.h"

#include <string>

// The element and attribute names of points, segments, infinite lines,
// axes, vectors, circles, conics and arcs.
namespace DocXmlName
{
inline const std::wstring PointElement = L"point";
inline const std::wstring LineSegmentElement = L"line_segment";
inline const std::wstring LineInfiniteElement = L"line_infinite";
inline const std::wstring LineAxisElement = L"line_axis";
inline const std::wstring VectorElement = L"vector";
inline const std::wstring CircleElement = L"circle";
inline const std::wstring ConicElement = L"conic";
inline const std::wstring ArcElement = L"arc";

inline const std::wstring A = L"a";
inline const std::wstring B = L"b";
inline const std::wstring C = L"c";
inline const std::wstring Center = L"center";
inline const std::wstring Radius = L"radius";
inline const std::wstring ParabolaFocus = L"parabola_focus";
inline const std::wstring Vertex = L"vertex";
inline const std::wstring Focus0 = L"focus0";
inline const std::wstring Focus1 = L"focus1";
inline const std::wstring Perimeter0 = L"perimeter0";
inline const std::wstring Curve = L"curve";
} // namespace DocXmlName

// The conic kind of a parabola.
inline constexpr int tqConicParabolaKind = 2;

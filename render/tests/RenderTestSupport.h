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

#include "render/context/bzShapes.h"

#include <string>
#include <typeinfo>
#include <vector>

// The kinds of the shapes filed for the target, in recording order.
inline std::vector<std::string> ShapeKinds(const bzShapeSet& shapes, int target)
{
    std::vector<std::string> kinds;
    const bzShapeSet::ShapeList* list = shapes.GetTargetShapes(target);
    for (size_t i = 0; list != nullptr && i < list->GetCount(); ++i)
    {
        const bzShapeSet::Shape& shape = *list->GetShape(i);
        const std::type_info& type = typeid(shape);
        kinds.push_back(type == typeid(bzShapeSet::SolidRect)       ? "SolidRect"
                        : type == typeid(bzShapeSet::Segment)       ? "Segment"
                        : type == typeid(bzShapeSet::Circle)        ? "Circle"
                        : type == typeid(bzShapeSet::SolidCircle)   ? "SolidCircle"
                        : type == typeid(bzShapeSet::Arc)           ? "Arc"
                        : type == typeid(bzShapeSet::EllipticalArc) ? "EllipticalArc"
                        : type == typeid(bzShapeSet::Polygon)       ? "Polygon"
                        : type == typeid(bzShapeSet::PolyLine)      ? "PolyLine"
                        : type == typeid(bzShapeSet::SolidPolygon)  ? "SolidPolygon"
                                                                    : "unknown");
    }
    return kinds;
}

// The bounds of the target's shape at the index.
inline wxRect ShapeBounds(const bzShapeSet& shapes, int target, size_t index)
{
    return shapes.GetTargetShapes(target)->GetShape(index)->GetBounds();
}

// The number of points given to the target's polygon or polyline at the
// index (a polygon keeps its first point again at the end).
inline unsigned PolygonPointCount(const bzShapeSet& shapes, int target, size_t index)
{
    const auto& shape = shapes.GetTargetShapes(target)->GetShape(index);
    const unsigned count = dynamic_cast<const bzShapeSet::Polygon&>(*shape).GetPointCount();
    return typeid(*shape) == typeid(bzShapeSet::PolyLine) ? count : count - 1;
}

#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/vertex.h"

// Graph objects for the symbolic edge tests: a line whose numeric equation
// and direction are given, and the same with an exact line.

class given_line : public vertex
{
public:
    given_line(ZRReal a, ZRReal b, ZRReal c, s_vector along = s_vector(1, 0)) : line(a, b, c), along(along) {}

    int32_t kind_code() const override { return graph_kind::gline; }
    int32_t ce_type() const override { return graph_ce_type::gline; }
    s_line get_line() const override { return line; }
    s_vector get_vector() const override { return along; }

    // Points of the line run along (b, -a) from the foot of the normal
    // through the origin, one unit of parameter per unit of length for a
    // unit normal.
    s_point numeric_point_at(const ZRReal& t) const override
    {
        s_line unit = line;
        unit.normalize();
        const s_point foot = unit.point_nearest_origin();
        return s_point(foot.x + t * unit.normal.y, foot.y - t * unit.normal.x);
    }
    bool project_point(const s_point& p, s_point& foot, ZRReal& t) const override
    {
        s_line unit = line;
        unit.normalize();
        const s_point origin_foot = unit.point_nearest_origin();
        t = (p.x - origin_foot.x) * unit.normal.y - (p.y - origin_foot.y) * unit.normal.x;
        foot = numeric_point_at(t);
        return true;
    }

private:
    s_line line;
    s_vector along;
};

// A line with an exact equation that the symbolic code reads back.
class exact_given_line : public given_line, public SymBasicGeomObj
{
public:
    exact_given_line(const SymLine& exact)
        : given_line(exact.CoefficientX().Value(), exact.CoefficientY().Value(), exact.Constant().Value()),
          SymBasicGeomObj(nullptr, SymBasicGeomObj::LineType)
    {
        SetLine(exact);
    }
};

// A point at (x, y), held by the handle.
inline gpoint* MakePoint(RefCountPtr& holder, double x, double y)
{
    auto* point = new gpoint(s_point(x, y));
    holder = RefCountPtr(point);
    return point;
}

// The object, held by the handle.
template <class T> T* Held(RefCountPtr& holder, T* object)
{
    holder = RefCountPtr(object);
    return object;
}

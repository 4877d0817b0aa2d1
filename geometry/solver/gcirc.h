#pragma once

#include "geometry/solver/gbasic_geomobj.h"

#include <memory>

class edge;

// A point or a circle: a point is a circle of radius zero. Both choose their
// construction by the same rule, from their pending weight and the
// construction categories of their pending edges.
class gcirc : public gbasic_geomobj
{
public:
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;

    // Whether two distance-type constraints of the vertex fix it between
    // them: false when a far end is missing, when the far ends are
    // concentric or when they are lines known to coincide. The symbolic
    // point and circle choosers ask it too, for any vertex of the family.
    static bool independent_distance_pair(const gobject& vertex, const edge* first, const edge* second);

private:
    // The choices by pending weight; each answers whether it found a
    // construction and builds it into out when asked to.
    bool construct_with_one(std::unique_ptr<construction>& out, bool build, edge* p);
    bool construct_with_two(std::unique_ptr<construction>& out, bool build, edge* p, edge* q, edge* r);
    bool construct_with_three(std::unique_ptr<construction>& out, bool build, edge* p, edge* q, edge* r);
};

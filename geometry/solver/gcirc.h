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

    // Whether two distance-type constraints fix a point between them: false
    // when their far ends are concentric or are lines known to coincide.
    bool independent_distance_pair(const edge* first, const edge* second) const;

private:
    // The choices by pending weight; each answers whether it found a
    // construction and builds it into out when asked to.
    bool construct_with_one(std::unique_ptr<construction>& out, bool build, edge* p);
    bool construct_with_two(std::unique_ptr<construction>& out, bool build, edge* p, edge* q, edge* r);
    bool construct_with_three(std::unique_ptr<construction>& out, bool build, edge* p, edge* q, edge* r);
};

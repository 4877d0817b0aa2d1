#pragma once

#include "geometry/constructions/gcirc_construction.h"

class edge;

// A point at a given vector from another point: the second end of a
// vector-difference constraint is the first plus the vector, the first end
// the second minus it.
class construct_p_vector_difference : public gcirc_construction
{
public:
    construct_p_vector_difference(gobject* target, edge* difference);

    bool ready() const override { return is_defined_object(neighbour); }
    void evaluate() override;

    edge* difference() const;
    gobject* given_point() const { return neighbour; }
    // 1 when the target is the first end: it lies at minus the vector.
    int32_t reversed_flag() const { return reversed; }

private:
    RefCountPtr difference_edge;
    gobject* neighbour;
    int32_t reversed;
};

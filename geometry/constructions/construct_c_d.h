#pragma once

#include "geometry/constructions/gcirc_construction.h"

class edge;

// A point or circle centre at the distance one constraint asks for, at the
// point of that locus nearest where it is now.
class construct_c_d : public gcirc_construction
{
public:
    construct_c_d(gobject* target, edge* constraint);

    bool ready() const override;
    void evaluate() override;
    void reset() override;

protected:
    void bind();
    // The constraint, its side code and the object at its other end.
    edge& constraint() const;
    int32_t constraint_side() const { return side; }
    gobject* given() const { return neighbour; }

private:
    s_point new_position(ZRReal distance) const;

    int32_t side = -1;
    RefCountPtr constraint_edge;
    gobject* neighbour = nullptr;
};

// The same, with the circle's radius given by a radius constraint.
class construct_c_d_radius : public construct_c_d
{
public:
    construct_c_d_radius(gobject* target, edge* constraint, edge* radius);

    bool ready() const override;
    void evaluate() override;

private:
    RefCountPtr radius_edge;
};

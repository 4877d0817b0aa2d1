#pragma once

#include "geometry/constructions/gcirc_construction.h"

class edge;

// A point or circle centre at the centre of a concentric object; a circle
// keeps its radius.
class construct_c_concentric : public gcirc_construction
{
public:
    construct_c_concentric(gobject* target, edge* concentricity);

    bool ready() const override { return is_defined_object(neighbour); }
    void evaluate() override;
    void reset() override;

protected:
    // The object whose centre is taken.
    gobject* partner() const { return neighbour; }

private:
    RefCountPtr concentricity_edge;
    gobject* neighbour = nullptr;
};

// The same, with the radius given by a radius constraint.
class construct_c_concentric_radius : public construct_c_concentric
{
public:
    construct_c_concentric_radius(gobject* target, edge* concentricity, edge* radius);

    bool ready() const override;
    void evaluate() override;

private:
    RefCountPtr radius_edge;
};

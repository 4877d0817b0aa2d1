#pragma once

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/gcongruence3.h"

class SymGeometryFormulas;

// The isosceles congruence of the exact figure: its edges are exact ones
// without values of their own, and its images are exact congruences over
// the same formula library.
class SymGCongruence3 : public gcongruence3, public SymBasicGeomObj
{
public:
    SymGCongruence3(SymGeometryFormulas* library, gobject* first_segment, gobject* second_segment,
                    gobject* apex)
        : gcongruence3(first_segment, second_segment, apex), SymBasicGeomObj(library, PointType),
          library(library)
    {
    }

    gcongruence* make_congruence(gobject* first, gobject* second, gobject* apex) const override;
    SymGeometryFormulas* Library() const { return library; }

protected:
    // The exact twins of the numeric constructions.
    std::unique_ptr<construction> new_endpoint_construction(gobject* a, gobject* b, gobject* centre,
                                                            edge* carrier) override;
    std::unique_ptr<construction> new_midpoint_construction(gobject* a, gobject* b) override;
    edge* new_distance_edge(gobject* end_point) override;
    edge* new_incidence_edge(gobject* end_point) override;

private:
    SymGeometryFormulas* library;
};

#pragma once

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/gcongruence4.h"

class SymGeometryFormulas;

// The four-point congruence of the exact figure: its edges are exact ones
// without values of their own, and its images are exact congruences over
// the same formula library.
class SymGCongruence4 : public gcongruence4, public SymBasicGeomObj
{
public:
    SymGCongruence4(SymGeometryFormulas* library, gobject* first_segment, gobject* second_segment)
        : gcongruence4(first_segment, second_segment), SymBasicGeomObj(library, PointType), library(library)
    {
    }

    gcongruence* make_congruence(gobject* first, gobject* second, gobject* apex) const override;
    SymGeometryFormulas* Library() const { return library; }

protected:
    // The exact twins of the numeric constructions.
    std::unique_ptr<construction> new_endpoint_construction(gobject* a, gobject* b, gobject* centre,
                                                            edge* carrier) override;
    edge* new_distance_edge(gobject* end_point) override;

private:
    SymGeometryFormulas* library;
};

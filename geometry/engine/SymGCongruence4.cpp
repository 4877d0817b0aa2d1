#include "geometry/engine/SymGCongruence4.h"

#include "geometry/symconstructions/SymPointConstructions.h"
#include "geometry/symedges/SymDistance.h"

gcongruence* SymGCongruence4::make_congruence(gobject* first, gobject* second, gobject*) const
{
    return new SymGCongruence4(library, first, second);
}

edge* SymGCongruence4::new_distance_edge(gobject* end_point)
{
    return new SymDistance(end_point, this, false);
}

std::unique_ptr<construction> SymGCongruence4::new_endpoint_construction(gobject* a, gobject* b, gobject* centre,
                                                                         edge* carrier)
{
    return std::make_unique<SymConstructCongruenceEndpoint>(library, a, b, centre, carrier, this);
}

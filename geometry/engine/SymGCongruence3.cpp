#include "geometry/engine/SymGCongruence3.h"

#include "geometry/symconstructions/SymPointConstructions.h"
#include "geometry/symedges/SymDistance.h"
#include "geometry/symedges/SymIncidence.h"

gcongruence* SymGCongruence3::make_congruence(gobject* first, gobject* second, gobject* apex) const
{
    return new SymGCongruence3(library, first, second, apex);
}

edge* SymGCongruence3::new_distance_edge(gobject* end_point)
{
    return new SymDistance(end_point, this, false);
}

edge* SymGCongruence3::new_incidence_edge(gobject* end_point)
{
    return new SymIncidence(end_point, this);
}

std::unique_ptr<construction> SymGCongruence3::new_endpoint_construction(gobject* a, gobject* b, gobject* centre,
                                                                         edge* carrier)
{
    return std::make_unique<SymConstructCongruenceEndpoint>(library, a, b, centre, carrier, this);
}

std::unique_ptr<construction> SymGCongruence3::new_midpoint_construction(gobject* a, gobject* b)
{
    return std::make_unique<SymConstructCongruenceMidpoint>(library, a, b, this);
}

#include "geometry/symconstructions/SymRadiusConstructions.h"

#include "geometry/constructions/construct_c_d_d.h"
#include "geometry/solver/edge.h"

namespace
{
bool IsDefined(const RefCountPtr& handle)
{
    return handle.Get() && as_gobject(handle)->is_defined();
}
}

SymConstructCDDRadius::SymConstructCDDRadius(SymGeometryFormulas* library, gobject* target, edge* first,
                                             edge* second, edge* third, edge* radius)
    : SymConstructCDD(library, target, first, second, third), radius_edge(radius)
{
}

bool SymConstructCDDRadius::ready() const
{
    return IsDefined(radius_edge) || SymConstructCDD::ready();
}

bool SymConstructCDDRadius::trial()
{
    construct_c_d_d_radius numeric(target(), &first_edge(), &second_edge(),
                                   static_cast<edge*>(as_gobject(radius_edge)));
    numeric.reset();
    return numeric.trial();
}

SymConstructCDRadius::SymConstructCDRadius(SymGeometryFormulas* library, gobject* target, edge* constraint,
                                           edge* radius)
    : SymConstructCD(library, target, constraint), radius_edge(radius)
{
}

bool SymConstructCDRadius::ready() const
{
    return IsDefined(radius_edge) || SymConstructCD::ready();
}

SymConstructCConcentricRadius::SymConstructCConcentricRadius(SymGeometryFormulas* library, gobject* target,
                                                             edge* concentricity, edge* radius)
    : SymConstructCConcentric(library, target, concentricity), radius_edge(radius)
{
}

bool SymConstructCConcentricRadius::ready() const
{
    return IsDefined(radius_edge);
}

SymConstructCRadius::SymConstructCRadius(SymGeometryFormulas* library, gobject* target, edge* radius)
    : SymNullPointConstruction(library, target), radius_edge(radius)
{
}

bool SymConstructCRadius::ready() const
{
    return IsDefined(radius_edge);
}

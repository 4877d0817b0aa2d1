// The distances between objects of the figure that the exact constructions
// of points and circles build on: known facts first, else named values, so
// that later steps and the measures reuse them.
#include "geometry/values/ConstructionFormulas.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/values/SymMeasures.h"

namespace
{
SymBasicGeomObj* Exact(gobject* object)
{
    return SymBasicGeomObj::FromGobject(object);
}

bool IsPoint(const gobject* object)
{
    return object && object->kind_code() == graph_kind::gpoint;
}
}

SymScalar ConstructionFormulas::Distance(gobject* a, gobject* b, bool* found)
{
    // Only between points is a distance fact the distance of the centres;
    // between circles it measures the gap.
    const bool points = IsPoint(a) && IsPoint(b);
    const edge* known = points ? FindDistance(a, b) : nullptr;
    if (found)
        *found = known != nullptr;
    if (known)
        return ConstraintValue(*known);
    const SymBasicGeomObj* first = Exact(a);
    const SymBasicGeomObj* second = Exact(b);
    if (!first || !second)
        return SymScalar(0);
    const SymScalar length =
        MakeIntermediateAlt(SymVector_Subtract(second->GetPoint(), first->GetPoint()).Length(), 1);
    if (points)
        RecordDistance(a, b, length);
    return length;
}

SymScalar ConstructionFormulas::CentreLineDistance(gobject* circle, gobject* line)
{
    const SymBasicGeomObj* centre = Exact(circle);
    const SymBasicGeomObj* exactLine = Exact(line);
    if (!centre || !exactLine)
        return SymScalar(0);
    return MakeIntermediateAlt(SignedDistance(centre->GetPoint(), exactLine->GetLine()), 0);
}

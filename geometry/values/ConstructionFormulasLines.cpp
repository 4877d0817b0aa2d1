#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/values/ConstructionFormulas.h"

namespace
{
bool IsLineObject(const gobject& object)
{
    const int32_t kind = object.kind_code();
    return kind == graph_kind::gline || kind == graph_kind::gsegment;
}
} // namespace

bool ConstructionFormulas::FindLineThrough(gobject* a, gobject* b, SymLine& line) const
{
    if (!a || !b)
        return false;
    for (edge* incidence : a->live_edges())
    {
        if (incidence->kind_code() != graph_kind::gincidence || incidence->has_flag(gobject::RelaxedFlag))
            continue;
        gobject* other = incidence->OtherEnd(a);
        if (!other || !IsLineObject(*other) || !other->has_flag(gobject::SymbolicPassFlag) ||
            !other->is_joined_by(graph_kind::gincidence, b))
            continue;
        if (const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(other))
        {
            line = exact->GetLine();
            return true;
        }
    }
    return false;
}

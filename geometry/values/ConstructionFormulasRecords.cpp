// The facts that ConstructionFormulas keeps during one evaluation pass.
#include "geometry/values/ConstructionFormulas.h"

#include "geometry/solver/edge.h"

namespace
{
bool JoinsSameEnds(const edge& candidate, const edge& probe)
{
    return (candidate.first() == probe.first() && candidate.second() == probe.second())
           || (candidate.first() == probe.second() && candidate.second() == probe.first());
}
}

void ConstructionFormulas::AddRelaxedConstraint(edge* constraint)
{
    records.append(constraint);
    changed = true;
}

edge* ConstructionFormulas::FindRecorded(const edge& probe) const
{
    for (gobject* record : records.live())
    {
        if (!record->is_edge() || record->ce_type() != probe.ce_type())
            continue;
        auto* candidate = static_cast<edge*>(record);
        if (JoinsSameEnds(*candidate, probe))
            return candidate;
    }
    return nullptr;
}

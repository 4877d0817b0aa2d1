#include "geometry/engine/SymGAbstractLocus.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/symedges/SymAnimation.h"
#include "geometry/values/ConstructionFormulas.h"

bool ConstructionFormulas::FindCurveParameter(gobject* point, gobject* curve, SymScalar& t) const
{
    if (!point || !curve)
        return false;
    if (curve->kind_code() == graph_kind::locus)
        if (const auto* locus = dynamic_cast<const SymGAbstractLocus*>(curve); locus && locus->Traced() == point)
        {
            t = locus->ParameterVariable();
            return true;
        }
    if (auto* animation = dynamic_cast<SymAnimation*>(FindAnimation(point, curve)))
    {
        t = animation->Value();
        return true;
    }
    return false;
}

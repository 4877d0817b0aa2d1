#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/solver/gobject.h"
#include "geometry/symconstructions/SymConstruction.h"

#include <utility>

// A symbolic twin of a numeric construction: the numeric construction first,
// then the symbolic part, so the twin plans, resets and evaluates numerically
// exactly as its numeric class does. After each evaluation it keeps the
// relaxed constraints of its target that are now fully known.
template <class Numeric>
class SymConstructionTwin : public Numeric, public SymConstruction
{
public:
    // The library first, then the numeric construction's own arguments.
    template <class... Arguments>
    explicit SymConstructionTwin(SymGeometryFormulas* library, Arguments&&... arguments)
        : Numeric(std::forward<Arguments>(arguments)...), SymConstruction(library)
    {
    }

    void post_evaluate() override { RecordRelaxedConstraints(RefCountPtr(this->target())); }
};

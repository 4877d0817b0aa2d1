#pragma once

#include "algebra/scalar/SymScalar.h"
#include "geometry/values/SymVector.h"
#include "numeric/s_vector.h"

// The mechanics solver's record of a scalar m, an angle t (both exact, with
// their cached numbers) and a flag, and the two scalar operations read from
// it, exactly and numerically.
struct MechanicsScaling
{
    // With the flag v / m, else v.
    SymScalar ScaledValue(const SymScalar& v) const;
    ZRReal ScaledValue(const ZRReal& v) const;
    // (0, k sin t) with k = -v when the flag is set, else (-v) m; the exact
    // zero vector when t is the exact 0.
    SymVector SineComponent(const SymScalar& v) const;
    s_vector SineComponent(const ZRReal& v) const;

    SymScalar m;
    SymScalar t;
    bool flag = false;
};

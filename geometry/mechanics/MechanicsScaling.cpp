#include "geometry/mechanics/MechanicsScaling.h"

#include "algebra/scalar/SymScalar.h"

#include <cmath>

SymScalar MechanicsScaling::ScaledValue(const SymScalar& v) const
{
    return flag ? SymScalarDivide(v, m) : v;
}

ZRReal MechanicsScaling::ScaledValue(const ZRReal& v) const
{
    return flag ? v * m.Value().Reciprocal() : v;
}

SymVector MechanicsScaling::SineComponent(const SymScalar& v) const
{
    if (t.IsZero())
        return SymVector();
    const SymScalar k = flag ? -v : (-v) * m;
    return SymVector(SymScalar(0), k * sin(t));
}

s_vector MechanicsScaling::SineComponent(const ZRReal& v) const
{
    const ZRReal k = flag ? v.Negated() : v.Negated() * m.Value();
    return s_vector(ZRReal(0), k * sin(t.Value()));
}

#include "geometry/engine/SymGProportionalpoint.h"

#include "geometry/engine/gobjectVisitor.h"
#include "geometry/symconstructions/SymPointConstructions.h"

SymGProportionalpoint::SymGProportionalpoint(SymGeometryFormulas* context, gobject* first, gobject* second,
                                             gobject* dividing, const SymScalar& k)
    : gproportionalpoint(first, second, dividing, k.Value()), SymGeomObj(context), k(k)
{
}

void SymGProportionalpoint::accept(gobjectVisitor& visitor)
{
    visitor.visit_proportional_point(*this);
}

void SymGProportionalpoint::SetNumericValue(ZRReal value)
{
    k.SetValue(value);
    set_ratio(value);
}

ZRReal SymGProportionalpoint::NumericValue() const
{
    const s_point p = member(0)->get_point();
    const s_point q = member(1)->get_point();
    const s_point x = member(2)->get_point();
    const s_vector pq = s_vector_sub(q, p);
    const ZRReal d1 = s_vector_dot(s_vector_sub(x, p), pq);
    const ZRReal d2 = s_vector_dot(s_vector_sub(q, x), pq);
    const ZRReal sum = d1 + d2;
    if (fabs(sum) < ZRReal(1e-8))
        return ZRReal(0);
    return d1 * sum.Reciprocal();
}

// The members are P, Q and X; the peeled one is computed from the others.
std::unique_ptr<construction> SymGProportionalpoint::construction_for(int32_t peeled)
{
    switch (peeled)
    {
    case 2:
        return std::make_unique<SymConstructProportionalpoint>(Context(), member(0), member(1), member(2), this, 2);
    case 1:
        return std::make_unique<SymConstructProportionalpoint>(Context(), member(2), member(0), member(1), this, 1);
    default:
        return std::make_unique<SymConstructProportionalpoint>(Context(), member(2), member(1), member(0), this, 0);
    }
}

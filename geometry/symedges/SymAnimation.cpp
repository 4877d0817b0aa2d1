#include "geometry/symedges/SymAnimation.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/gobjectVisitor.h"
#include "geometry/solver/graph_kind.h"

namespace
{
std::wstring constant_text(const SymScalar& bound, int precision)
{
    return HoldsConstant(bound) ? bound.Value().AsString(precision) : std::wstring();
}
} // namespace

SymAnimation::SymAnimation(gobject* point, gobject* curve, const SymScalar& value)
    : QuantitativeSymEdgeHooks<ganimation>(point, curve, ZRReal(0), ZRReal(0), ZRReal(1)), stored(value),
      low(0), high(1)
{
}

void SymAnimation::accept(gobjectVisitor& visitor)
{
    visitor.visit_animation(*this);
}

void SymAnimation::SetNumericValue(ZRReal number)
{
    stored.SetValue(number);
    set_parameter(number);
}

ZRReal SymAnimation::NumericValue() const
{
    ZRReal r = stored.Value();
    const s_point position = first()->get_point();
    const s_vector offset = s_vector_sub(second()->numeric_point_at(r), position);
    if (offset.length() < ZRReal(1e-8))
        return r;
    s_point foot(0, 0);
    second()->project_point(position, foot, r);
    if (second()->kind_code() != graph_kind::gline)
        return r;
    // A line's parameter runs along its exact equation's normal, which need
    // not be a unit vector.
    if (const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(second()))
    {
        const SymLine line = exact->GetLine();
        const s_vector normal(line.CoefficientX().Value(), line.CoefficientY().Value());
        r = r * normal.length().Reciprocal();
    }
    return r;
}

std::wstring SymAnimation::lower_bound_text(int precision) const
{
    return constant_text(low, precision);
}

std::wstring SymAnimation::upper_bound_text(int precision) const
{
    return constant_text(high, precision);
}

void SymAnimation::set_bounds(const SymScalar& lower, const SymScalar& upper)
{
    low = lower;
    high = upper;
}

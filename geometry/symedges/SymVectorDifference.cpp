#include "geometry/symedges/SymVectorDifference.h"

#include "geometry/engine/gobjectVisitor.h"
#include "geometry/symedges/VectorComponents.h"

SymVectorDifference::SymVectorDifference(gobject* first, gobject* second, const SymVector& value)
    : VectorSymEdgeHooks<gvector_difference>(2, first, second, value.ToNumericVector().x,
                                             value.ToNumericVector().y),
      stored(value)
{
}

void SymVectorDifference::accept(gobjectVisitor& visitor)
{
    visitor.visit_vector_difference(*this);
}

bool SymVectorDifference::has_constant_component() const
{
    return VectorHoldsConstant(stored, true);
}

SymScalar SymVectorDifference::Component(int32_t index) const
{
    return VectorComponent(stored, index);
}

void SymVectorDifference::SetComponent(int32_t index, SymScalar component)
{
    SetVectorComponent(stored, index, component);
}

ZRReal SymVectorDifference::NumericComponent(int32_t index) const
{
    const s_vector offset = s_vector_sub(second()->get_point(), first()->get_point());
    return index == 1 ? offset.y : offset.x;
}

void SymVectorDifference::SetNumericValues(const std::vector<ZRReal>& values)
{
    set_target(s_vector(values[0], values[1]));
    CacheVectorNumbers(stored, values[0], values[1]);
}

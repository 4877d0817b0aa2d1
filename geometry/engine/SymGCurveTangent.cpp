#include "geometry/engine/SymGCurveTangent.h"

#include "geometry/engine/gobjectVisitor.h"
#include "geometry/symconstructions/SymConstructCurveTangent.h"

void SymGCurveTangent::accept(gobjectVisitor& visitor)
{
    visitor.visit_curve_tangent(*this);
}

std::unique_ptr<construction> SymGCurveTangent::construction_for(int32_t)
{
    return std::make_unique<SymConstructCurveTangent>(Context(), member(0), member(1), member(2));
}

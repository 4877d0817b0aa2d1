#include "geometry/mechanics/ConstraintValues.h"

#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/symedges/QuantitativeSymEdge.h"
#include "geometry/symedges/VectorSymEdge.h"

bool ConstraintValues::IsScalarKind(int32_t kind)
{
    return kind == graph_kind::gdistance || kind == graph_kind::gangle || kind == graph_kind::gdirection ||
           kind == graph_kind::gradius || kind == graph_kind::ganimation;
}

bool ConstraintValues::IsVectorKind(int32_t kind)
{
    return kind == graph_kind::gvector_difference || kind == graph_kind::gcoordinates;
}

QuantitativeSymEdge* ConstraintValues::Scalar(gobject* constraint)
{
    if (!constraint || !IsScalarKind(constraint->kind_code()))
        return nullptr;
    return dynamic_cast<QuantitativeSymEdge*>(constraint);
}

VectorSymEdge* ConstraintValues::Vector(gobject* constraint)
{
    if (!constraint || !IsVectorKind(constraint->kind_code()))
        return nullptr;
    VectorSymEdge* vector = dynamic_cast<VectorSymEdge*>(constraint);
    return vector && vector->ComponentCount() >= 2 ? vector : nullptr;
}

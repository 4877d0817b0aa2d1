#include "geometry/engine/SymGCentralTransform.h"

#include "geometry/symconstructions/SymTransformConstructions.h"

void SymGCentralTransform::SetNumericValue(ZRReal value)
{
    exact_parameter.SetValue(value);
    Numeric().set_parameter(value);
}

bool SymGCentralTransform::CentredAtOrigin() const
{
    return exact_centre.X().IsZero() && exact_centre.Y().IsZero();
}

void SymGCentralTransform::TakeExactParameter(const SymTransform& map)
{
    SetExactMap(map);
    Numeric().set_parameter(exact_parameter.Value());
    Numeric().compute_transform();
}

std::unique_ptr<construction> MakeExactCentreConstruction(SymGeometryFormulas* library, gobject* point,
                                                          gobject* transformation)
{
    return std::make_unique<SymConstructCentralTransformP>(library, point, transformation);
}

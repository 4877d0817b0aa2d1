#include "geometry/engine/SymGTranslation.h"

#include "geometry/symconstructions/SymTransformConstructions.h"

SymGTranslation::SymGTranslation(SymGeometryFormulas* library, const SymVector& vector)
    : gtranslation(vector.ToNumericVector()), SymGTransform(library), vector(vector)
{
    compute_transform();
}

void SymGTranslation::compute_transform()
{
    gtranslation::compute_transform();
    SetExactMap(MakeTranslation(vector));
}

void SymGTranslation::SetVector(const SymVector& value)
{
    vector = value;
    SetExactMap(MakeTranslation(vector));
}

std::unique_ptr<construction> SymGTranslation::make_vector_construction(gobject* by)
{
    return std::make_unique<SymConstructTranslationV>(Context(), by, this);
}

#include "geometry/engine/SymGDilatation.h"

SymGDilatation::SymGDilatation(SymGeometryFormulas* library, const SymPoint& centre, const SymScalar& factor)
    : SymGCentralTransformOf<gdilatation>(library, centre, factor)
{
    update_exact_transform();
}

void SymGDilatation::update_exact_transform()
{
    TakeExactParameter(MakeDilation(ExactValue(), Centre()));
}

ZRReal SymGDilatation::NumericValue() const
{
    const ZRReal factor = gdilatation::parameter();
    return fabs(factor) < ZRReal(1e-8) ? ExactValue().Value() : factor;
}

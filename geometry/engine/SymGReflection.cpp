#include "geometry/engine/SymGReflection.h"

#include "geometry/values/SymGeometryFormulas.h"

SymGReflection::SymGReflection(SymGeometryFormulas* library, const SymLine& mirror)
    : greflection(s_line(mirror.CoefficientX().Value(), mirror.CoefficientY().Value(), mirror.Constant().Value())),
      SymGTransform(library), mirror(mirror)
{
    update_exact_transform();
}

void SymGReflection::update_exact_transform()
{
    SetExactMap(MakeReflection(mirror, Context() ? Context()->Formulas() : nullptr));
}

#include "geometry/engine/SymGReflection.h"

#include "geometry/symconstructions/SymTransformConstructions.h"
#include "geometry/values/SymGeometryFormulas.h"

SymGReflection::SymGReflection(SymGeometryFormulas* library, const SymLine& axis)
    : greflection(s_line(axis.CoefficientX().Value(), axis.CoefficientY().Value(), axis.Constant().Value())),
      SymGTransform(library), axis(axis)
{
    update_exact_transform();
}

void SymGReflection::update_exact_transform()
{
    SetExactMap(MakeReflection(axis, Context() ? Context()->Formulas() : nullptr));
}

std::unique_ptr<construction> SymGReflection::make_axis_construction(gobject* line)
{
    return std::make_unique<SymConstructReflectionL>(Context(), line, this);
}

std::unique_ptr<construction> SymGReflection::make_point_pair_construction(gobject* source, gobject* image)
{
    return std::make_unique<SymConstructReflectionPP>(Context(), source, image, this);
}

// The conic that an image relation implies, read by the focus constructions
// of central conics.
#include "geometry/engine/SymGBasicEllipse.h"
#include "geometry/engine/SymGTransform.h"
#include "geometry/solver/gimage.h"
#include "geometry/symconstructions/SymConstruction.h"
#include "geometry/values/SymEllipse.h"
#include "geometry/values/SymTransform.h"

bool SymConstruction::TransformedConic(const edge* relation, SymEllipse& out)
{
    const auto* image = dynamic_cast<const gimage*>(relation);
    if (!image || !image->partner())
        return false;
    gobject* transformation = image->first();
    gobject* other = image->partner()->OtherEnd(transformation);
    const SymGBasicEllipse* known = SymGBasicEllipse::FromGobject(other);
    const SymGTransform* map = SymGTransform::FromGobject(transformation);
    if (!known || !map || !other->has_flag(gobject::SymbolicPassFlag) || known->Value().IsGeometric())
        return false;
    SymEllipse conic = known->Value();
    conic.ApplyTransform(image->is_source() ? map->ExactMap().Inverse() : map->ExactMap());
    out = conic;
    return true;
}

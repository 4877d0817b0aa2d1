#include "geometry/engine/SymGTransform.h"

#include "geometry/solver/gtransform.h"

SymGTransform* SymGTransform::FromGobject(gobject* object)
{
    return is_transformation(object) ? dynamic_cast<SymGTransform*>(object) : nullptr;
}

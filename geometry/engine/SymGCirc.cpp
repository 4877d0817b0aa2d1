#include "geometry/engine/SymGCirc.h"

#include "geometry/engine/SymConstructionChooser.h"
#include "geometry/engine/SymConstructionFactory.h"

void SymGCirc::Transform(const SymTransform& map)
{
    ApplyTransform(map);
}

bool SymGCirc::TryConstructPointOrCircle(gobject& v, std::unique_ptr<construction>& out, bool build) const
{
    return TryConstructChoice(ChoosePointOrCircleConstruction(v, SymbolicType()), Context(), &v, out, build);
}

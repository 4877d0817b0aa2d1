#include "document/operations/tqFreshValues.h"

#include "algebra/names/ZRName.h"
#include "document/core/tqDoc.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/values/SymPoint.h"
#include "geometry/values/SymVector.h"

#include <vector>

namespace
{
// The two variables of the first free subscripted pair of the kind; false
// when the engine gives no pair.
bool FreshPair(tqDoc& document, int32_t kind, SymScalar& x, SymScalar& y)
{
    std::vector<ZRName> names;
    if (!document.GetEngine()->NextNameArray(kind, names) || names.size() < 2)
        return false;
    x = SymScalar(names[0], ZRReal(0));
    y = SymScalar(names[1], ZRReal(0));
    return true;
}
} // namespace

SymScalar FreshValues::UnitVariable(EngineFacade& facade, int32_t kind)
{
    ZRName name;
    facade.NextName(name, kind, false);
    return SymScalar(name, ZRReal(1));
}

SymScalar FreshValues::Variable(tqDoc& document, int32_t kind)
{
    ZRName name;
    document.GetEngine()->NextName(name, kind, true);
    return SymScalar(name, ZRReal(0));
}

SymExpression FreshValues::Point(tqDoc& document)
{
    SymScalar x;
    SymScalar y;
    if (!FreshPair(document, CoordinateNames, x, y))
        return SymExpression();
    return SymExpression(SymPoint(x, y));
}

SymExpression FreshValues::Vector(tqDoc& document)
{
    SymScalar x;
    SymScalar y;
    if (!FreshPair(document, VectorNames, x, y))
        return SymExpression();
    return SymExpression(SymVector(x, y));
}

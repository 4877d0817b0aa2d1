#include "geometry/symconstructions/SymConicValues.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGBasicEllipse.h"

SymPoint ExactPointOf(gobject* object)
{
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(object);
    return exact ? exact->GetPoint() : SymPoint();
}

SymLine ExactLineOf(gobject* object)
{
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(object);
    return exact ? exact->GetLine() : SymLine();
}

SymGBasicEllipse* ExactConicOf(gobject* object)
{
    return SymGBasicEllipse::FromGobject(object);
}

bool StoreExactConic(gobject* conic, const SymEllipse& value)
{
    SymGBasicEllipse* exact = ExactConicOf(conic);
    if (!exact)
        return false;
    exact->SetValue(value);
    return true;
}

bool StoreExactCentre(gobject* object, const SymVector& centre)
{
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(object);
    if (!exact)
        return false;
    exact->SetCenter(centre);
    return true;
}

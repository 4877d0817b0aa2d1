#include "geometry/symedges/AddedVariableNotifier.h"

#include "geometry/values/SymVector.h"

void AddedVariableNotifier::NotifyDirection(gobject* a, gobject* b, const SymScalar& value)
{
    if (IsRelevant(value))
        AddDirection(a, b, value);
}

void AddedVariableNotifier::NotifyCoordinates(gobject* point, const SymVector& vector)
{
    if (IsRelevant(vector.X()) || IsRelevant(vector.Y()))
        AddCoordinates(point, vector);
}

#include "geometry/mechanics/ForceObject.h"

ForceObject::ForceObject(gobject* attached) : attached(attached) {}

SymScalar ForceObject::mass_matrix_entry(const MechanicsContext&, const SymScalar&, const SymScalar&)
{
    return SymScalar(0);
}

bool ForceObject::propagate_delete_mark()
{
    return TakeDeleteMarkFrom(attached_object(), nullptr);
}

#include "geometry/solver/ConstraintManagerList.h"

#include "geometry/mechanics/MechanicsObject.h"

void ConstraintManagerList::add(MechanicsObject* manager)
{
    append(manager);
}

std::vector<MechanicsObject*> ConstraintManagerList::managers() const
{
    std::vector<MechanicsObject*> found;
    for (gobject* object : live())
        found.push_back(static_cast<MechanicsObject*>(object));
    return found;
}

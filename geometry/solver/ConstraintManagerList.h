#pragma once

#include "geometry/solver/gob_list.h"

#include <vector>

class MechanicsObject;

// The constraint managers of an engine, asked in list order.
class ConstraintManagerList : public gob_list
{
public:
    void add(MechanicsObject* manager);
    std::vector<MechanicsObject*> managers() const;
};

#include "geometry/constructions/null_construction.h"

#include "geometry/solver/gobject.h"

null_construction::null_construction(gobject* target) : target_object(target) {}

void null_construction::after_plan()
{
    target()->set_dof(2);
}

void null_construction::reset()
{
    target()->set_status(gobject::EvaluatedStatus);
    target()->set_flag(gobject::DefinedFlag);
}

gobject* null_construction::target() const
{
    return as_gobject(target_object);
}

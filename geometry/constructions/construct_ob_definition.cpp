#include "geometry/constructions/construct_ob_definition.h"

#include "geometry/solver/edge.h"

construct_ob_definition::construct_ob_definition(edge* definition, gobject* target)
    : gcirc_construction(target, 0), definition_edge(definition)
{
}

void construct_ob_definition::evaluate()
{
    const geometry_snapshot* given = as_gobject(definition_edge)->defined_geometry();
    if (!given)
    {
        carry_pending();
        return;
    }
    // The target is defined again once it holds the given geometry: a
    // target that an earlier pass left undefined must not stay so.
    record_defined();
    geometry().take_snapshot(*given);
    target()->set_flag(gobject::DefinedFlag);
    target()->set_status(gobject::EvaluatedStatus);
}

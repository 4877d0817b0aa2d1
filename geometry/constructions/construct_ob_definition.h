#pragma once

#include "geometry/constructions/gcirc_construction.h"

class edge;

// Gives its target the geometry that a definition edge holds.
class construct_ob_definition : public gcirc_construction
{
public:
    construct_ob_definition(edge* definition, gobject* target);

    // Writes nothing into the target's degrees-of-freedom field.
    void after_plan() override {}
    void evaluate() override;

private:
    RefCountPtr definition_edge;
};

#include "geometry/symconstructions/SymConstructFunctionEquation.h"

#include "geometry/solver/edge.h"

SymConstructFunctionEquation::SymConstructFunctionEquation(SymGeometryFormulas* library, gobject* function,
                                                           edge* equation)
    : SymConstruction(library), equation_edge(equation), function_object(function)
{
}

void SymConstructFunctionEquation::carry_pending()
{
    gobject* function = target();
    function->clear_flag(gobject::DefinedFlag);
    function->clear_status(gobject::EvaluatedStatus);
    was_defined = defined;
    defined = false;
}

void SymConstructFunctionEquation::post_evaluate()
{
    RecordRelaxedConstraints(RefCountPtr(target()));
}

void SymConstructFunctionEquation::after_plan()
{
    target()->set_dof(0);
}

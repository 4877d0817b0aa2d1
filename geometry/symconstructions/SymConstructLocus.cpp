#include "geometry/symconstructions/SymConstructLocus.h"

#include "geometry/engine/SymGAbstractLocus.h"
#include "geometry/solver/edge.h"

SymConstructLocus::SymConstructLocus(SymGeometryFormulas* library, SymGAbstractLocus* locus, edge* dependency)
    : SymConstruction(library), dependency_edge(dependency), locus_object(locus)
{
}

gobject* SymConstructLocus::target() const
{
    return as_gobject(locus_object);
}

void SymConstructLocus::reset()
{
    traced = static_cast<edge*>(dependency_edge.Get())->OtherEnd(target());
    flagged = false;
}

bool SymConstructLocus::ready() const
{
    return traced && traced->has_flag(gobject::DefinedFlag);
}

void SymConstructLocus::carry_pending()
{
    target()->clear_flag(gobject::DefinedFlag);
    target()->clear_status(gobject::EvaluatedStatus);
    construction::carry_pending();
}

void SymConstructLocus::evaluate()
{
    static_cast<SymGAbstractLocus*>(target())->DeriveCurve();
    target()->set_status(gobject::EvaluatedStatus);
    target()->set_flag(gobject::DefinedFlag | gobject::SymbolicPassFlag);
    record_defined();
}

void SymConstructLocus::post_evaluate()
{
    RecordRelaxedConstraints(locus_object);
}

void SymConstructLocus::after_plan()
{
    target()->clear_flag(gobject::DofMask);
}

#include "geometry/symconstructions/SymRadiusConstructions.h"

#include "geometry/constructions/construct_c_d_d.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/symedges/QuantitativeSymEdge.h"

namespace
{
bool IsDefined(const RefCountPtr& handle)
{
    return handle.Get() && as_gobject(handle)->is_defined();
}

// The exact value of the radius constraint; its numeric value as a
// constant when it has none.
SymScalar ExactRadius(const RefCountPtr& handle)
{
    gobject* radius = as_gobject(handle);
    if (const auto* exact = dynamic_cast<const QuantitativeSymEdge*>(radius))
        return exact->ExactValue();
    return SymScalar(static_cast<edge*>(radius)->value());
}

// Stores the given radius in the construction's target, exact and
// numeric; a radius without a finite value carries the pending state and
// answers false.
bool TakeGivenRadius(construction& step, const RefCountPtr& handle)
{
    const SymScalar radius = ExactRadius(handle);
    gobject* circle = step.target();
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(circle);
    if (!radius.Value().IsFinite() || !exact)
    {
        step.carry_pending();
        return false;
    }
    exact->SetRadius(radius);
    static_cast<gbasic_geomobj*>(circle)->set_radius(radius.Value());
    return true;
}

// The radius constructions: the given radius, then the base evaluation
// for a circle whose radius is given.
template <class Evaluation>
void EvaluateWithGivenRadius(construction& step, const RefCountPtr& handle, Evaluation&& evaluation)
{
    if (!TakeGivenRadius(step, handle))
        return;
    SymConstruction::WithGivenRadius(step.target(), evaluation);
    step.target()->set_flag(gobject::SymbolicPassFlag);
}
}

SymConstructCDDRadius::SymConstructCDDRadius(SymGeometryFormulas* library, gobject* target, edge* first,
                                             edge* second, edge* third, edge* radius)
    : SymConstructCDD(library, target, first, second, third), radius_edge(radius)
{
}

bool SymConstructCDDRadius::ready() const
{
    return IsDefined(radius_edge) || SymConstructCDD::ready();
}

bool SymConstructCDDRadius::trial()
{
    construct_c_d_d_radius numeric(target(), &first_edge(), &second_edge(),
                                   static_cast<edge*>(as_gobject(radius_edge)));
    numeric.reset();
    return numeric.trial();
}

SymConstructCDRadius::SymConstructCDRadius(SymGeometryFormulas* library, gobject* target, edge* constraint,
                                           edge* radius)
    : SymConstructCD(library, target, constraint), radius_edge(radius)
{
}

bool SymConstructCDRadius::ready() const
{
    return IsDefined(radius_edge) || SymConstructCD::ready();
}

SymConstructCConcentricRadius::SymConstructCConcentricRadius(SymGeometryFormulas* library, gobject* target,
                                                             edge* concentricity, edge* radius)
    : SymConstructCConcentric(library, target, concentricity), radius_edge(radius)
{
}

bool SymConstructCConcentricRadius::ready() const
{
    return IsDefined(radius_edge);
}

SymConstructCRadius::SymConstructCRadius(SymGeometryFormulas* library, gobject* target, edge* radius)
    : SymNullPointConstruction(library, target), radius_edge(radius)
{
}

bool SymConstructCRadius::ready() const
{
    return IsDefined(radius_edge);
}

void SymConstructCDDRadius::evaluate()
{
    EvaluateWithGivenRadius(*this, radius_edge, [this] { SymConstructCDD::evaluate(); });
}

void SymConstructCDRadius::evaluate()
{
    EvaluateWithGivenRadius(*this, radius_edge, [this] { SymConstructCD::evaluate(); });
}

void SymConstructCConcentricRadius::evaluate()
{
    EvaluateWithGivenRadius(*this, radius_edge, [this] { SymConstructCConcentric::evaluate(); });
}

void SymConstructCRadius::evaluate()
{
    SymNullPointConstruction::evaluate();
    if (TakeGivenRadius(*this, radius_edge))
        target()->set_flag(gobject::SymbolicPassFlag);
}

void SymConstructCRadius::carry_pending()
{
    target()->clear_flag(gobject::DefinedFlag);
    target()->clear_status(gobject::EvaluatedStatus);
    SymNullPointConstruction::carry_pending();
}

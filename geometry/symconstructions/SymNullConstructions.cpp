#include "geometry/symconstructions/SymNullConstructions.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGTranslation.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/values/ConstructionFormulas.h"

void SymNullPointConstruction::evaluate()
{
    null_construction::evaluate();
    gobject* object = target();
    ConstructionFormulas* formulas = GetFormulas();
    if (!formulas || !SymBasicGeomObj::FromGobject(object))
        return;
    if (object->kind_code() == graph_kind::gpoint)
    {
        formulas->FreePointValue(object);
        object->set_flag(gobject::SymbolicPassFlag);
        return;
    }
    // A free circle: its centre at new coordinates, and a new radius unless
    // the radius is given. Its exact value does not count as set in this
    // pass: a radius construction that runs this first sets it afterwards.
    const SymPoint centre = formulas->NewPointVariables(object->get_point());
    formulas->Notifier().NotifyCoordinates(object, centre);
    StoreCentre(object, centre);
}

bool SymNullPointConstruction::keeps_to_its_givens() const
{
    return target()->kind_code() == graph_kind::gpoint;
}

void SymNullLineConstruction::evaluate()
{
    null_construction::evaluate();
    gobject* line = target();
    ConstructionFormulas* formulas = GetFormulas();
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(line);
    // Segments and vectors follow their end points; only a line is free.
    if (!formulas || !exact || line->kind_code() != graph_kind::gline)
        return;
    const SymLine value = formulas->FreeLineValue(line->get_line());
    exact->SetLine(value);
    line->set_flag(gobject::SymbolicPassFlag);
    formulas->Notifier().AddLineEquation(line, value.Equation(false));
}

void SymNullTranslationConstruction::evaluate()
{
    null_construction::evaluate();
    auto* translation = dynamic_cast<SymGTranslation*>(target());
    ConstructionFormulas* formulas = GetFormulas();
    if (!formulas || !translation)
        return;
    translation->SetVector(formulas->NewVectorVariables(translation->get_vector()));
}

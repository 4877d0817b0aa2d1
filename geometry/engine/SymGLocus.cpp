#include "geometry/engine/SymGLocus.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/gobjectVisitor.h"
#include "geometry/solver/constraint_engine.h"

void SymGLocus::accept(gobjectVisitor& visitor)
{
    visitor.visit_locus(*this);
}

void SymGLocus::DeriveCurve()
{
    if (const SymBasicGeomObj* point = SymBasicGeomObj::FromGobject(Traced()))
        TakeCurvePoint(point->GetPoint());
}

gobject* SymGLocus::make_image(constraint_engine& engine, gobject* transformation, image_listener* listener)
{
    if (gobject* found = engine.find_image(transformation, this))
        return found;
    return RegisterImage(engine, transformation, engine.make_image(transformation, Traced(), listener, true),
                         listener, true);
}

SymGAbstractLocus* SymGLocus::NewAbout(gobject* image) const
{
    return new SymGLocus(Context(), image, ParameterVariable(), LowerEnd(), UpperEnd());
}

#include "geometry/engine/SymGEnvelope.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/gobjectVisitor.h"
#include "geometry/values/SymGeometryFormulas.h"

void SymGEnvelope::accept(gobjectVisitor& visitor)
{
    visitor.visit_envelope(*this);
}

void SymGEnvelope::DeriveCurve()
{
    const SymBasicGeomObj* line = SymBasicGeomObj::FromGobject(Traced());
    if (!line)
        return;
    const SymLine l = line->GetLine();
    const SymLine derivative = SymLine::ConstructFromCoefficients(
        DerivativeOf(l.CoefficientX()), DerivativeOf(l.CoefficientY()), DerivativeOf(l.Constant()), false);
    const SymGeometryFormulas* library = Context();
    TakeCurvePoint(library ? library->IntersectLines(l, derivative)
                           : SymGeometryFormulas::IntersectLinesUnnamed(l, derivative));
}

gobject* SymGEnvelope::make_image(constraint_engine& engine, gobject* transformation, image_listener* listener)
{
    return RegisterImage(engine, transformation, Traced()->make_image(engine, transformation, listener), listener,
                         false);
}

SymGAbstractLocus* SymGEnvelope::NewAbout(gobject* image) const
{
    return new SymGEnvelope(Context(), image, ParameterVariable(), LowerEnd(), UpperEnd());
}

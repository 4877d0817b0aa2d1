#include "geometry/engine/SymGCircleEnvelope.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

SymGCircleEnvelope::SymGCircleEnvelope(SymGeometryFormulas* context, gobject* circle, int32_t side_sign,
                                       const SymScalar& t, ZRReal lower, ZRReal upper)
    : SymGAbstractLocus(context, circle, t, lower, upper), side_sign(side_sign)
{
}

void SymGCircleEnvelope::DeriveCurve()
{
    const SymBasicGeomObj* circle = SymBasicGeomObj::FromGobject(Traced());
    if (!circle)
        return;
    const SymCircle c = circle->GetCircle();
    const SymPoint m = c.Center();
    const SymScalar r = c.Radius();
    // The equation x^2 + y^2 + 2*c4*x + 2*c5*y + c6 = 0 and its derivative
    // line (2*c4')*x + (2*c5')*y + c6' = 0.
    const SymScalar c4 = -m.X();
    const SymScalar c5 = -m.Y();
    const SymScalar c6 = m.X() * m.X() + m.Y() * m.Y() - r * r;
    const SymVector n(SymScalar(2) * DerivativeOf(c4), SymScalar(2) * DerivativeOf(c5));
    const SymScalar k = DerivativeOf(c6);
    const SymScalar length = n.Length();
    ConstructionFormulas* formulas = Context() ? Context()->Formulas() : nullptr;
    const auto named = [formulas](const SymScalar& value) {
        return formulas ? formulas->MakeIntermediateAlt(value, 1) : value;
    };
    // A fixed radius puts the line through the centre: no offset to name.
    const bool through_centre = DerivativeOf(r).IsZero();
    SymVector foot = m;
    SymScalar h = SymScalarDivide(r, length);
    if (!through_centre)
    {
        const SymScalar s = named(SymScalarDivide(Dot(n, m) + k, length));
        foot = SymVector_Subtract(m, n * SymScalarDivide(s, length));
        h = named(SymScalarDivide(sqrt(r * r - s * s), length));
    }
    if (side_sign < 0)
        h = -h;
    const SymVector along(-n.Y(), n.X());
    const SymVector e = foot + along * h;
    TakeCurvePoint(SymPoint(e.X(), e.Y()));
}

gobject* SymGCircleEnvelope::make_image(constraint_engine& engine, gobject* transformation,
                                        image_listener* listener)
{
    return RegisterImage(engine, transformation, Traced()->make_image(engine, transformation, listener), listener,
                         false);
}

SymGAbstractLocus* SymGCircleEnvelope::NewAbout(gobject* image) const
{
    return new SymGCircleEnvelope(Context(), image, side_sign, ParameterVariable(), LowerEnd(), UpperEnd());
}

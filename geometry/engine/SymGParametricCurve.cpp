#include "geometry/engine/SymGParametricCurve.h"

#include "algebra/calculus/Implicitization.h"
#include "geometry/engine/SymGTransform.h"
#include "geometry/engine/gobjectVisitor.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/values/SymTransform.h"

bool ExactMapOf(gobject* transformation, SymTransform& map)
{
    const auto* exact = dynamic_cast<const SymGTransform*>(transformation);
    if (!exact)
        return false;
    map = exact->ExactMap();
    return true;
}

SymGParametricCurve::SymGParametricCurve(SymGeometryFormulas* context, const SymScalar& x, const SymScalar& y,
                                         const SymScalar& t, ZRReal lower, ZRReal upper)
    : SymGAbstractParametricCurve(context, lower, upper), value(x, y, t)
{
}

SymGParametricCurve::SymGParametricCurve(SymGeometryFormulas* context, const SymScalar& t, ZRReal lower,
                                         ZRReal upper)
    : SymGAbstractParametricCurve(context, lower, upper), value(SymScalar(0), SymScalar(0), t)
{
}

void SymGParametricCurve::accept(gobjectVisitor& visitor)
{
    visitor.visit_parametric_curve(*this);
}

s_line SymGParametricCurve::numeric_tangent_at(const s_point&, const ZRReal& t) const
{
    return SecantAt(t, (UpperEnd() - LowerEnd()) * ZRReal(0.001));
}

SymPoint SymGParametricCurve::PointAt(const SymScalar& t0) const
{
    return value.PointAtParameter(t0);
}

SymLine SymGParametricCurve::TangentAtParameter(const SymScalar& t0) const
{
    return value.TangentAtParameter(t0);
}

bool SymGParametricCurve::GetImplicitEquation(SymScalar& equation, bool keep_symbolic) const
{
    SymScalar x;
    SymScalar y;
    ExpressionsForEquations(x, y, keep_symbolic);
    equation = SymScalar(new ImplicitizeRValue(x, y, ParameterVariable()));
    return true;
}

SymGParametricCurve* SymGParametricCurve::NewImage(gobject* transformation) const
{
    SymTransform map;
    if (!ExactMapOf(transformation, map))
        return nullptr;
    const SymParametricCurve image = value.Transformed(map);
    return new SymGParametricCurve(Context(), image.X(), image.Y(), image.Parameter(), LowerEnd(), UpperEnd());
}

gobject* SymGParametricCurve::make_image(constraint_engine& engine, gobject* transformation,
                                         image_listener* listener)
{
    if (gobject* found = engine.find_image(transformation, this))
        return found;
    gobject* image = NewImage(transformation);
    if (!image)
        return nullptr;
    image->set_name(name().Primed());
    return engine.register_image(transformation, this, image, listener, true);
}

bool SymGParametricCurve::TakeImageEquations(const SymScalar& x, const SymScalar& y, const SymGCurve& source)
{
    const auto* known = dynamic_cast<const SymGAbstractParametricCurve*>(&source);
    if (!known)
        return false;
    SetCurve(SymParametricCurve(x, y, known->ParameterVariable()));
    SetParameterRange(known->LowerEnd(), known->UpperEnd());
    return true;
}

void SymGParametricCurve::EvaluateImage(SymGParametricCurve& determined, const SymTransform& map, bool invert) const
{
    determined.SetCurve(value.Transformed(invert ? map.Inverse() : map));
    determined.SetParameterRange(LowerEnd(), UpperEnd());
}

#include "geometry/engine/SymGAbstractLocus.h"

#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/engine_listeners.h"
#include "geometry/solver/gconcentric.h"
#include "geometry/solver/vertex_choice.h"
#include "geometry/symconstructions/SymConstructLocus.h"

SymGAbstractLocus::SymGAbstractLocus(SymGeometryFormulas* context, gobject* traced, const SymScalar& t,
                                     ZRReal lower, ZRReal upper)
    : SymGParametricCurve(context, t, lower, upper), traced(traced), parameter(t)
{
}

bool SymGAbstractLocus::try_construct(std::unique_ptr<construction>& out, bool build)
{
    using namespace vertex_choice;
    const pending_triple pending(*this);
    const bool dependency = category_of(pending.p) == DependencyCategory && pending.p->second() == this;
    const bool fits = (pending_weight() == 2 && dependency) ||
                      (pending_weight() == 4 && dependency && category_of(pending.q) == ImageCategory);
    if (!fits)
        return false;
    edge* from = pending.p;
    return offer(out, build, [&] { return std::make_unique<SymConstructLocus>(Context(), this, from); });
}

bool SymGAbstractLocus::GetParametricEquations(SymScalar& x, SymScalar& y, bool keep_symbolic) const
{
    return is_defined() && SymGParametricCurve::GetParametricEquations(x, y, keep_symbolic);
}

bool SymGAbstractLocus::GetImplicitEquation(SymScalar& equation, bool keep_symbolic) const
{
    return is_defined() && SymGParametricCurve::GetImplicitEquation(equation, keep_symbolic);
}

bool SymGAbstractLocus::propagate_delete_mark()
{
    if (has_flag(DeleteMark) || !Traced() || !Traced()->has_flag(DeleteMark))
        return false;
    set_flag(DeleteMark);
    return true;
}

void SymGAbstractLocus::TakeCurvePoint(const SymPoint& p)
{
    SetCurve(SymParametricCurve(p.X(), p.Y(), ParameterVariable()));
}

SymScalar SymGAbstractLocus::DerivativeOf(const SymScalar& expression) const
{
    bool performed = false;
    const SymScalar derivative = expression.Derivative(ParameterVariable(), performed);
    return performed || !derivative.Node() ? derivative : derivative.Node()->Perform();
}

gobject* SymGAbstractLocus::RegisterImage(constraint_engine& engine, gobject* transformation,
                                          gobject* traced_image, image_listener* listener, bool linked)
{
    if (!traced_image)
        return nullptr;
    RefCountPtr image(NewAbout(traced_image));
    gobject* made = as_gobject(image);
    made->copy_display_state(*this);
    made->set_name(name().Primed());
    if (!engine.add_object_if_new(made, true))
        return nullptr;
    engine.add_object(new gdependency(traced_image, made), true);
    if (linked)
        engine.link_image(transformation, this, made, 2);
    if (listener)
        listener->image_made(this, made, linked ? 1 : 0);
    return made;
}

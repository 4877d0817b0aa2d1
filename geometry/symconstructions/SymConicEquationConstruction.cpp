#include "geometry/symconstructions/SymConicEquationConstruction.h"

#include "geometry/solver/gellipse.h"
#include "geometry/symconstructions/SymConicValues.h"
#include "geometry/symedges/SymEllipseEquation.h"

void SymConstructConicEquation::evaluate()
{
    construct_ellipse_equation::evaluate();
    const auto* equation = dynamic_cast<const SymEllipseEquation*>(link(0));
    if (!defined || !equation || !ExactConicOf(target()))
        return;
    const s_ellipse drawn = target()->get_conic();
    SymEllipse conic = equation->Conic();
    conic.SetConicType(drawn.conicType);
    // The exact conic takes the drawn conic's orientation, so that the two
    // agree on which end of the first axis is the axis point.
    const s_ellipse exact = conic.ToNumeric();
    const s_vector drawnAxis = s_vector_sub(drawn.axisPoint, drawn.centre);
    const s_vector exactAxis = s_vector_sub(exact.axisPoint, exact.centre);
    if (s_vector_dot(drawnAxis, exactAxis) < ZRReal(0))
        conic.FlipAxisSide();
    StoreExactConic(target(), conic);
    static_cast<gellipse*>(target())->set_conic(conic.ToNumeric());
    target()->set_flag(gobject::SymbolicPassFlag);
}

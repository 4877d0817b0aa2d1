#include "geometry/symedges/SymCircleEquation.h"

SymCircleEquation::SymCircleEquation(gobject* circle, const SymCircle& value, const SymScalar& equation)
    : VectorSymEdgeHooks<gcircle_equation>(3, circle, value.CoefficientD().Value(), value.CoefficientE().Value(),
                                           value.CoefficientF().Value()),
      stored(value), entered(equation)
{
}

bool SymCircleEquation::has_constant_component() const
{
    const SymPoint centre = stored.Center();
    return HoldsConstant(centre.X()) || HoldsConstant(centre.Y()) || HoldsConstant(stored.Radius());
}

SymScalar SymCircleEquation::Component(int32_t index) const
{
    switch (index)
    {
    case 0:
        return stored.CoefficientD();
    case 1:
        return stored.CoefficientE();
    case 2:
        return stored.CoefficientF();
    default:
        return stored.Radius();
    }
}

void SymCircleEquation::SetComponent(int32_t index, SymScalar component)
{
    SymScalar coefficients[3] = {stored.CoefficientD(), stored.CoefficientE(), stored.CoefficientF()};
    if (index < 0 || index > 2)
        return;
    coefficients[index] = component;
    stored.SetEquation(coefficients[0], coefficients[1], coefficients[2]);
}

ZRReal SymCircleEquation::NumericComponent(int32_t index) const
{
    const s_circle circle = first()->get_circle();
    const ZRReal x0 = circle.centre.x;
    const ZRReal y0 = circle.centre.y;
    switch (index)
    {
    case 0:
        return ZRReal(-2) * x0;
    case 1:
        return ZRReal(-2) * y0;
    case 2:
        return x0 * x0 + y0 * y0 - circle.radius * circle.radius;
    default:
        return circle.radius;
    }
}

void SymCircleEquation::SetNumericValues(const std::vector<ZRReal>& values)
{
    set_equation(values[0], values[1], values[2]);
    stored.SetEquationValues(values[0], values[1], values[2]);
}

#include "geometry/symedges/SymEllipseEquation.h"

SymEllipseEquation::SymEllipseEquation(gobject* conic, const SymEllipse& value, const SymScalar& equation)
    : VectorSymEdgeHooks<gellipse_equation>(6, conic, value.ToNumeric()), stored(value), entered(equation)
{
}

void SymEllipseEquation::pull_variable_values(VariableEngine& engine)
{
    PullValues(engine);
    stored.Reevaluate();
}

std::array<SymScalar, 6> SymEllipseEquation::Coefficients() const
{
    std::array<SymScalar, 6> c;
    stored.GetCoefficients(c[0], c[1], c[2], c[3], c[4], c[5]);
    return c;
}

bool SymEllipseEquation::has_constant_component() const
{
    for (const SymScalar& coefficient : Coefficients())
        if (HoldsConstant(coefficient))
            return true;
    return false;
}

SymScalar SymEllipseEquation::Component(int32_t index) const
{
    if (index < 0 || index > 5)
        return SymScalar();
    SymScalar coefficient = Coefficients()[static_cast<size_t>(index)];
    coefficient.Reevaluate();
    return coefficient;
}

void SymEllipseEquation::SetComponent(int32_t index, SymScalar component)
{
    if (index < 0 || index > 5)
        return;
    std::array<SymScalar, 6> c = Coefficients();
    c[static_cast<size_t>(index)] = component;
    stored.SetCoefficients(c[0], c[1], c[2], c[3], c[4], c[5]);
}

ZRReal SymEllipseEquation::NumericComponent(int32_t index) const
{
    std::array<ZRReal, 6> c;
    first()->get_conic().get_conic_coefficients(c[0], c[1], c[2], c[3], c[4], c[5]);
    if (index < 0 || index > 5)
        return ZRReal(0);
    return c[static_cast<size_t>(index)];
}

void SymEllipseEquation::SetNumericValues(const std::vector<ZRReal>& values)
{
    const s_ellipse conic =
        s_ellipse::from_coefficients(values[0], values[1], values[2], values[3], values[4], values[5]);
    set_ellipse(conic);
    stored.UpdateValues(conic, false);
}

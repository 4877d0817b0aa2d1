#pragma once

#include "geometry/solver/gcircle_equation.h"
#include "geometry/symedges/VectorSymEdgeHooks.h"
#include "geometry/values/SymEllipse.h"

// A conic given by an exact equation: its six coefficients (in the order of
// a1 x^2 + a2 y^2 + 2 a3 x y + 2 a4 x + 2 a5 y + a6) are the components,
// defined up to a common factor.
class SymEllipseEquation : public VectorSymEdgeHooks<gellipse_equation>
{
public:
    // The equation is kept as entered.
    SymEllipseEquation(gobject* conic, const SymEllipse& value, const SymScalar& equation);

    void walk_expressions(SymScalarFunctional& functional) override { functional.Walk(entered); }
    // Pulled numbers reach the coefficients' expressions too, and a conic
    // given by its coefficients derives its data anew.
    void pull_variable_values(VariableEngine& engine) override;
    bool has_constant_component() const override;

    // Coefficient 0 to 5, re-evaluated; any other index the exact 0.
    SymScalar Component(int32_t index) const override;
    void SetComponent(int32_t index, SymScalar component) override;
    // Of the conic's current numeric equation; any other index 0.
    ZRReal NumericComponent(int32_t index) const override;
    // The numeric edge and the exact conic's cached numbers take the conic
    // of the six coefficients.
    void SetNumericValues(const std::vector<ZRReal>& values) override;
    bool IsHomogeneous() const override { return true; }

    const SymEllipse& Conic() const { return stored; }
    const SymScalar& Equation() const { return entered; }

private:
    std::array<SymScalar, 6> Coefficients() const;

    SymEllipse stored;
    SymScalar entered;
};

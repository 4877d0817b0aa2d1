#pragma once

#include "geometry/solver/gcircle_equation.h"
#include "geometry/symedges/VectorSymEdgeHooks.h"
#include "geometry/values/SymCircle.h"

// A circle given by an exact equation x^2 + y^2 + D x + E y + F = 0: the
// coefficients D, E and F are the components.
class SymCircleEquation : public VectorSymEdgeHooks<gcircle_equation>
{
public:
    // The equation is kept as entered.
    SymCircleEquation(gobject* circle, const SymCircle& value, const SymScalar& equation);

    void walk_expressions(SymScalarFunctional& functional) override { functional.Walk(entered); }
    // The centre's x, its y or the radius is a numeric constant.
    bool has_constant_component() const override;

    // 0 D, 1 E, 2 F; any other index the radius.
    SymScalar Component(int32_t index) const override;
    void SetComponent(int32_t index, SymScalar component) override;
    // Of the circle's current numeric centre and radius.
    ZRReal NumericComponent(int32_t index) const override;
    // The numeric edge and the exact circle's cached numbers take the circle
    // of the coefficients. Coefficients that describe no real circle leave
    // the numeric circle without a real one, so that its construction
    // leaves the circle undefined rather than drawing a point.
    void SetNumericValues(const std::vector<ZRReal>& values) override;

    const SymCircle& Circle() const { return stored; }
    const SymScalar& Equation() const { return entered; }

private:
    SymCircle stored;
    SymScalar entered;
};

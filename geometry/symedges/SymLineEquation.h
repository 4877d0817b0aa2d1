#pragma once

#include "geometry/solver/gcircle_equation.h"
#include "geometry/symedges/VectorSymEdgeHooks.h"
#include "geometry/values/SymLine.h"

// A line given by an exact equation a x + b y + c = 0: the coefficients
// are the components, defined up to a common factor. The numeric edge keeps
// the line normalised.
class SymLineEquation : public VectorSymEdgeHooks<gline_equation>
{
public:
    // The equation is kept as entered; fixes_line says that the equation
    // alone fixes the line.
    SymLineEquation(gobject* line, const SymLine& value, const SymScalar& equation, bool fixes_line);

    void walk_expressions(SymScalarFunctional& functional) override { functional.Walk(entered); }

    // 0 a, 1 b, 2 c; any other index a.
    SymScalar Component(int32_t index) const override;
    void SetComponent(int32_t index, SymScalar component) override;
    // Of the line's current numeric equation.
    ZRReal NumericComponent(int32_t index) const override;
    // The exact line's cached numbers take the numbers as they are; the
    // numeric edge keeps them normalised.
    void SetNumericValues(const std::vector<ZRReal>& values) override;
    bool IsHomogeneous() const override { return true; }

    const SymLine& Line() const { return stored; }
    const SymScalar& Equation() const { return entered; }
    bool fixes_line() const override { return fixes; }
    // A line that its equation fixes is no anchor of its own.
    bool has_constant_component() const override;

private:
    SymLine stored;
    SymScalar entered;
    bool fixes;
};

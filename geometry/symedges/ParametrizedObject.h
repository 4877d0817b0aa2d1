#pragma once

#include "algebra/scalar/SymScalar.h"

#include <cstdint>

// A graph object drawn from exact expressions in parameters (a function
// graph, a parametric curve). The engine objects that draw such curves
// implement it, so that the edges holding their expressions can name the
// object's own variable and read its current parameter values.
class ParametrizedObject
{
public:
    virtual ~ParametrizedObject() = default;

    // The function's variable or the curve's parameter: not one of the
    // parameters.
    virtual SymScalar OwnVariable() const = 0;
    // The current number of the i-th parameter, in canonical order.
    virtual ZRReal ParameterValue(int32_t index) const = 0;

protected:
    ParametrizedObject() = default;
    ParametrizedObject(const ParametrizedObject&) = default;
    ParametrizedObject& operator=(const ParametrizedObject&) = default;
};

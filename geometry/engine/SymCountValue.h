#pragma once

#include "algebra/scalar/SymScalar.h"

#include <cstdint>

// The value side of a count edge, whose first end is the counted object: the
// exact count and the integer count taken from it when the edge was given
// its value (the floor of the value's number).
class SymCountValue
{
public:
    virtual ~SymCountValue() = default;

    virtual const SymScalar& CountValue() const = 0;
    virtual int32_t IntegerCount() const = 0;
};

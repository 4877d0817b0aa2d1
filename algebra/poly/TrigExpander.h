#pragma once

#include <cstdint>

class SymScalar;

// One trigonometric function f, expanded over the way its argument splits: the
// argument node chooses the case (RValue::ApplySplit), the expander builds f of
// that case.
class TrigExpander
{
public:
    virtual ~TrigExpander() = default;

    // f(n·x).
    virtual SymScalar Multiple(const SymScalar& x, int16_t n) const = 0;

    // f(a + b).
    virtual SymScalar Combine(const SymScalar& a, const SymScalar& b) const = 0;

    // f(x) as a node, not expanded.
    virtual SymScalar Plain(const SymScalar& x) const = 0;
};

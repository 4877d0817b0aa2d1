#pragma once

#include <cstdint>

class SymScalar;

// An upper estimate of the number of terms that trigonometric simplification
// of x passes through: every sine and cosine of a sum or small multiple
// expanded, the products and powers multiplied out, and each product of
// sines and cosines turned into a sum (a product of degree d in sines and
// cosines gives up to 2^(d-1) terms, expanded again at each of its d - 1
// pairings). The estimate needs no expansion, so a
// caller can decline an expansion that would outgrow the operand limit
// before doing any of it. Capped at INT32_MAX.
int32_t TrigExpansionTermEstimate(const SymScalar& x);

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

// The sine: the addition formula and the multiple-angle forms up to 6·x, as
// polynomials in sin(x) and cos(x); other multiples stay sin(n·x).
class SinTrigExpander : public TrigExpander
{
public:
    SymScalar Multiple(const SymScalar& x, int16_t n) const override;
    SymScalar Combine(const SymScalar& a, const SymScalar& b) const override;
    SymScalar Plain(const SymScalar& x) const override;
};

// The cosine: the addition formula and the multiple-angle forms up to 6·x, as
// polynomials in cos(x); other multiples stay cos(n·x).
class CosTrigExpander : public TrigExpander
{
public:
    SymScalar Multiple(const SymScalar& x, int16_t n) const override;
    SymScalar Combine(const SymScalar& a, const SymScalar& b) const override;
    SymScalar Plain(const SymScalar& x) const override;
};

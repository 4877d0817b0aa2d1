#pragma once

#include "document/validators/Validator.h"

#include <cstdint>

// The checks of numbers typed for values. A value that still holds a
// variable passes every bound: only its number could break one, and that is
// known only once the variable is given.

// The magnitude of a typed number is 0 or lies between the two bounds, where
// the engine still computes reliably.
class ScaleValidator : public Validator
{
public:
    static constexpr double SmallestMagnitude = 1e-6;
    static constexpr double LargestMagnitude = 1e7;

    bool Check(const SymExpression& typed) override;
    // The too-small message when the last check found the number too small,
    // else the range message.
    wxString GetMessage() const override;

private:
    bool tooSmall = false;
    bool tooLarge = false;
};

// A typed number lies between the two bounds: lengths and radii are neither
// 0 nor negative.
class PositiveScaleValidator : public ScaleValidator
{
public:
    bool Check(const SymExpression& typed) override;
    wxString GetMessage() const override;
};

// A typed scalar is not known to be negative; zero passes, and so does
// anything that is not a scalar.
class IsPositiveValidator : public Validator
{
public:
    bool Check(const SymExpression& typed) override;
    wxString GetMessage() const override;
};

// A typed count: a variable, or an integer in the closed range. Anything
// else fails, vectors and points included.
class IsPositiveIntegerValidator : public Validator
{
public:
    IsPositiveIntegerValidator(int32_t smallest, int32_t largest);

    bool Check(const SymExpression& typed) override;
    wxString GetMessage() const override;

private:
    int32_t smallest;
    int32_t largest;
};

// A typed number is not infinite.
class IsANumberValidator : public Validator
{
public:
    bool Check(const SymExpression& typed) override;
    wxString GetMessage() const override;
};

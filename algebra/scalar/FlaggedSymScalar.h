#pragma once

#include "algebra/numbers/ZRReal.h"
#include "algebra/scalar/SymScalar.h"

#include <cstdint>

// A stored angle with the flags that say how to read it.
class FlaggedSymScalar
{
public:
    enum Flag : uint8_t
    {
        // The angle denotes pi minus the stored angle.
        Supplement = 1,
        // The stored angle is in degrees.
        Degrees = 2
    };

    // The angle 0 in radians.
    FlaggedSymScalar() = default;
    // Only the two flag bits are kept.
    FlaggedSymScalar(const SymScalar& scalar, uint8_t flags);

    const SymScalar& Scalar() const { return scalar; }
    uint8_t Flags() const { return flags; }

    // The angle in radians as a number, from the stored angle's value.
    ZRReal AngleValue() const;
    // The stored angle in radians: pi · scalar / 180 for degrees, else the
    // scalar itself.
    SymScalar RadianExpression() const;
    // The angle denoted, in radians: the radian expression, or pi minus it
    // for a supplement.
    SymScalar AngleExpression() const;

private:
    SymScalar scalar;
    uint8_t flags = 0;
};

#pragma once

#include "algebra/numbers/ZRReal.h"
#include "algebra/scalar/SymScalar.h"
#include "geometry/values/SymVector.h"
#include "numeric/s_vector.h"

#include <cstdint>

class MechanicsSolver;

// Frees the value of one constraint so that the mechanics solver can compute
// the acceleration with which that value changes (the resultant
// acceleration), and keeps the solved acceleration, exact and numeric.
//
// Whether the freed quantity is a scalar or a vector is read from the kind
// code of the constraint it is attached to.
class FreeConstraint
{
public:
    // The engine kind code of a free constraint.
    static constexpr int32_t KindCode = 123;

    // A free constraint on a constraint of the given kind; results zero.
    explicit FreeConstraint(int32_t constraintKind);

    // Whether a constraint kind holds a scalar: distance (41), angle (50),
    // direction (51), radius (53) or animation parameter (75).
    static bool IsScalarKind(int32_t kind);

    // Whether a constraint kind holds a vector: vector difference (69) or
    // coordinates (81).
    static bool IsVectorKind(int32_t kind);

    // Stores the numeric solution of the freed quantity from the solver's
    // array of solved values at the running index, and advances the index
    // past what it took: one value for a scalar quantity, two (x then y) for
    // a vector quantity, none for any other kind. The solver is not used.
    void TakeSolvedValues(MechanicsSolver* solver, const ZRReal* solved, int& index);

    // A copy of the exact resultant acceleration of a vector quantity.
    SymVector SymbolicVectorValue() const;

    // A copy of the exact resultant acceleration of a scalar quantity.
    SymScalar SymbolicScalarValue() const;

    // The exact results, stored by the solver's symbolic solve.
    void SetSymbolicScalarValue(const SymScalar& value);
    void SetSymbolicVectorValue(const SymVector& value);

    const ZRReal& NumericScalarValue() const { return numericAcceleration; }
    const s_vector& NumericVectorValue() const { return numericAccelerationVector; }
    int32_t ConstraintKind() const { return constraintKind; }

private:
    int32_t constraintKind;
    SymScalar acceleration;
    SymVector accelerationVector;
    ZRReal numericAcceleration;
    s_vector numericAccelerationVector;
};

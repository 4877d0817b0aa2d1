#pragma once

#include "algebra/numbers/ZRReal.h"
#include "algebra/scalar/SymScalar.h"
#include "geometry/mechanics/MechanicsObject.h"
#include "geometry/values/SymVector.h"
#include "numeric/s_vector.h"

#include <cstdint>
#include <vector>

class MechanicsSolver;

// Frees the value of one constraint so that the mechanics solver can compute
// the acceleration with which that value changes (the resultant
// acceleration), and keeps the solved acceleration, exact and numeric.
//
// Whether the freed quantity is a scalar or a vector is read from the kind
// code of the constraint it is attached to. During one acceleration solve the
// constraint carries dummy variables in place of its value: one for a scalar,
// two (x, y) for a vector.
class FreeConstraint : public MechanicsObject
{
public:
    // The engine kind code of a free constraint.
    static constexpr int32_t KindCode = 123;

    // A free constraint on the constraint (held); results zero.
    explicit FreeConstraint(gobject* constraint);
    // A free constraint on no constraint, of the given kind: it frees nothing
    // and only keeps results.
    explicit FreeConstraint(int32_t constraintKind);

    int32_t kind_code() const override { return KindCode; }
    gobject* constraint() const { return as_gobject(attached); }
    bool propagate_delete_mark() override { return TakeDeleteMarkFrom(constraint(), nullptr); }

    // Whether a constraint kind holds a scalar: distance (41), angle (50),
    // direction (51), radius (53) or animation parameter (75).
    static bool IsScalarKind(int32_t kind);

    // Whether a constraint kind holds a vector: vector difference (69) or
    // coordinates (81).
    static bool IsVectorKind(int32_t kind);

    // How many values the solve finds for it: 1 for a scalar, 2 for a vector,
    // none without a value interface.
    int32_t FreedValueCount() const;

    // The steps of one acceleration solve. Free puts dummy variables, named
    // from the position in the solver's motion list, into the constraint
    // and appends them to the list; SubstituteBack turns each solution into
    // the figure's own terms (time 0, dummies by the saved values); Store
    // takes the next one or two solutions from the running index; Restore
    // gives the constraint its own value again.
    void Free(MechanicsSolver& solver, int32_t position, std::vector<SymScalar>& dummies);
    void SubstituteBack(MechanicsSolver& solver, std::vector<SymScalar>& solutions) const;
    void Store(const std::vector<SymScalar>& solutions, size_t& index);
    void Restore();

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
    RefCountPtr attached;
    int32_t constraintKind;
    SymScalar acceleration;
    SymVector accelerationVector;
    ZRReal numericAcceleration;
    s_vector numericAccelerationVector;
    SymScalar firstDummy{0};
    SymScalar secondDummy{0};
    SymScalar firstSaved{0};
    SymScalar secondSaved{0};
    // Whether the constraint carries the dummies now.
    bool freed = false;
};

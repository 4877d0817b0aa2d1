#include "geometry/mechanics/FreeConstraint.h"

#include "geometry/mechanics/ConstraintValues.h"
#include "geometry/mechanics/MechanicsSolver.h"
#include "geometry/symedges/QuantitativeSymEdge.h"
#include "geometry/symedges/VectorSymEdge.h"

#include <string>

FreeConstraint::FreeConstraint(gobject* constraint)
    : FreeConstraint(constraint ? constraint->kind_code() : int32_t(0))
{
    attached = RefCountPtr(constraint);
}

FreeConstraint::FreeConstraint(int32_t constraintKind)
    : constraintKind(constraintKind), acceleration(SymScalar(0)),
      accelerationVector(SymScalar(0), SymScalar(0)), numericAcceleration(0.0),
      numericAccelerationVector(ZRReal(0.0), ZRReal(0.0))
{
}

bool FreeConstraint::IsScalarKind(int32_t kind)
{
    return ConstraintValues::IsScalarKind(kind);
}

bool FreeConstraint::IsVectorKind(int32_t kind)
{
    return ConstraintValues::IsVectorKind(kind);
}

int32_t FreeConstraint::FreedValueCount() const
{
    if (ConstraintValues::Scalar(constraint()))
        return 1;
    return ConstraintValues::Vector(constraint()) ? 2 : 0;
}

void FreeConstraint::Free(MechanicsSolver& solver, int32_t position, std::vector<SymScalar>& dummies)
{
    const std::wstring suffix = std::to_wstring(position);
    if (QuantitativeSymEdge* value = ConstraintValues::Scalar(constraint()))
    {
        firstDummy = solver.MakeDummy(suffix, value->NumericValue());
        firstSaved = MechanicsSolver::SwapScalarValue(constraint(), firstDummy);
        dummies.push_back(firstDummy);
        freed = true;
    }
    else if (VectorSymEdge* vector = ConstraintValues::Vector(constraint()))
    {
        firstDummy = solver.MakeDummy(suffix + L"x", vector->NumericComponent(0));
        secondDummy = solver.MakeDummy(suffix + L"y", vector->NumericComponent(1));
        firstSaved = MechanicsSolver::SwapVectorComponent(constraint(), 0, firstDummy);
        secondSaved = MechanicsSolver::SwapVectorComponent(constraint(), 1, secondDummy);
        dummies.push_back(firstDummy);
        dummies.push_back(secondDummy);
        freed = true;
    }
}

void FreeConstraint::SubstituteBack(MechanicsSolver& solver, std::vector<SymScalar>& solutions) const
{
    if (!freed)
        return;
    const int32_t count = FreedValueCount();
    for (SymScalar& solution : solutions)
    {
        solution = solution.Substitute(solver.Context().Time(), SymScalar(0), 0);
        solution = solution.Substitute(firstDummy, firstSaved, 0);
        if (count == 2)
            solution = solution.Substitute(secondDummy, secondSaved, 0);
    }
}

void FreeConstraint::Store(const std::vector<SymScalar>& solutions, size_t& index)
{
    const int32_t count = freed ? FreedValueCount() : 0;
    if (count == 0 || index + static_cast<size_t>(count) > solutions.size())
        return;
    if (count == 1)
        acceleration = solutions[index];
    else
        accelerationVector = SymVector(solutions[index], solutions[index + 1]);
    index += static_cast<size_t>(count);
}

void FreeConstraint::Restore()
{
    if (!freed)
        return;
    if (FreedValueCount() == 1)
    {
        MechanicsSolver::SwapScalarValue(constraint(), firstSaved);
    }
    else
    {
        MechanicsSolver::SwapVectorComponent(constraint(), 0, firstSaved);
        MechanicsSolver::SwapVectorComponent(constraint(), 1, secondSaved);
    }
    freed = false;
}

void FreeConstraint::TakeSolvedValues(MechanicsSolver*, const ZRReal* solved, int& index)
{
    if (IsScalarKind(constraintKind))
    {
        numericAcceleration = solved[index];
        index += 1;
    }
    else if (IsVectorKind(constraintKind))
    {
        numericAccelerationVector = s_vector(solved[index], solved[index + 1]);
        index += 2;
    }
}

SymVector FreeConstraint::SymbolicVectorValue() const
{
    return accelerationVector;
}

SymScalar FreeConstraint::SymbolicScalarValue() const
{
    return acceleration;
}

void FreeConstraint::SetSymbolicScalarValue(const SymScalar& value)
{
    acceleration = value;
}

void FreeConstraint::SetSymbolicVectorValue(const SymVector& value)
{
    accelerationVector = value;
}

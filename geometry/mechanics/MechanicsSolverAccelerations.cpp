#include "geometry/engine/EngineFacade.h"
#include "geometry/mechanics/FreeConstraint.h"
#include "geometry/mechanics/MechanicsCoordinates.h"
#include "geometry/mechanics/MechanicsSolver.h"
#include "numeric/SymMatrix.h"

#include <cmath>

// The resultant accelerations of the freed constraint values.

namespace
{
// Relative size below which a determinant counts as vanishing: the product
// of the rows' largest entries sets the scale of the terms it sums.
constexpr double SingularTolerance = 1e-10;

bool IsSingular(const SymScalar& determinant, const DenseMatrix& matrix)
{
    if (determinant.IsZero())
        return true;
    const ZRReal value = MechanicsCoordinates::Evaluated(determinant);
    if (!value.IsFinite())
        return true;
    double scale = 1;
    for (int32_t i = 0; i < matrix.Rows(); ++i)
    {
        double largest = 0;
        for (int32_t j = 0; j < matrix.Columns(); ++j)
            largest =
                std::max(largest, std::fabs(MechanicsCoordinates::Evaluated(matrix.Element(i, j)).Value()));
        scale *= largest;
    }
    return scale == 0 || std::fabs(value.Value()) <= SingularTolerance * scale;
}
} // namespace

SymScalar MechanicsSolver::ResultantAcceleration(FreeConstraint& freed)
{
    if (exactStale)
        UpdateAccelerations();
    return freed.SymbolicScalarValue();
}

SymVector MechanicsSolver::ResultantAccelerationVector(FreeConstraint& freed)
{
    if (exactStale)
        UpdateAccelerations();
    return freed.SymbolicVectorValue();
}

ZRReal MechanicsSolver::ResultantAccelerationNumeric(FreeConstraint& freed)
{
    if (numericStale)
        UpdateAccelerationsNumeric();
    return freed.NumericScalarValue();
}

s_vector MechanicsSolver::ResultantAccelerationVectorNumeric(FreeConstraint& freed)
{
    if (numericStale)
        UpdateAccelerationsNumeric();
    return freed.NumericVectorValue();
}

void MechanicsSolver::UpdateAccelerations()
{
    // 1-2. Free the constraints, numbering the dummies by list position.
    Resolve();
    std::vector<SymScalar> dummies;
    int32_t position = 0;
    for (MechanicsObject* object : MotionObjects())
    {
        if (object->kind_code() == FreeConstraint::KindCode)
            static_cast<FreeConstraint*>(object)->Free(*this, position, dummies);
        ++position;
    }
    const std::vector<FreeConstraint*> freedList = FreeConstraints();
    const auto restore = [&]
    {
        for (FreeConstraint* freed : freedList)
            freed->Restore();
        Resolve();
    };
    std::vector<SymScalar> solutions = Guarded([&] { return SolveFreedValues(dummies); }, restore);
    // 7. The results in the figure's terms; the constraints always get
    // their own values back.
    for (FreeConstraint* freed : freedList)
        freed->SubstituteBack(*this, solutions);
    if (!solved)
        solutions.assign(dummies.size(), SymScalar(0));
    size_t index = 0;
    for (FreeConstraint* freed : freedList)
        freed->Store(solutions, index);
    restore();
    exactStale = false;
}

std::vector<SymScalar> MechanicsSolver::SolveFreedValues(const std::vector<SymScalar>& dummies)
{
    // 3-5. Capture the time-dependent coordinates; the live figure then
    // depends on the dummies alone.
    Resolve();
    CaptureMovedGeometry();
    Resolve();
    // 6. Cramer's rule.
    std::vector<SymScalar> solutions;
    solved = SolveAccelerations(dummies, solutions);
    return solutions;
}

bool MechanicsSolver::SolveAccelerations(const std::vector<SymScalar>& dummies,
                                         std::vector<SymScalar>& solutions)
{
    const auto n = static_cast<int32_t>(dummies.size());
    DenseMatrix forcesColumn(n, 1);
    DenseMatrix mass(n, n);
    for (int32_t i = 0; i < n; ++i)
    {
        forcesColumn(i, 0) = GeneralizedForce(dummies[static_cast<size_t>(i)]);
        for (int32_t j = 0; j < n; ++j)
            mass(i, j) = MassMatrixEntry(dummies[static_cast<size_t>(i)], dummies[static_cast<size_t>(j)]);
    }
    if (n == 0)
        return true;
    SymScalar determinant = mass.Determinant();
    if (IsSingular(determinant, mass))
        return false;
    determinant = facade.Formulas().MakeIntermediate(determinant, 0);
    DenseMatrix numerators(n, 1);
    mass.CramerNumerators(forcesColumn, numerators);
    numerators.MultiplyBy(SymScalarDivide(SymScalar(-1), determinant));
    for (int32_t i = 0; i < n; ++i)
        solutions.push_back(FinishResult(numerators(i, 0)));
    return true;
}

void MechanicsSolver::UpdateAccelerationsNumeric()
{
    // The numeric accelerations are the numbers of the exact ones at the
    // current figure, which the exact solve evaluates at time 0.
    ApplyMotionsNumeric();
    CaptureGeometryNumeric();
    UndoMotionsNumeric();
    if (exactStale)
        UpdateAccelerations();
    for (FreeConstraint* freed : FreeConstraints())
    {
        const s_vector vector = MechanicsCoordinates::Evaluated(freed->SymbolicVectorValue());
        const ZRReal values[] = {freed->FreedValueCount() == 2
                                     ? vector.x
                                     : MechanicsCoordinates::Evaluated(freed->SymbolicScalarValue()),
                                 vector.y};
        int index = 0;
        if (freed->FreedValueCount() > 0)
            freed->TakeSolvedValues(this, values, index);
    }
    numericStale = false;
}

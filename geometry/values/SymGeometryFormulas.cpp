// The linear system with one quadric of SymGeometryFormulas: a conic met by
// a line, and the quadratic it leads to.
#include "geometry/values/SymGeometryFormulas.h"

#include "algebra/nodes/PiecewiseRValue.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymLine.h"
#include "geometry/values/SymQuadraticForm.h"

int32_t SymGeometryFormulas::IntersectQuadricWithLine(const SymQuadraticForm& form, const SymScalar& a,
                                                      const SymScalar& b, const SymScalar& c, SymVector& p1,
                                                      SymVector& p2, int32_t& flag) const
{
    // Unknown 0 is solved from the line, unknown 1 is free; the quadric's
    // matrix is reordered alike, with the homogeneous coordinate last.
    flag = 0;
    const bool swapped = fabs(a).Value() < fabs(b).Value();
    const SymScalar pivot = swapped ? b : a;
    const SymScalar other = swapped ? a : b;
    const int order[3] = {swapped ? 1 : 0, swapped ? 0 : 1, 2};
    if (fabs(pivot.Value()) < ZRReal(1e-12))
    {
        flag = 1;
        return 0;
    }

    // The solutions of the line are base + t * direction, t the free unknown.
    const SymScalar constant = -c;
    const SymScalar direction[3] = {
        formulas->MakeIntermediate(SymScalar(0) - SymScalarDivide(other, pivot), 0), SymScalar(1),
        SymScalar(0)};
    const SymScalar base[3] = {formulas->MakeIntermediate(SymScalarDivide(constant, pivot), 0), SymScalar(0),
                               SymScalar(1)};
    SymScalar qa, qb, qc;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
            const SymScalar entry = form.Entry(order[i], order[j]);
            qa += (entry * direction[i]) * direction[j];
            qb += entry * (direction[i] * base[j] + direction[j] * base[i]);
            qc += (entry * base[i]) * base[j];
        }
    SymScalar roots[2];
    const int32_t count = SolveQuadratic(qa, qb, qc, roots[0], roots[1], false);

    // Back substitution gives the solved unknown of each root.
    SymVector points[2];
    for (int k = 0; k < 2; ++k)
    {
        const SymScalar sum = formulas->MakeIntermediate(SymScalar(0) + other * roots[k], 0);
        const SymScalar solved = SymScalarDivide(constant - sum, pivot);
        points[k] = swapped ? SymVector(roots[k], solved) : SymVector(solved, roots[k]);
    }
    if (count == 2)
        p2 = SymPoint(points[1]);
    p1 = SymPoint(points[0]);
    return count;
}

int32_t SymGeometryFormulas::SolveQuadratic(const SymScalar& qa, const SymScalar& qb, const SymScalar& qc,
                                            SymScalar& t1, SymScalar& t2, bool tolerant) const
{
    const auto linearRoot = [&] { return SymScalarDivide(-qc, qb); };
    if (qa.IsZero())
    {
        t1 = qb.IsZero() ? SymScalar(0) : linearRoot();
        t2 = t1;
        return 1;
    }
    const bool nearlyLinear = fabs(qa.Value()) < ZRReal(1e-8);
    if (nearlyLinear && tolerant)
    {
        t1 = linearRoot();
        return 1;
    }
    const SymScalar reciprocal = SymScalarDivide(SymScalar(1), SymScalar(2) * qa);
    SymScalar discriminant = qb * qb - (SymScalar(4) * qa) * qc;
    if (tolerant && fabs(discriminant.Value()) < ZRReal(1e-8))
    {
        t1 = (-qb) * reciprocal;
        return 1;
    }
    discriminant = formulas->MakeIntermediate(sqrt(discriminant), 0);
    t1 = (-qb + discriminant) * reciprocal;
    t2 = (-qb - discriminant) * reciprocal;
    if (nearlyLinear)
    {
        const SymScalar linear = linearRoot();
        t1 = SymScalar(new IfZeroRValue(qa, linear, t1));
        t2 = SymScalar(new IfZeroRValue(qa, linear, t2));
    }
    return 2;
}

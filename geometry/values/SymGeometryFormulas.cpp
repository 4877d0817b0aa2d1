// The linear system with one quadric of SymGeometryFormulas: n - 1 linear
// rows and one quadric in n unknowns, a conic met by a line being the case
// n = 2, and the quadratic it leads to.
#include "geometry/values/SymGeometryFormulas.h"

#include "algebra/nodes/PiecewiseRValue.h"
#include "algebra/numbers/RelativeZero.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymLine.h"
#include "geometry/values/SymQuadraticForm.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr double PivotTolerance = 1e-12;

SymScalar& At(SymGeometryFormulas::LinearRows& a, int32_t row, int32_t column)
{
    return a[row * SymGeometryFormulas::RowStride + column];
}

const SymScalar& At(const SymGeometryFormulas::LinearRows& a, int32_t row, int32_t column)
{
    return a[row * SymGeometryFormulas::RowStride + column];
}

SymScalar& At(SymGeometryFormulas::QuadricMatrix& b, int32_t row, int32_t column)
{
    return b[row * SymGeometryFormulas::QuadricStride + column];
}

const SymScalar& At(const SymGeometryFormulas::QuadricMatrix& b, int32_t row, int32_t column)
{
    return b[row * SymGeometryFormulas::QuadricStride + column];
}

bool BelowPivotTolerance(const SymScalar& value)
{
    return fabs(value.Value()) < ZRReal(PivotTolerance);
}

// A clearly negative discriminant: the line of solutions misses the
// quadric. Rounding may leave a touching line slightly negative, so the
// test is relative to the size of the terms.
bool MissesQuadric(const SymScalar& qa, const SymScalar& qb, const SymScalar& qc)
{
    const double a = qa.Value().Value(), b = qb.Value().Value(), c = qc.Value().Value();
    const double square = b * b;
    const double product = 4 * a * c;
    const double scale = std::max({1.0, square, std::fabs(product)});
    return square - product < -1e-8 * scale;
}
} // namespace

int32_t SymGeometryFormulas::IntersectQuadricWithLine(const SymQuadraticForm& form, const SymScalar& a,
                                                      const SymScalar& b, const SymScalar& c, SymVector& p1,
                                                      SymVector& p2, int32_t& flag) const
{
    LinearRows rows;
    SolverVector constants, first, second;
    QuadricMatrix quadric;
    At(rows, 1, 1) = a;
    At(rows, 1, 2) = b;
    constants[1] = -c;
    for (int32_t i = 1; i <= 3; ++i)
        for (int32_t j = 1; j <= 3; ++j)
            At(quadric, i, j) = form.Entry(i - 1, j - 1);
    const int32_t count = SolveLinearWithQuadric(2, rows, constants, first, second, flag, quadric);
    if (flag != 0)
        return 0;
    if (count == 2)
        p2 = SymPoint(second[1], second[2]);
    if (count >= 1)
        p1 = SymPoint(first[1], first[2]);
    return count;
}

int32_t SymGeometryFormulas::SolveLinearWithQuadric(int32_t n, LinearRows& a, SolverVector& c,
                                                    SolverVector& first, SolverVector& second, int32_t& flag,
                                                    QuadricMatrix& b) const
{
    flag = 0;
    SwapRecord record;
    const int32_t rows = n - 1;
    for (int32_t k = 1; k < rows && flag == 0; ++k)
    {
        int32_t p = k, q = k;
        FindFullPivot(n, a, k, p, q, flag, rows);
        if (flag != 0)
            break;
        SwapUnknownColumns(rows, a, record, q, k);
        SwapQuadricUnknowns(n + 1, b, q, k);
        SwapEquationRows(n, a, c, k, p);
        EliminateBelowPivot(rows, n, a, c, k);
    }
    if (flag != 0)
        return 0;

    // The unknown of the last row with the smallest coefficient runs along
    // the line of solutions; it becomes the n-th.
    const int32_t free = ChooseFreeColumn(n, a, rows, 1);
    SwapUnknownColumns(rows, a, record, free, n);
    SwapQuadricUnknowns(n + 1, b, free, n);
    SolverVector direction, base;
    SolveLineOfSolutions(n, a, c, direction, base, flag);
    if (flag != 0)
        return 0;

    SymScalar qa, qb, qc;
    QuadricAlongLine(n, b, direction, base, qa, qb, qc);
    if (!qa.IsZero() && fabs(qa.Value()) >= ZRReal(1e-8) && MissesQuadric(qa, qb, qc))
        return 0;
    SolverVector x1 = first, x2 = second;
    const int32_t count = SolveQuadratic(qa, qb, qc, x1[n], x2[n], false);
    BackSubstitute(n, a, c, x1);
    BackSubstitute(n, a, c, x2);
    UndoColumnSwaps(x1, record);
    UndoColumnSwaps(x2, record);
    first = x1;
    second = x2;
    return count;
}

void SymGeometryFormulas::FindFullPivot(int32_t lastColumn, const LinearRows& a, int32_t firstRow,
                                        int32_t& row, int32_t& column, int32_t& flag, int32_t lastRow)
{
    // Every column not yet eliminated is searched in every remaining row,
    // so a solvable system always finds a pivot.
    SymScalar best(0);
    for (int32_t r = firstRow; r <= lastRow; ++r)
        for (int32_t j = firstRow; j <= lastColumn; ++j)
        {
            const SymScalar magnitude = fabs(At(a, r, j));
            if (best.Value() < magnitude.Value())
            {
                best = magnitude;
                row = r;
                column = j;
            }
        }
    if (BelowPivotTolerance(best))
        flag = 1;
}

int32_t SymGeometryFormulas::ChooseFreeColumn(int32_t n, const LinearRows& a, int32_t row, int32_t k)
{
    std::vector<std::pair<ZRReal, int32_t>> columns(n + 1);
    for (int32_t j = 1; j <= n; ++j)
        columns[j] = {fabs(At(a, row, j)).Value(), j};
    // k bubble passes carry the k smallest magnitudes to the end; equal
    // magnitudes stay in order, so the later column counts as smaller.
    for (int32_t pass = 0; pass < k; ++pass)
        for (int32_t j = row; j < n; ++j)
            if (columns[j].first < columns[j + 1].first)
                std::swap(columns[j], columns[j + 1]);
    return columns[n - k + 1].second;
}

void SymGeometryFormulas::SwapUnknownColumns(int32_t rows, LinearRows& a, SwapRecord& record, int32_t i,
                                             int32_t j)
{
    if (i == j)
        return;
    record.emplace_back(i, j);
    for (int32_t r = 1; r <= rows; ++r)
        std::swap(At(a, r, i), At(a, r, j));
}

void SymGeometryFormulas::SwapEquationRows(int32_t n, LinearRows& a, SolverVector& c, int32_t k, int32_t p)
{
    for (int32_t j = k; j <= n; ++j)
        std::swap(At(a, k, j), At(a, p, j));
    std::swap(c[k], c[p]);
}

void SymGeometryFormulas::SwapQuadricUnknowns(int32_t size, QuadricMatrix& b, int32_t i, int32_t j)
{
    for (int32_t r = 1; r <= size; ++r)
        std::swap(At(b, r, i), At(b, r, j));
    for (int32_t column = 1; column <= size; ++column)
        std::swap(At(b, i, column), At(b, j, column));
}

void SymGeometryFormulas::EliminateBelowPivot(int32_t lastRow, int32_t n, LinearRows& a, SolverVector& c,
                                              int32_t k) const
{
    const SymScalar pivot = At(a, k, k);
    for (int32_t i = k + 1; i <= lastRow; ++i)
        c[i] = c[i] - SymScalarDivide(At(a, i, k) * c[k], pivot);
    // The entries below the pivot are left; nothing reads them again.
    for (int32_t j = k + 1; j <= n; ++j)
    {
        const SymScalar multiplier = formulas->MakeIntermediate(SymScalarDivide(At(a, k, j), pivot), 0);
        for (int32_t i = k + 1; i <= lastRow; ++i)
            At(a, i, j) = At(a, i, j) - At(a, i, k) * multiplier;
    }
}

void SymGeometryFormulas::SolveLineOfSolutions(int32_t n, const LinearRows& a, const SolverVector& c,
                                               SolverVector& direction, SolverVector& base,
                                               int32_t& flag) const
{
    direction[n + 1] = SymScalar(0);
    base[n + 1] = SymScalar(1);
    direction[n] = SymScalar(1);
    base[n] = SymScalar(0);
    for (int32_t i = n - 1; i >= 1; --i)
    {
        const SymScalar pivot = At(a, i, i);
        if (BelowPivotTolerance(pivot))
        {
            flag = 1;
            return;
        }
        SymScalar d(0);
        SymScalar x = SymScalarDivide(c[i], pivot);
        for (int32_t j = i + 1; j <= n; ++j)
        {
            d = d - SymScalarDivide(At(a, i, j) * direction[j], pivot);
            x = x - SymScalarDivide(At(a, i, j) * base[j], pivot);
        }
        direction[i] = formulas->MakeIntermediate(d, 0);
        base[i] = formulas->MakeIntermediate(x, 0);
    }
}

void SymGeometryFormulas::QuadricAlongLine(int32_t n, const QuadricMatrix& b, const SolverVector& direction,
                                           const SolverVector& base, SymScalar& qa, SymScalar& qb,
                                           SymScalar& qc)
{
    qa = SymScalar(0);
    qb = SymScalar(0);
    qc = SymScalar(0);
    for (int32_t i = 1; i <= n + 1; ++i)
        for (int32_t j = 1; j <= n + 1; ++j)
        {
            const SymScalar& entry = At(b, i, j);
            qa += (entry * direction[i]) * direction[j];
            qb += entry * (direction[i] * base[j] + direction[j] * base[i]);
            qc += (entry * base[i]) * base[j];
        }
}

void SymGeometryFormulas::BackSubstitute(int32_t n, const LinearRows& a, const SolverVector& c,
                                         SolverVector& x) const
{
    for (int32_t i = n - 1; i >= 1; --i)
    {
        SymScalar sum(0);
        for (int32_t j = i + 1; j <= n; ++j)
            sum = sum + At(a, i, j) * x[j];
        sum = formulas->MakeIntermediate(sum, 0);
        x[i] = SymScalarDivide(c[i] - sum, At(a, i, i));
    }
}

void SymGeometryFormulas::UndoColumnSwaps(SolverVector& x, const SwapRecord& record)
{
    for (auto swap = record.rbegin(); swap != record.rend(); ++swap)
        std::swap(x[swap->first], x[swap->second]);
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
    // A double root but for rounding: the discriminant is negligible beside
    // the two terms it is the difference of.
    const ZRReal terms = fabs(qb.Value() * qb.Value()) + fabs(ZRReal(4) * qa.Value() * qc.Value());
    if (tolerant && IsNegligibleBeside(discriminant.Value(), terms))
    {
        t1 = (-qb) * reciprocal;
        return 1;
    }
    discriminant = formulas->MakeIntermediate(sqrt(discriminant), 0);
    t1 = (-qb + discriminant) * reciprocal;
    t2 = (-qb - discriminant) * reciprocal;
    if (nearlyLinear)
    {
        // Where qa evaluates to zero the quadratic formula divides by zero;
        // the linear root takes over there.
        const SymScalar linear = linearRoot();
        t1 = SymScalar(new IfZeroRValue(qa, linear, t1));
        t2 = SymScalar(new IfZeroRValue(qa, linear, t2));
    }
    return 2;
}

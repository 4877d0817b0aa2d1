#include "numeric/LinearSolve.h"

#include <utility>

namespace
{
const ZRReal pivotTolerance = 1e-30;

// The first row r >= column whose entry in the column has the largest magnitude, with that magnitude;
// a later row wins only when strictly larger.
int FindPivotRow(int n, const ZRReal* matrix, int stride, int column, ZRReal& largest)
{
    int pivotRow = column;
    largest = 0.0;
    for (int r = column; r < n; ++r)
    {
        const ZRReal magnitude = fabs(matrix[r * stride + column]);
        if (magnitude > largest)
        {
            largest = magnitude;
            pivotRow = r;
        }
    }
    return pivotRow;
}

// Exchanges rows i and p over the columns from i on, and their right sides.
void ExchangeRows(int n, ZRReal* matrix, ZRReal* b, int stride, int i, int p)
{
    for (int k = i; k < n; ++k)
        std::swap(matrix[i * stride + k], matrix[p * stride + k]);
    std::swap(b[i], b[p]);
}

// Adds multiples of row i to the rows below it so that column i vanishes there. The entries of column i
// below the pivot are never read again and are left as they are.
void EliminateBelow(int n, ZRReal* matrix, ZRReal* b, int stride, int i)
{
    const ZRReal e = matrix[i * stride + i].Reciprocal() * -1;
    for (int r = i + 1; r < n; ++r)
    {
        const ZRReal m = matrix[r * stride + i] * e;
        b[r] = b[r] + m * b[i];
        for (int k = i + 1; k < n; ++k)
            matrix[r * stride + k] = matrix[r * stride + k] + m * matrix[i * stride + k];
    }
}

void SubstituteBack(int n, const ZRReal* matrix, const ZRReal* b, ZRReal* x, int stride)
{
    for (int i = n - 1; i >= 0; --i)
    {
        ZRReal sum = 0.0;
        for (int k = i + 1; k < n; ++k)
            sum = sum + matrix[i * stride + k] * x[k];
        x[i] = (b[i] - sum) * matrix[i * stride + i].Reciprocal();
    }
}
} // namespace

int SolveLinearSystem(int n, ZRReal* matrix, ZRReal* b, ZRReal* x, int& singular, int stride)
{
    singular = 0;
    // The last column is searched too, so that a zero last pivot counts as singular instead of giving
    // infinite or indeterminate values.
    for (int i = 0; i < n; ++i)
    {
        ZRReal largest;
        const int p = FindPivotRow(n, matrix, stride, i, largest);
        if (largest < pivotTolerance)
        {
            singular = 1;
            return 1;
        }
        if (p != i)
            ExchangeRows(n, matrix, b, stride, i, p);
        EliminateBelow(n, matrix, b, stride, i);
    }
    SubstituteBack(n, matrix, b, x, stride);
    return n == 1 ? 1 : 0;
}

#pragma once

#include "algebra/scalar/SymScalar.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class DenseMatrix;

// A small matrix of exact symbolic scalars, read element by element, with the exact determinant and the
// numerators of Cramer's rule.
//
// The derived views (minors, matrices with a replaced column) read through to another matrix, so the
// recursive determinant expansion copies no elements.
class SymMatrix
{
public:
    SymMatrix(int32_t rows, int32_t columns);
    virtual ~SymMatrix() = default;

    // A copy of the element at (row, column); both indexes must lie inside the matrix.
    virtual SymScalar Element(int32_t row, int32_t column) const = 0;
    virtual int32_t Rows() const;
    virtual int32_t Columns() const;

    // The exact determinant by expansion along the first row, not simplified; exact zero entries add no
    // term. A 0 x 0 matrix gives the integer 0, and so does a matrix that is not square, which has no
    // determinant.
    SymScalar Determinant() const;
    // For each column i of rightHandSides and each column j of this matrix, x(j, i) becomes the
    // determinant of this matrix with column j replaced by column i of rightHandSides. Divided by the
    // determinant of this matrix, which is left to the caller, x solves this * x = rightHandSides. The
    // matrix must be square, rightHandSides must have as many rows and x must be Columns() x
    // rightHandSides.Columns(); otherwise x is left untouched.
    void CramerNumerators(const SymMatrix& rightHandSides, DenseMatrix& x) const;

protected:
    int32_t rows;
    int32_t columns;
};

// A matrix that owns its elements, stored row after row.
class DenseMatrix : public SymMatrix
{
public:
    // Every element is the exact integer 0; a negative size counts as 0.
    DenseMatrix(int32_t rows, int32_t columns);

    SymScalar Element(int32_t row, int32_t column) const override;
    // The element itself, for filling the matrix.
    SymScalar& operator()(int32_t row, int32_t column);

    // Every element becomes factor * element, the factor as left operand.
    void MultiplyBy(const SymScalar& factor);

private:
    // The position of (row, column) in the row-after-row storage.
    size_t Index(int32_t row, int32_t column) const;

    std::vector<SymScalar> elements;
};

// The matrix left when one row and one column are removed from a parent; it must not outlive the parent.
class MinorMatrix : public SymMatrix
{
public:
    MinorMatrix(const SymMatrix* parent, int32_t removedRow, int32_t removedColumn);

    SymScalar Element(int32_t row, int32_t column) const override;

private:
    const SymMatrix* parent;
    int32_t removedRow;
    int32_t removedColumn;
};

// A parent matrix with one column read from a column of another matrix; it must not outlive either.
class ColumnReplacedMatrix : public SymMatrix
{
public:
    ColumnReplacedMatrix(const SymMatrix* parent, int32_t replacedColumn, const SymMatrix* source,
                         int32_t sourceColumn);

    SymScalar Element(int32_t row, int32_t column) const override;

private:
    const SymMatrix* parent;
    int32_t replacedColumn;
    const SymMatrix* source;
    int32_t sourceColumn;
};

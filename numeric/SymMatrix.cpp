#include "numeric/SymMatrix.h"

#include <algorithm>

namespace
{
// The sum over the columns i of the first row of (-1)^i * element(0, i) * det(minor(0, i)). Exact zero
// entries make their product 0, which the sum drops.
SymScalar ExpandAlongFirstRow(const SymMatrix& matrix)
{
    SymScalar sum(0);
    for (int32_t i = 0; i < matrix.Columns(); ++i)
    {
        const MinorMatrix minor(&matrix, 0, i);
        SymScalar term = matrix.Element(0, i) * minor.Determinant();
        if (i % 2 == 1)
            term = -term;
        sum = sum + term;
    }
    return sum;
}

// A size that cannot go below 0: a negative request, or the minor of an empty matrix, is empty.
int32_t ClampedSize(int32_t size)
{
    return std::max<int32_t>(size, 0);
}
} // namespace

SymMatrix::SymMatrix(int32_t rows, int32_t columns) : rows(ClampedSize(rows)), columns(ClampedSize(columns))
{
}

int32_t SymMatrix::Rows() const
{
    return rows;
}

int32_t SymMatrix::Columns() const
{
    return columns;
}

SymScalar SymMatrix::Determinant() const
{
    const int32_t n = Rows();
    if (n != Columns())
        return SymScalar(0);
    if (n == 1)
        return Element(0, 0);
    if (n == 2)
        return Element(0, 0) * Element(1, 1) - Element(0, 1) * Element(1, 0);
    return ExpandAlongFirstRow(*this);
}

void SymMatrix::CramerNumerators(const SymMatrix& rightHandSides, DenseMatrix& x) const
{
    const bool shapesFit = Rows() == Columns() && rightHandSides.Rows() == Rows() && x.Rows() == Columns() &&
                           x.Columns() == rightHandSides.Columns();
    if (!shapesFit)
        return;
    for (int32_t i = 0; i < rightHandSides.Columns(); ++i)
    {
        for (int32_t j = 0; j < Columns(); ++j)
        {
            const ColumnReplacedMatrix replaced(this, j, &rightHandSides, i);
            x(j, i) = replaced.Determinant();
        }
    }
}

DenseMatrix::DenseMatrix(int32_t rows, int32_t columns)
    : SymMatrix(rows, columns), elements(static_cast<size_t>(this->rows) * static_cast<size_t>(this->columns))
{
}

SymScalar DenseMatrix::Element(int32_t row, int32_t column) const
{
    return elements[Index(row, column)];
}

SymScalar& DenseMatrix::operator()(int32_t row, int32_t column)
{
    return elements[Index(row, column)];
}

size_t DenseMatrix::Index(int32_t row, int32_t column) const
{
    return static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
}

void DenseMatrix::MultiplyBy(const SymScalar& factor)
{
    for (int32_t r = 0; r < rows; ++r)
    {
        for (int32_t c = 0; c < columns; ++c)
            (*this)(r, c) = factor * Element(r, c);
    }
}

MinorMatrix::MinorMatrix(const SymMatrix* parent, int32_t removedRow, int32_t removedColumn)
    : SymMatrix(parent->Rows() - 1, parent->Columns() - 1), parent(parent), removedRow(removedRow),
      removedColumn(removedColumn)
{
}

SymScalar MinorMatrix::Element(int32_t row, int32_t column) const
{
    return parent->Element(row >= removedRow ? row + 1 : row, column >= removedColumn ? column + 1 : column);
}

ColumnReplacedMatrix::ColumnReplacedMatrix(const SymMatrix* parent, int32_t replacedColumn,
                                           const SymMatrix* source, int32_t sourceColumn)
    : SymMatrix(parent->Rows(), parent->Columns()), parent(parent), replacedColumn(replacedColumn),
      source(source), sourceColumn(sourceColumn)
{
}

SymScalar ColumnReplacedMatrix::Element(int32_t row, int32_t column) const
{
    if (column == replacedColumn)
        return source->Element(row, sourceColumn);
    return parent->Element(row, column);
}

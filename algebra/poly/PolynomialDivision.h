#pragma once

#include "algebra/poly/Polynomial.h"

#include <cstdint>
#include <vector>

// The signs of the columns still available in a cofactor expansion: 0 for a
// column taken by an outer row, and +1, -1, +1, ... from left to right over
// the available ones.
struct ColumnSigns
{
    // n columns, signs 1, -1, 1, ...
    explicit ColumnSigns(int n);

    // Marks the column as taken and re-alternates the available columns
    // after it.
    void RemoveColumn(int column);

    int32_t count;
    std::vector<int32_t> signs;
};

// The Bézout matrix of two polynomials in one variable, whose determinant is
// their resultant up to a non-zero constant factor.
//
// Row r is a coefficient list whose exponent e stands for column e. The rows
// are constant multiples of the classical rows (raw coefficient lists and
// common-factor scaling), which is all that the zero test or an implicit
// equation built from the determinant needs.
class BezoutMatrix
{
public:
    // The matrix of order max(deg p, deg q), filled with the polynomial of
    // larger degree first (p when the degrees are equal).
    BezoutMatrix(const Polynomial& p, const Polynomial& q);

    // Fills the rows for a of degree m and b of degree k, m ≥ k: b, b·x, ...
    // for the m − k rows of the degree difference, then the Bézout rows.
    void Fill(const Polynomial& a, const Polynomial& b);
    void SetRow(int row, const ZRCoefficientList& list);
    // Row j of the Bézout construction of a and b2 (b raised to a's degree)
    // into the given row.
    void SetBezoutRow(const Polynomial& a, const Polynomial& b2, int j, int row);

    // The cofactor expansion of the rows from row on, over the available
    // columns; unsimplified.
    SymScalar Minor(int row, const ColumnSigns& signs) const;
    // The determinant: multiplied out in canonical form when every entry is
    // polynomial, else unsimplified. Callers perform and expand it.
    SymScalar Determinant() const;

    int Order() const { return n; }
    const ZRCoefficientList& Row(int row) const { return rows[static_cast<size_t>(row)]; }

private:
    std::vector<ZRCoefficientList> rows;
    int n;
};

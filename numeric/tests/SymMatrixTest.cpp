#include "numeric/SymMatrix.h"

#include "algebra/nodes/RValue.h"
#include "numeric/LinearSolve.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

// Exact arithmetic builds unsimplified nodes here (2 * 3 stays a product until it is performed), so the
// results are checked through their numeric values, which are computed exactly for small integers.
namespace
{
using IntegerRows = std::vector<std::vector<int>>;

DenseMatrix IntegerMatrix(const IntegerRows& rows)
{
    const int32_t columns = rows.empty() ? 0 : static_cast<int32_t>(rows[0].size());
    DenseMatrix matrix(static_cast<int32_t>(rows.size()), columns);
    for (int32_t r = 0; r < matrix.Rows(); ++r)
    {
        for (int32_t c = 0; c < columns; ++c)
            matrix(r, c) = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
    }
    return matrix;
}

// A square matrix filled row after row from the given elements.
DenseMatrix SquareMatrix(int32_t n, const std::vector<SymScalar>& elements)
{
    DenseMatrix matrix(n, n);
    for (int32_t m = 0; m < n * n; ++m)
        matrix(m / n, m % n) = elements[static_cast<size_t>(m)];
    return matrix;
}

// Fresh variables "v0", "v1", ... with the given values.
std::vector<SymScalar> Variables(const std::vector<double>& values)
{
    std::vector<SymScalar> variables;
    for (size_t k = 0; k < values.size(); ++k)
        variables.emplace_back(L"v" + std::to_wstring(k), ZRReal(values[k]));
    return variables;
}

double ValueAt(const SymScalar& x, const std::vector<SymScalar>& variables, const std::vector<double>& point)
{
    const std::vector<ZRReal> values(point.begin(), point.end());
    return x.EvaluateAtValues(variables.data(), values.data(), static_cast<int>(variables.size())).Value();
}

// The determinant written out (the element, a d - b c, and the rule of Sarrus), independent of the
// expansion tested.
double ExplicitDeterminant(const std::vector<double>& e)
{
    if (e.size() == 1)
        return e[0];
    if (e.size() == 4)
        return e[0] * e[3] - e[1] * e[2];
    return e[0] * e[4] * e[8] + e[1] * e[5] * e[6] + e[2] * e[3] * e[7] - e[2] * e[4] * e[6] -
           e[0] * e[5] * e[7] - e[1] * e[3] * e[8];
}

// Names a case that carries a description in the messages of a failing test.
template <typename Case>
requires requires(const Case& c)
{
    c.what;
}
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.what;
}

struct MinorCase
{
    int32_t removedRow;
    int32_t removedColumn;
    // The parent positions of the minor's elements, row after row, as row * 3 + column.
    std::vector<int> parentPositions;
};

void PrintTo(const MinorCase& c, std::ostream* os)
{
    *os << "without row " << c.removedRow << " and column " << c.removedColumn;
}

class MinorMatrixCases : public ::testing::TestWithParam<MinorCase>
{
};

TEST_P(MinorMatrixCases, ReadsTheRemainingParentElements)
{
    const MinorCase& c = GetParam();
    const DenseMatrix parent = IntegerMatrix({{0, 1, 2}, {3, 4, 5}, {6, 7, 8}});
    const MinorMatrix minor(&parent, c.removedRow, c.removedColumn);

    ASSERT_EQ(minor.Rows(), 2);
    ASSERT_EQ(minor.Columns(), 2);
    for (int m = 0; m < 4; ++m)
    {
        SCOPED_TRACE(m);
        const int position = c.parentPositions[static_cast<size_t>(m)];
        EXPECT_EQ(minor.Element(m / 2, m % 2).Node(), parent.Element(position / 3, position % 3).Node());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MinorMatrixCases,
                         ::testing::Values(MinorCase{0, 1, {3, 5, 6, 8}}, MinorCase{2, 2, {0, 1, 3, 4}},
                                           MinorCase{1, 0, {1, 2, 7, 8}}));

TEST(ColumnReplacedMatrix, ReadsTheReplacedColumnFromTheSource)
{
    const DenseMatrix parent = IntegerMatrix({{1, 2}, {3, 4}});
    const DenseMatrix source = IntegerMatrix({{5, 6}, {7, 8}});
    const ColumnReplacedMatrix replaced(&parent, 0, &source, 1);

    ASSERT_EQ(replaced.Rows(), 2);
    ASSERT_EQ(replaced.Columns(), 2);
    EXPECT_EQ(replaced.Element(0, 0).Node(), source.Element(0, 1).Node());
    EXPECT_EQ(replaced.Element(1, 0).Node(), source.Element(1, 1).Node());
    EXPECT_EQ(replaced.Element(0, 1).Node(), parent.Element(0, 1).Node());
    EXPECT_EQ(replaced.Element(1, 1).Node(), parent.Element(1, 1).Node());
}

TEST(DenseMatrix, StartsWithExactZerosAndTreatsNegativeSizesAsEmpty)
{
    const DenseMatrix matrix(2, 3);
    for (int32_t m = 0; m < 6; ++m)
        EXPECT_TRUE(matrix.Element(m / 3, m % 3).IsZero());
    const DenseMatrix empty(-1, 2);
    EXPECT_EQ(empty.Rows(), 0);
    EXPECT_EQ(empty.Columns(), 2);
}

TEST(DenseMatrix, MultiplyByPutsTheFactorFirst)
{
    DenseMatrix matrix = IntegerMatrix({{0, 2}, {1, -3}});
    const SymScalar factor(L"f", ZRReal(5));

    matrix.MultiplyBy(factor);

    EXPECT_TRUE(matrix.Element(0, 0).IsZero());
    EXPECT_EQ(matrix.Element(1, 0).Node(), factor.Node());
    const SymScalar product = matrix.Element(0, 1);
    ASSERT_EQ(product.Node()->TypeCode(), ProductTypeCode);
    EXPECT_EQ(product.Node()->Operand1().Node(), factor.Node());
    EXPECT_EQ(matrix.Element(1, 1).Value(), ZRReal(-15));
}

struct IntegerDeterminantCase
{
    const char* what;
    IntegerRows rows;
    int determinant;
};

class IntegerDeterminants : public ::testing::TestWithParam<IntegerDeterminantCase>
{
};

TEST_P(IntegerDeterminants, AreExact)
{
    const IntegerDeterminantCase& c = GetParam();
    EXPECT_EQ(IntegerMatrix(c.rows).Determinant().Value(), ZRReal(c.determinant));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerDeterminants,
    ::testing::Values(IntegerDeterminantCase{"empty", {}, 0}, IntegerDeterminantCase{"one by one", {{7}}, 7},
                      IntegerDeterminantCase{"two by two", {{1, 2}, {3, 4}}, -2},
                      IntegerDeterminantCase{"three by three", {{2, 0, 1}, {1, 3, 2}, {1, 1, 4}}, 18},
                      IntegerDeterminantCase{"singular", {{1, 2, 3}, {2, 4, 6}, {0, 1, 5}}, 0},
                      IntegerDeterminantCase{
                          "four by four", {{1, 2, 0, 1}, {0, 1, 3, 2}, {2, 0, 1, 1}, {1, 1, 1, 0}}, -15},
                      IntegerDeterminantCase{"not square", {{1, 2, 3}, {4, 5, 6}}, 0},
                      IntegerDeterminantCase{"not square, more rows", {{1, 2}, {3, 4}, {5, 6}}, 0}));

using EntryBuilder = std::function<std::vector<SymScalar>(const std::vector<SymScalar>& v)>;

struct SymbolicDeterminantCase
{
    const char* what;
    int32_t n;
    // The values of the variables when they are made.
    std::vector<double> start;
    EntryBuilder entries;
    // Further values of the variables at which the determinant is evaluated again.
    std::vector<std::vector<double>> points;
};

class SymbolicDeterminants : public ::testing::TestWithParam<SymbolicDeterminantCase>
{
};

TEST_P(SymbolicDeterminants, AgreeWithTheExplicitFormulaAtEveryPoint)
{
    const SymbolicDeterminantCase& c = GetParam();
    const std::vector<SymScalar> variables = Variables(c.start);
    const std::vector<SymScalar> entries = c.entries(variables);
    const SymScalar determinant = SquareMatrix(c.n, entries).Determinant();

    std::vector<std::vector<double>> points = c.points;
    points.insert(points.begin(), c.start);
    for (const std::vector<double>& point : points)
    {
        SCOPED_TRACE(::testing::PrintToString(point));
        std::vector<double> entryValues;
        for (const SymScalar& entry : entries)
            entryValues.push_back(ValueAt(entry, variables, point));
        EXPECT_NEAR(ValueAt(determinant, variables, point), ExplicitDeterminant(entryValues), 1e-9);
    }
    EXPECT_NEAR(determinant.Value().Value(), ValueAt(determinant, variables, c.start), 1e-9);
}

std::vector<SymScalar> Plain(const std::vector<SymScalar>& v)
{
    return v;
}

std::vector<SymScalar> Mixed2(const std::vector<SymScalar>& v)
{
    return {v[0] * v[1], v[0] + SymScalar(1), SymScalar(3), v[1] - v[0]};
}

std::vector<SymScalar> Mixed3(const std::vector<SymScalar>& v)
{
    return {v[0],         SymScalar(2), v[1] * v[1],  SymScalar(-1), v[0] + v[1],
            SymScalar(0), v[1],         SymScalar(4), v[0]};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SymbolicDeterminants,
    ::testing::Values(SymbolicDeterminantCase{"one by one", 1, {2.5}, Plain, {{-4}}},
                      SymbolicDeterminantCase{
                          "two by two a d - b c", 2, {1, 2, 3, 4}, Plain, {{5, -1, 0.5, 2}, {0, 0, 0, 0}}},
                      SymbolicDeterminantCase{"two by two expressions", 2, {2, 3}, Mixed2, {{-1, 0.25}}},
                      SymbolicDeterminantCase{"three by three variables",
                                              3,
                                              {1, 2, 3, 4, 5, 6, 7, 8, 10},
                                              Plain,
                                              {{2, -1, 0, 3, 1, 4, -2, 5, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9}}},
                      SymbolicDeterminantCase{
                          "three by three with constants", 3, {2, -3}, Mixed3, {{0.5, 7}}}));

struct ZeroInFirstRowCase
{
    int zeroColumn;
    int32_t terms;
};

class ZeroInFirstRow : public ::testing::TestWithParam<ZeroInFirstRowCase>
{
};

TEST_P(ZeroInFirstRow, AddsNoTermForThatColumn)
{
    const ZeroInFirstRowCase& c = GetParam();
    std::vector<SymScalar> entries = Variables({1, 2, 3, 4, 5, 6, 7, 8, 10});
    if (c.zeroColumn >= 0)
        entries[static_cast<size_t>(c.zeroColumn)] = SymScalar(0);

    const SymScalar determinant = SquareMatrix(3, entries).Determinant();

    ASSERT_EQ(determinant.Node()->TypeCode(), SumTypeCode);
    EXPECT_EQ(determinant.Node()->OperandCount(), c.terms);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZeroInFirstRow,
                         ::testing::Values(ZeroInFirstRowCase{-1, 3}, ZeroInFirstRowCase{0, 2},
                                           ZeroInFirstRowCase{1, 2}, ZeroInFirstRowCase{2, 2}));

struct CramerCase
{
    const char* what;
    IntegerRows matrix;
    // One column of right-hand sides per system.
    IntegerRows rightHandSides;
};

// Every case starts from the numerators of its matrix and right-hand sides.
class CramerNumerators : public ::testing::TestWithParam<CramerCase>
{
protected:
    CramerNumerators()
        : matrix(IntegerMatrix(GetParam().matrix)), rightHandSides(IntegerMatrix(GetParam().rightHandSides)),
          x(matrix.Columns(), rightHandSides.Columns())
    {
        matrix.CramerNumerators(rightHandSides, x);
    }

    // The solution of matrix * x = column i of the right-hand sides by the numeric linear solve.
    static std::vector<double> NumericSolution(const CramerCase& c, size_t i)
    {
        const int n = static_cast<int>(c.matrix.size());
        std::vector<ZRReal> a;
        std::vector<ZRReal> b;
        for (int r = 0; r < n; ++r)
        {
            a.insert(a.end(), c.matrix[static_cast<size_t>(r)].begin(),
                     c.matrix[static_cast<size_t>(r)].end());
            b.emplace_back(c.rightHandSides[static_cast<size_t>(r)][i]);
        }
        std::vector<ZRReal> x(static_cast<size_t>(n));
        int singular = 0;
        SolveLinearSystem(n, a.data(), b.data(), x.data(), singular, n);
        EXPECT_EQ(singular, 0);
        std::vector<double> solution;
        for (const ZRReal& value : x)
            solution.push_back(value.Value());
        return solution;
    }

    const DenseMatrix matrix;
    const DenseMatrix rightHandSides;
    DenseMatrix x;
};

TEST_P(CramerNumerators, OverTheDeterminantSolveTheSystem)
{
    const double determinant = matrix.Determinant().Value().Value();
    for (int32_t i = 0; i < rightHandSides.Columns(); ++i)
    {
        const std::vector<double> solution = NumericSolution(GetParam(), static_cast<size_t>(i));
        for (int32_t j = 0; j < matrix.Columns(); ++j)
        {
            SCOPED_TRACE(::testing::Message() << "x(" << j << ", " << i << ")");
            EXPECT_NEAR(x.Element(j, i).Value().Value() / determinant, solution[static_cast<size_t>(j)],
                        1e-9);
        }
    }
}

TEST_P(CramerNumerators, ScaledByMinusTheReciprocalDeterminantSolveTheNegatedSystem)
{
    x.MultiplyBy(SymScalarDivide(SymScalar(-1), matrix.Determinant()));

    for (int32_t i = 0; i < rightHandSides.Columns(); ++i)
    {
        for (int32_t r = 0; r < matrix.Rows(); ++r)
        {
            SCOPED_TRACE(::testing::Message() << "row " << r << " of system " << i);
            double sum = rightHandSides.Element(r, i).Value().Value();
            for (int32_t k = 0; k < matrix.Columns(); ++k)
                sum += matrix.Element(r, k).Value().Value() * x.Element(k, i).Value().Value();
            EXPECT_NEAR(sum, 0.0, 1e-9);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CramerNumerators,
    ::testing::Values(CramerCase{"two by two", {{2, 1}, {1, 3}}, {{5}, {10}}},
                      CramerCase{"pivoting order", {{0, 1}, {1, 0}}, {{2}, {3}}},
                      CramerCase{"three by three", {{2, 0, 1}, {1, 3, 2}, {1, 1, 4}}, {{1}, {-2}, {7}}},
                      CramerCase{"two systems at once", {{4, -2}, {1, 1}}, {{2, 0}, {3, 1}}}));

TEST(CramerNumerators, FirstNumeratorIsTheDeterminantWithTheFirstColumnReplaced)
{
    const std::vector<SymScalar> v = Variables({2, -1, 3, 5, 7, -4});
    const DenseMatrix matrix = SquareMatrix(2, {v[0], v[1], v[2], v[3]});
    DenseMatrix rightHandSides(2, 1);
    rightHandSides(0, 0) = v[4];
    rightHandSides(1, 0) = v[5];
    DenseMatrix x(2, 1);

    matrix.CramerNumerators(rightHandSides, x);

    const SymScalar expected = ColumnReplacedMatrix(&matrix, 0, &rightHandSides, 0).Determinant();
    for (const std::vector<double>& point : {std::vector<double>{2, -1, 3, 5, 7, -4}, {1, 4, -2, 0.5, 3, 9}})
    {
        SCOPED_TRACE(::testing::PrintToString(point));
        EXPECT_NEAR(ValueAt(x.Element(0, 0), v, point), point[4] * point[3] - point[1] * point[5], 1e-9);
        EXPECT_NEAR(ValueAt(x.Element(0, 0), v, point), ValueAt(expected, v, point), 1e-9);
    }
}

TEST(CramerNumerators, LeaveTheResultUntouchedWhenTheShapesDoNotFit)
{
    const DenseMatrix square = IntegerMatrix({{2, 1}, {1, 3}});
    const DenseMatrix threeRows = IntegerMatrix({{1}, {2}, {3}});
    DenseMatrix x(2, 1);
    x(0, 0) = 9;
    x(1, 0) = 9;

    square.CramerNumerators(threeRows, x);
    DenseMatrix wrongSize(3, 1);
    square.CramerNumerators(IntegerMatrix({{1}, {2}}), wrongSize);

    EXPECT_EQ(x.Element(0, 0).Value(), ZRReal(9));
    EXPECT_EQ(x.Element(1, 0).Value(), ZRReal(9));
    for (int32_t r = 0; r < 3; ++r)
        EXPECT_TRUE(wrongSize.Element(r, 0).IsZero());
}
} // namespace

#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymQuadraticForm.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace
{
class SolverTest : public ::testing::Test
{
protected:
    ConstructionFormulas record{nullptr};
    SymGeometryFormulas library{&record};
};

using Rows = SymGeometryFormulas::LinearRows;
using Quadric = SymGeometryFormulas::QuadricMatrix;
using Vector = SymGeometryFormulas::SolverVector;

// A line a*x + b*y + c = 0 against the unit circle.
struct circle_line_case
{
    const char* name;
    int a, b, c;
    int32_t count;
    double p1x, p1y, p2x, p2y;
};

class UnitCircleLineTest : public SolverTest, public ::testing::WithParamInterface<circle_line_case>
{
};

TEST_P(UnitCircleLineTest, GivesThePointsInTheRootOrder)
{
    const circle_line_case& c = GetParam();
    const SymQuadraticForm circle(&library);
    const SymPoint untouched(SymScalar(7), SymScalar(7));
    SymVector p1 = untouched, p2 = untouched;
    int32_t flag = 5;
    ASSERT_EQ(circle.IntersectLine(SymScalar(c.a), SymScalar(c.b), SymScalar(c.c), p1, p2, flag), c.count);
    EXPECT_EQ(flag, 0);
    if (c.count == 0)
    {
        // A line that misses the circle leaves both points alone.
        EXPECT_TRUE(SameExpression(p1.X(), SymScalar(7)));
        EXPECT_TRUE(SameExpression(p2.Y(), SymScalar(7)));
        return;
    }
    ExpectPoint(p1, c.p1x, c.p1y);
    ExpectPoint(p2, c.p2x, c.p2y);
}

const double half = std::sqrt(0.5);

INSTANTIATE_TEST_SUITE_P(Lines, UnitCircleLineTest,
                         ::testing::Values(
                             // y = 0: x is free (|a| is the smaller), the exchange is undone.
                             circle_line_case{"XAxis", 0, 1, 0, 2, 1, 0, -1, 0},
                             // x = 0: y is free without any exchange.
                             circle_line_case{"YAxis", 1, 0, 0, 2, 0, 1, 0, -1},
                             // Equal magnitudes leave the second unknown free.
                             circle_line_case{"Diagonal", 1, 1, 0, 2, -half, half, half, -half},
                             circle_line_case{"AntiDiagonal", 1, -1, 0, 2, half, half, -half, -half},
                             // A touching line gives the point twice.
                             circle_line_case{"Tangent", 1, 0, -1, 2, 1, 0, 1, 0},
                             circle_line_case{"Missing", 1, 0, -2, 0, 0, 0, 0, 0},
                             circle_line_case{"MissingSlanted", 3, 4, 10, 0, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SolverTest, LineWithoutNormalSetsTheFlagAndWritesNothing)
{
    const SymPoint untouched(SymScalar(7), SymScalar(7));
    SymVector p1 = untouched, p2 = untouched;
    int32_t flag = 0;
    EXPECT_EQ(
        SymQuadraticForm(&library).IntersectLine(SymScalar(0), SymScalar(0), SymScalar(1), p1, p2, flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(SameExpression(p1.X(), SymScalar(7)));
    EXPECT_TRUE(SameExpression(p2.X(), SymScalar(7)));
}

// A system of n - 1 rows and the quadric |x - centre|^2 = radius^2 in n
// unknowns.
struct system_case
{
    const char* name;
    int n;
    std::vector<std::vector<double>> rows; // coefficients, then the right side
    std::vector<double> centre;
    double radius;
    int32_t count;
    int32_t flag;
};

class LinearWithQuadricTest : public SolverTest, public ::testing::WithParamInterface<system_case>
{
protected:
    // Fills the solver's storage from the case.
    void Fill(const system_case& c, Rows& a, Vector& constants, Quadric& b) const
    {
        for (int r = 0; r < c.n - 1; ++r)
        {
            for (int j = 0; j < c.n; ++j)
                a[(r + 1) * SymGeometryFormulas::RowStride + j + 1] = Number(c.rows[r][j]);
            constants[r + 1] = Number(c.rows[r][c.n]);
        }
        const int stride = SymGeometryFormulas::QuadricStride;
        double constant = -c.radius * c.radius;
        for (int i = 1; i <= c.n; ++i)
        {
            const double centre = c.centre[i - 1];
            b[i * stride + i] = SymScalar(1);
            b[i * stride + c.n + 1] = Number(-centre);
            b[(c.n + 1) * stride + i] = Number(-centre);
            constant += centre * centre;
        }
        b[(c.n + 1) * stride + c.n + 1] = Number(constant);
    }

    // The solution satisfies every row and the quadric.
    static void ExpectSolves(const system_case& c, const Vector& x)
    {
        for (int r = 0; r < c.n - 1; ++r)
        {
            double sum = 0;
            for (int j = 0; j < c.n; ++j)
                sum += c.rows[r][j] * ValueOf(x[j + 1]);
            EXPECT_NEAR(sum, c.rows[r][c.n], 1e-9) << "row " << r + 1;
        }
        double square = 0;
        for (int j = 0; j < c.n; ++j)
            square += std::pow(ValueOf(x[j + 1]) - c.centre[j], 2);
        EXPECT_NEAR(square, c.radius * c.radius, 1e-9);
    }
};

TEST_P(LinearWithQuadricTest, SolutionsSatisfyRowsAndQuadric)
{
    const system_case& c = GetParam();
    Rows a;
    Vector constants, first, second;
    Quadric b;
    Fill(c, a, constants, b);
    int32_t flag = 5;
    EXPECT_EQ(library.SolveLinearWithQuadric(c.n, a, constants, first, second, flag, b), c.count);
    EXPECT_EQ(flag, c.flag);
    if (c.count != 2)
        return;
    ExpectSolves(c, first);
    ExpectSolves(c, second);
    double apart = 0;
    for (int j = 1; j <= c.n; ++j)
        apart += std::fabs(ValueOf(first[j]) - ValueOf(second[j]));
    EXPECT_GT(apart, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, LinearWithQuadricTest,
    ::testing::Values(
        system_case{"Diagonal", 3, {{1, -1, 0, 0}, {0, 1, -1, 0}}, {0, 0, 0}, std::sqrt(3.0), 2, 0},
        // The first row has no x and no y: the pivot search must look right
        // and below the diagonal.
        system_case{"PivotInLastColumn", 3, {{0, 0, 2, 1}, {3, 1, 0, 2}}, {1, -1, 0}, 3, 2, 0},
        system_case{"PivotInSecondRow", 3, {{0, 1, 0, 1}, {4, 1, 2, 3}}, {0, 0, 0}, 2, 2, 0},
        system_case{"OffCentre", 3, {{1, 2, 3, 4}, {-2, 1, 1, 0}}, {1, 2, -1}, 5, 2, 0},
        system_case{
            "FourUnknowns", 4, {{1, 1, 0, 0, 1}, {0, 1, 1, 0, 2}, {0, 0, 1, -1, 0}}, {0, 0, 0, 0}, 3, 2, 0},
        system_case{"FourUnknownsShuffled",
                    4,
                    {{0, 0, 0, 4, 1}, {0, 2, 0, 1, 0}, {1, 0, -1, 0, 3}},
                    {1, 0, 0, 1},
                    2,
                    2,
                    0},
        // Dependent rows leave a plane, not a line.
        system_case{"DependentRows", 3, {{1, 1, 1, 1}, {2, 2, 2, 2}}, {0, 0, 0}, 1, 0, 1},
        system_case{"ZeroRow", 3, {{0, 0, 0, 0}, {1, 2, 3, 1}}, {0, 0, 0}, 1, 0, 1},
        system_case{"LineMissesSphere", 3, {{1, 0, 0, 5}, {0, 1, 0, 0}}, {0, 0, 0}, 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SymGeometryFormulasSteps, FreeColumnIsTheSmallestLaterOnTies)
{
    struct free_case
    {
        std::vector<int> row;
        int k;
        int32_t column;
    };
    const free_case cases[] = {{{0, 1}, 1, 1},    {{1, 0}, 1, 2},    {{1, 1}, 1, 2},   {{-3, 2}, 1, 2},
                               {{5, 1, 3}, 1, 2}, {{5, 1, 3}, 2, 3}, {{2, 2, 2}, 1, 3}};
    for (const free_case& c : cases)
    {
        SymGeometryFormulas::LinearRows a;
        const int n = static_cast<int>(c.row.size());
        for (int j = 0; j < n; ++j)
            a[SymGeometryFormulas::RowStride + j + 1] = SymScalar(c.row[j]);
        EXPECT_EQ(SymGeometryFormulas::ChooseFreeColumn(n, a, 1, c.k), c.column);
    }
}

TEST(SymGeometryFormulasSteps, UndoingTheSwapsRestoresTheOrder)
{
    SymGeometryFormulas::LinearRows a;
    SymGeometryFormulas::SwapRecord record;
    SymGeometryFormulas::SwapUnknownColumns(1, a, record, 1, 3);
    SymGeometryFormulas::SwapUnknownColumns(1, a, record, 2, 2);
    SymGeometryFormulas::SwapUnknownColumns(1, a, record, 2, 3);
    ASSERT_EQ(record.size(), 2u);
    // The unknowns now stand in the order (3, 1, 2); undoing gives (1, 2, 3)
    // back in their places.
    SymGeometryFormulas::SolverVector x;
    x[1] = SymScalar(3);
    x[2] = SymScalar(1);
    x[3] = SymScalar(2);
    SymGeometryFormulas::UndoColumnSwaps(x, record);
    for (int j = 1; j <= 3; ++j)
        EXPECT_TRUE(SameExpression(x[j], SymScalar(j))) << j;
}

struct quadratic_case
{
    const char* name;
    double qa, qb, qc;
    bool exactZeroA;
    bool tolerant;
    int32_t count;
    double t1, t2;
    bool conditional;
};

class SolveQuadraticTest : public SolverTest, public ::testing::WithParamInterface<quadratic_case>
{
};

TEST_P(SolveQuadraticTest, RootsAndCount)
{
    const quadratic_case& c = GetParam();
    // A variable keeps a tiny leading coefficient from being exactly zero.
    const SymScalar qa = c.exactZeroA ? SymScalar(0) : Variable(L"q", c.qa);
    const SymScalar qb = c.qb == 0 ? SymScalar(0) : Number(c.qb);
    SymScalar t1(99), t2(99);
    ASSERT_EQ(library.SolveQuadratic(qa, qb, Number(c.qc), t1, t2, c.tolerant), c.count);
    // The quadratic formula cancels digits on a tiny leading coefficient.
    EXPECT_NEAR(ValueOf(t1), c.t1, 1e-6 * std::max(1.0, std::fabs(c.t1)));
    EXPECT_NEAR(ValueOf(t2), c.t2, 1e-6 * std::max(1.0, std::fabs(c.t2)));
    EXPECT_EQ(t1.Node()->TypeCode() == IfZeroTypeCode, c.conditional);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolveQuadraticTest,
    ::testing::Values(quadratic_case{"ZeroLeadingAndMiddle", 0, 0, 3, true, false, 1, 0, 0, false},
                      quadratic_case{"ZeroLeading", 0, 2, -4, true, false, 1, 2, 2, false},
                      // Not tolerant: two roots that fall back to the linear
                      // root where the leading coefficient is zero, as the
                      // conditional's own near-zero test finds it here.
                      quadratic_case{"TinyLeading", 1e-9, 2, -4, false, false, 2, 2, 2, true},
                      // Tolerant: the linear root alone, the second untouched.
                      quadratic_case{"TinyLeadingTolerant", 1e-9, 2, -4, false, true, 1, 2, 99, false},
                      quadratic_case{"TwoRoots", 1, -3, 2, false, false, 2, 2, 1, false},
                      quadratic_case{"DoubleRootTolerant", 1, -2, 1, false, true, 1, 1, 99, false},
                      quadratic_case{"DoubleRoot", 1, -2, 1, false, false, 2, 1, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace

#include "numeric/linear_quadratic.h"

#include "numeric/tests/GeometryAssertions.h"

#include <array>
#include <cmath>

namespace
{
struct RootsCase
{
    const char* what;
    double a, b, c;
    int count;
    double r1, r2;
};

class QuadraticRoots : public ::testing::TestWithParam<RootsCase>
{
};

TEST_P(QuadraticRoots, FindsTheRealRoots)
{
    const RootsCase& c = GetParam();
    ZRReal r1(99);
    ZRReal r2(99);
    ASSERT_EQ(quadratic_roots(c.a, c.b, c.c, r1, r2), c.count);
    if (c.count >= 1)
    {
        EXPECT_TRUE(RealNear(r1, c.r1, 1e-12));
    }
    if (c.count == 2 || (c.count == 1 && std::fabs(c.a) <= 1e-12))
    {
        EXPECT_TRUE(RealNear(r2, c.r2, 1e-12));
    }
    if (c.count == 0)
    {
        EXPECT_TRUE(RealIs(r1, 99));
        EXPECT_TRUE(RealIs(r2, 99));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuadraticRoots,
    ::testing::Values(RootsCase{"two roots", 1, 0, -4, 2, 2, -2}, RootsCase{"double root", 1, -2, 1, 1, 1, 0},
                      RootsCase{"no real root", 1, 0, 1, 0, 0, 0},
                      RootsCase{"linear equation", 0, 2, -4, 1, 2, 2},
                      RootsCase{"nonzero constant has no root", 0, 0, 5, 0, 0, 0},
                      RootsCase{"zero equation reports 0", 0, 0, 0, 1, 0, 0},
                      RootsCase{"zero discriminant without linear term", 1, 0, 0, 2, 0, 0}));

// The arrays of one system in the solver's layout, large enough for four unknowns.
struct SolverArrays
{
    std::array<ZRReal, 20> M{};
    std::array<ZRReal, 5> V{};
    std::array<ZRReal, 36> Q{};
    std::array<ZRReal, 5> F{};
    std::array<ZRReal, 5> S1{};
    std::array<ZRReal, 5> S2{};
    std::int32_t flag = -1;

    int solve(int n) { return solve_linear_quadratic(n, M, V, S1, S2, flag, Q, 0, F); }
};

using Conic = std::array<std::array<double, 3>, 3>;

// The line a*x + b*y = v against the conic with the given symmetric matrix.
SolverArrays line_and_conic(double a, double b, double v, const Conic& conic)
{
    SolverArrays system;
    system.M[6] = a;
    system.M[7] = b;
    system.V[1] = v;
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c)
            system.Q[6 * (r + 1) + c + 1] = conic[r][c];
    return system;
}

const Conic unitCircle = {{{1, 0, 0}, {0, 1, 0}, {0, 0, -1}}};

struct LineConicCase
{
    const char* what;
    double a, b, v;
    Conic conic;
    int count;
    int flag;
};

class SolveLineAndConic : public ::testing::TestWithParam<LineConicCase>
{
};

TEST_P(SolveLineAndConic, CountsTheSolutionsThatSatisfyBothEquations)
{
    const LineConicCase& c = GetParam();
    SolverArrays system = line_and_conic(c.a, c.b, c.v, c.conic);
    ASSERT_EQ(system.solve(2), c.count);
    EXPECT_EQ(system.flag, c.flag);
    for (int k = 0; k < c.count; ++k)
    {
        const auto& s = k == 0 ? system.S1 : system.S2;
        const ZRReal x = s[1];
        const ZRReal y = s[2];
        EXPECT_TRUE(RealNear(ZRReal(c.a) * x + ZRReal(c.b) * y, c.v, 1e-12)) << "solution " << k;
        const ZRReal value = ZRReal(c.conic[0][0]) * x * x + ZRReal(c.conic[1][1]) * y * y +
                             ZRReal(2 * c.conic[0][1]) * x * y + ZRReal(2 * c.conic[0][2]) * x +
                             ZRReal(2 * c.conic[1][2]) * y + ZRReal(c.conic[2][2]);
        EXPECT_TRUE(RealNear(value, 0, 1e-12)) << "solution " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolveLineAndConic,
    ::testing::Values(
        LineConicCase{"tangent line x = 1", 1, 0, 1, unitCircle, 2, 0},
        LineConicCase{"missing line y = 2", 0, 1, 2, unitCircle, 0, 0},
        LineConicCase{"diagonal", 1, 1, 0, unitCircle, 2, 0},
        LineConicCase{"steep line and parabola", 2, 1, 2, {{{1, 0, 0}, {0, 0, -0.5}, {0, -0.5, 0}}}, 2, 0},
        LineConicCase{
            "parallel to a conic that is a line", 1, 0, 1, {{{0, 0, 0.5}, {0, 0, 0}, {0.5, 0, 0}}}, 0, 0},
        LineConicCase{"degenerate line", 0, 0, 1, unitCircle, 0, 1}));

TEST(SolveLinearQuadratic, TangentSolutionsAreTheTouchingPoint)
{
    SolverArrays system = line_and_conic(1, 0, 1, unitCircle);
    ASSERT_EQ(system.solve(2), 2);
    EXPECT_TRUE(VectorNear(s_vector(system.S1[1], system.S1[2]), 1, 0));
    EXPECT_TRUE(VectorNear(s_vector(system.S2[1], system.S2[2]), 1, 0));
}

TEST(SolveLinearQuadratic, SolutionsComeInRootOrder)
{
    SolverArrays system = line_and_conic(1, 1, 0, unitCircle);
    ASSERT_EQ(system.solve(2), 2);
    const double h = std::sqrt(0.5);
    EXPECT_TRUE(VectorNear(s_vector(system.S1[1], system.S1[2]), -h, h));
    EXPECT_TRUE(VectorNear(s_vector(system.S2[1], system.S2[2]), h, -h));
}

TEST(SolveLinearQuadratic, TwoLinearEquationsInThreeUnknowns)
{
    // x + y + z = 1 and x - y = 0 on the sphere x^2 + y^2 + z^2 = 1.
    SolverArrays system;
    system.M[6] = 1;
    system.M[7] = 1;
    system.M[8] = 1;
    system.V[1] = 1;
    system.M[11] = 1;
    system.M[12] = -1;
    system.Q[7] = 1;
    system.Q[14] = 1;
    system.Q[21] = 1;
    system.Q[28] = -1;
    ASSERT_EQ(system.solve(3), 2);
    EXPECT_EQ(system.flag, 0);
    for (const auto* s : {&system.S1, &system.S2})
    {
        const ZRReal x = (*s)[1];
        const ZRReal y = (*s)[2];
        const ZRReal z = (*s)[3];
        EXPECT_TRUE(RealNear(x + y + z, 1, 1e-12));
        EXPECT_TRUE(RealNear(x - y, 0, 1e-12));
        EXPECT_TRUE(RealNear(x * x + y * y + z * z, 1, 1e-12));
    }
}

TEST(SolveLinearQuadratic, RejectsSizesOutsideTheLayout)
{
    SolverArrays system;
    EXPECT_EQ(system.solve(5), 0);
    EXPECT_EQ(system.flag, 1);
    std::array<ZRReal, 10> smallQ{};
    system.flag = 0;
    EXPECT_EQ(
        solve_linear_quadratic(2, system.M, system.V, system.S1, system.S2, system.flag, smallQ, 0, system.F),
        0);
    EXPECT_EQ(system.flag, 1);
}
} // namespace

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

// The line a*x + b*y = v against the conic with the given symmetric matrix.
struct LineConic
{
    std::array<ZRReal, 20> M{};
    std::array<ZRReal, 5> V{};
    std::array<ZRReal, 36> Q{};
    std::array<ZRReal, 5> F{};
    std::array<ZRReal, 5> S1{};
    std::array<ZRReal, 5> S2{};
    std::int32_t flag = -1;

    LineConic(double a, double b, double v, const double (&conic)[3][3])
    {
        M[6] = a;
        M[7] = b;
        V[1] = v;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                Q[static_cast<std::size_t>(6 * (r + 1) + c + 1)] = conic[r][c];
    }

    int solve() { return solve_linear_quadratic(2, M, V, S1, S2, flag, Q, 0, F); }
};

const double unitCircle[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}};

TEST(SolveLinearQuadratic, TangentLineGivesTwoEqualSolutions)
{
    LineConic system(1, 0, 1, unitCircle);
    EXPECT_EQ(system.solve(), 2);
    EXPECT_EQ(system.flag, 0);
    EXPECT_TRUE(RealNear(system.S1[1], 1) && RealNear(system.S1[2], 0));
    EXPECT_TRUE(RealNear(system.S2[1], 1) && RealNear(system.S2[2], 0));
}

TEST(SolveLinearQuadratic, MissingLineGivesNone)
{
    LineConic system(0, 1, 2, unitCircle);
    EXPECT_EQ(system.solve(), 0);
    EXPECT_EQ(system.flag, 0);
}

TEST(SolveLinearQuadratic, DiagonalGivesBothPointsInRootOrder)
{
    LineConic system(1, 1, 0, unitCircle);
    EXPECT_EQ(system.solve(), 2);
    const double h = std::sqrt(0.5);
    EXPECT_TRUE(RealNear(system.S1[1], -h) && RealNear(system.S1[2], h));
    EXPECT_TRUE(RealNear(system.S2[1], h) && RealNear(system.S2[2], -h));
}

TEST(SolveLinearQuadratic, SteepLineSolvesForX)
{
    // 2x + y = 2 meets the parabola y = x^2 at x = -1 +- sqrt(3).
    const double parabola[3][3] = {{1, 0, 0}, {0, 0, -0.5}, {0, -0.5, 0}};
    LineConic system(2, 1, 2, parabola);
    EXPECT_EQ(system.solve(), 2);
    for (const auto* s : {&system.S1, &system.S2})
    {
        const ZRReal x = (*s)[1];
        const ZRReal y = (*s)[2];
        EXPECT_TRUE(RealNear(ZRReal(2) * x + y, 2, 1e-12));
        EXPECT_TRUE(RealNear(x * x - y, 0, 1e-12));
    }
}

TEST(SolveLinearQuadratic, LineMissingADegenerateConicHasNoSolution)
{
    // The conic x = 0 (a line) and the parallel line x = 1.
    const double line[3][3] = {{0, 0, 0.5}, {0, 0, 0}, {0.5, 0, 0}};
    LineConic system(1, 0, 1, line);
    EXPECT_EQ(system.solve(), 0);
    EXPECT_EQ(system.flag, 0);
}

TEST(SolveLinearQuadratic, DegenerateLineSetsTheFlag)
{
    LineConic system(0, 0, 1, unitCircle);
    EXPECT_EQ(system.solve(), 0);
    EXPECT_EQ(system.flag, 1);
}

TEST(SolveLinearQuadratic, TwoLinearEquationsInThreeUnknowns)
{
    // x + y + z = 1 and x - y = 0 on the sphere x^2 + y^2 + z^2 = 1.
    std::array<ZRReal, 20> M{};
    std::array<ZRReal, 5> V{};
    std::array<ZRReal, 36> Q{};
    std::array<ZRReal, 5> F{};
    std::array<ZRReal, 5> S1{};
    std::array<ZRReal, 5> S2{};
    M[6] = 1;
    M[7] = 1;
    M[8] = 1;
    V[1] = 1;
    M[11] = 1;
    M[12] = -1;
    Q[7] = 1;
    Q[14] = 1;
    Q[21] = 1;
    Q[28] = -1;
    std::int32_t flag = -1;
    ASSERT_EQ(solve_linear_quadratic(3, M, V, S1, S2, flag, Q, 0, F), 2);
    EXPECT_EQ(flag, 0);
    for (const auto* s : {&S1, &S2})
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
    std::array<ZRReal, 20> M{};
    std::array<ZRReal, 5> V{};
    std::array<ZRReal, 36> Q{};
    std::array<ZRReal, 5> F{};
    std::array<ZRReal, 5> S1{};
    std::array<ZRReal, 5> S2{};
    std::int32_t flag = 0;
    EXPECT_EQ(solve_linear_quadratic(5, M, V, S1, S2, flag, Q, 0, F), 0);
    EXPECT_EQ(flag, 1);
    std::array<ZRReal, 10> smallQ{};
    flag = 0;
    EXPECT_EQ(solve_linear_quadratic(2, M, V, S1, S2, flag, smallQ, 0, F), 0);
    EXPECT_EQ(flag, 1);
}
} // namespace

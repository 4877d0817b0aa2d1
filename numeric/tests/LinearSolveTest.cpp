#include "numeric/LinearSolve.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace
{
// x starts filled with this, so that a solve that writes nothing is seen.
constexpr double untouched = 7.0;

struct LinearCase
{
    const char* what;
    int n;
    int stride;
    std::vector<double> matrix;
    std::vector<double> b;
    int singular;
    int returned;
    // Empty when x must stay untouched.
    std::vector<double> x;
};

// Names the case in the messages of a failing test.
void PrintTo(const LinearCase& c, std::ostream* os)
{
    *os << c.what;
}

class SolveLinearSystemCases : public ::testing::TestWithParam<LinearCase>
{
};

TEST_P(SolveLinearSystemCases, GivesSolutionOrSingularFlag)
{
    const LinearCase& c = GetParam();
    std::vector<ZRReal> matrix(c.matrix.begin(), c.matrix.end());
    std::vector<ZRReal> b(c.b.begin(), c.b.end());
    std::vector<ZRReal> x(c.n, untouched);
    int singular = -1;

    const int returned = SolveLinearSystem(c.n, matrix.data(), b.data(), x.data(), singular, c.stride);

    EXPECT_EQ(singular, c.singular);
    EXPECT_EQ(returned, c.returned);
    for (int i = 0; i < c.n; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_TRUE(x[i].IsFinite());
        EXPECT_NEAR(x[i].Value(), c.x.empty() ? untouched : c.x[i], 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolveLinearSystemCases,
    ::testing::Values(
        LinearCase{"one by one", 1, 1, {4}, {2}, 0, 1, {0.5}},
        LinearCase{"one by one zero", 1, 1, {0}, {2}, 1, 1, {}},
        LinearCase{"one by one below pivot tolerance", 1, 1, {1e-31}, {2}, 1, 1, {}},
        LinearCase{"rows exchanged", 2, 2, {0, 1, 1, 0}, {2, 3}, 0, 0, {3, 2}},
        LinearCase{"three by three", 3, 3, {2, 1, -1, -3, -1, 2, -2, 1, 2}, {8, -11, -3}, 0, 0, {2, 3, -1}},
        LinearCase{"zero column", 3, 3, {1, 0, 2, 2, 0, 1, 3, 0, 5}, {1, 2, 3}, 1, 1, {}},
        LinearCase{"zero first column", 2, 2, {0, 1, 0, 2}, {1, 2}, 1, 1, {}},
        LinearCase{"zero last pivot", 2, 2, {1, 1, 1, 1}, {1, 2}, 1, 1, {}},
        LinearCase{"zero last column", 3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 0}, {1, 2, 3}, 1, 1, {}},
        LinearCase{"wider stride", 2, 3, {1, 2, 99, 3, 4, 99}, {5, 6}, 0, 0, {-4, 4.5}}));

TEST(SolveLinearSystem, ExchangesWithTheFirstLargestPivot)
{
    // Rows 1 and 2 tie in magnitude in column 0; the earlier one becomes the pivot row.
    ZRReal matrix[] = {1, 0, 0, -2, 1, 0, 2, 0, 1};
    ZRReal b[] = {1, 0, 4};
    ZRReal x[3];
    int singular = -1;

    SolveLinearSystem(3, matrix, b, x, singular, 3);

    EXPECT_EQ(matrix[0], ZRReal(-2));
    EXPECT_EQ(b[0], ZRReal(0));
    EXPECT_EQ(x[0], ZRReal(1));
    EXPECT_EQ(x[1], ZRReal(2));
    EXPECT_EQ(x[2], ZRReal(2));
}
} // namespace

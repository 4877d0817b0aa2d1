#include "numeric/NewtonSolver.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace
{
using SystemFunction = std::function<void(const ZRReal* x, ZRReal* values, ZRReal* jacobian)>;

// A system given by a function that fills the values and the Jacobian.
class FunctionSystem : public MVEvaluator
{
public:
    FunctionSystem(int n, SystemFunction function) : n(n), function(std::move(function)) {}

    void Evaluate(const ZRReal* point, ZRReal* values, ZRReal* jacobian) override
    {
        function(point, values, jacobian);
    }
    int Dimension() const override { return n; }

private:
    int n;
    SystemFunction function;
};

// F(x) = x^2.
void Square(const ZRReal* x, ZRReal* values, ZRReal* jacobian)
{
    values[0] = x[0] * x[0];
    jacobian[0] = x[0] * 2;
}

// F(x, y) = (x^2 + y^2, x - y).
void CircleAndDiagonal(const ZRReal* x, ZRReal* values, ZRReal* jacobian)
{
    values[0] = x[0] * x[0] + x[1] * x[1];
    values[1] = x[0] - x[1];
    jacobian[0] = x[0] * 2;
    jacobian[1] = x[1] * 2;
    jacobian[2] = 1;
    jacobian[3] = -1;
}

// F(x, y) = (x^2, y): the Jacobian is singular wherever x = 0.
void SquareAndIdentity(const ZRReal* x, ZRReal* values, ZRReal* jacobian)
{
    values[0] = x[0] * x[0];
    values[1] = x[1];
    jacobian[0] = x[0] * 2;
    jacobian[1] = 0;
    jacobian[2] = 0;
    jacobian[3] = 1;
}

// Values that are never defined.
void Undefined(const ZRReal*, ZRReal* values, ZRReal* jacobian)
{
    values[0] = ZRReal::Indeterminate;
    jacobian[0] = 1;
}

struct NewtonCase
{
    const char* what;
    int n;
    SystemFunction function;
    std::vector<double> target;
    std::vector<double> start;
    int maxIterations;
    int result;
    // The start when x must stay untouched.
    std::vector<double> x;
};

// Names the case in the messages of a failing test.
void PrintTo(const NewtonCase& c, std::ostream* os)
{
    *os << c.what;
}

class NewtonSolverCases : public ::testing::TestWithParam<NewtonCase>
{
};

TEST_P(NewtonSolverCases, ConvergesOrLeavesStartUntouched)
{
    const NewtonCase& c = GetParam();
    FunctionSystem system(c.n, c.function);
    NewtonSolver solver(&system);
    std::vector<ZRReal> target(c.target.begin(), c.target.end());
    std::vector<ZRReal> x(c.start.begin(), c.start.end());

    EXPECT_EQ(solver.Solve(target.data(), x.data(), c.maxIterations, 1e-12, 1e-12), c.result);

    for (int i = 0; i < c.n; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_TRUE(x[i].IsFinite());
        EXPECT_NEAR(x[i].Value(), c.x[i], 1e-9);
    }
}

const double root2 = std::sqrt(2.0);

INSTANTIATE_TEST_SUITE_P(
    Cases, NewtonSolverCases,
    ::testing::Values(
        NewtonCase{"square root of two", 1, Square, {2}, {1}, 10, 2, {root2}},
        NewtonCase{"negative start finds negative root", 1, Square, {2}, {-3}, 10, 2, {-root2}},
        NewtonCase{"singular first Jacobian fails", 1, Square, {2}, {0}, 10, 1, {0}},
        NewtonCase{"solution at a singular Jacobian", 1, Square, {0}, {0}, 10, 2, {0}},
        NewtonCase{"too few iterations", 1, Square, {2}, {1}, 2, 1, {1}},
        NewtonCase{"no iterations", 1, Square, {2}, {1}, 0, 1, {1}},
        NewtonCase{"undefined values never converge", 1, Undefined, {0}, {1}, 10, 1, {1}},
        NewtonCase{"circle meets diagonal", 2, CircleAndDiagonal, {2, 0}, {2, 0.5}, 10, 2, {1, 1}},
        NewtonCase{
            "two by two singular Jacobian fails", 2, SquareAndIdentity, {1, 3}, {0, 1}, 10, 1, {0, 1}}));

TEST(ZRRealArray, SubtractsAndSumsMagnitudes)
{
    const ZRReal first[] = {1, -2, 3};
    const ZRReal second[] = {4, 1, 1};
    ZRRealArray a(3, first);
    const ZRRealArray b(3, second);

    a.SubtractInPlace(b);

    ZRReal out[3];
    a.CopyTo(out);
    EXPECT_EQ(out[0], ZRReal(-3));
    EXPECT_EQ(out[1], ZRReal(-3));
    EXPECT_EQ(out[2], ZRReal(2));
    EXPECT_EQ(a.Norm1(), ZRReal(8));
}

TEST(ZRRealArray, StartsWithZerosAndRefusesNegativeCounts)
{
    const ZRRealArray zeros(2);
    EXPECT_EQ(zeros.Norm1(), ZRReal(0));
    EXPECT_EQ(ZRRealArray(-1).count, 0);
}
} // namespace

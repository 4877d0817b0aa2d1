#include "numeric/SymScalarMVEvaluator.h"

#include "algebra/nodes/RValue.h"
#include "algebra/scalar/SymScalarList.h"
#include "numeric/NewtonSolver.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace
{
SymScalarList ListOf(const std::vector<SymScalar>& elements)
{
    SymScalarList list;
    for (const SymScalar& element : elements)
        list.AppendCopy(element);
    return list;
}

using SystemBuilder = std::function<std::vector<SymScalar>(const SymScalar& x, const SymScalar& y)>;

struct JacobianCase
{
    const char* what;
    SystemBuilder functions;
    std::vector<double> point;
    std::vector<double> values;
    // Row after row: entry (i, j) is the derivative of function i with respect to variable j.
    std::vector<double> jacobian;
};

void PrintTo(const JacobianCase& c, std::ostream* os)
{
    *os << c.what;
}

class SymScalarMVEvaluatorJacobians : public ::testing::TestWithParam<JacobianCase>
{
};

TEST_P(SymScalarMVEvaluatorJacobians, GiveValuesAndJacobianAtThePoint)
{
    const JacobianCase& c = GetParam();
    const SymScalar x(L"x", ZRReal(0));
    const SymScalar y(L"y", ZRReal(0));
    SymScalarMVEvaluator evaluator(ListOf(c.functions(x, y)), ListOf({x, y}));
    ASSERT_EQ(evaluator.Dimension(), 2);

    // A first evaluation elsewhere makes sure the second does not answer stale values.
    const ZRReal elsewhere[] = {-7, 11};
    ZRReal values[2];
    ZRReal jacobian[4];
    evaluator.Evaluate(elsewhere, values, jacobian);
    const ZRReal point[] = {c.point[0], c.point[1]};
    evaluator.Evaluate(point, values, jacobian);

    for (size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(values[i].Value(), c.values[i], 1e-12) << "value " << i;
    for (size_t m = 0; m < 4; ++m)
        EXPECT_NEAR(jacobian[m].Value(), c.jacobian[m], 1e-12) << "Jacobian entry " << m;
}

std::vector<SymScalar> Swapped(const SymScalar& x, const SymScalar& y)
{
    return {y, x};
}

std::vector<SymScalar> VariableAndConstant(const SymScalar& x, const SymScalar&)
{
    return {SymScalar(5), x};
}

// (x y + x, x^2 - y): Jacobian ((y + 1, x), (2 x, -1)).
std::vector<SymScalar> Polynomials(const SymScalar& x, const SymScalar& y)
{
    return {x * y + x, x * x - y};
}

// (x^3 - 3 y, (x - y)(x + 2 y)): Jacobian ((3 x^2, -3), (2 x + y, x - 4 y)).
std::vector<SymScalar> Powers(const SymScalar& x, const SymScalar& y)
{
    return {pow(x, SymScalar(3)) - SymScalar(3) * y, (x - y) * (x + SymScalar(2) * y)};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SymScalarMVEvaluatorJacobians,
    ::testing::Values(JacobianCase{"swapped variables", Swapped, {2, 3}, {3, 2}, {0, 1, 1, 0}},
                      JacobianCase{"a constant", VariableAndConstant, {4, 1}, {5, 4}, {0, 0, 1, 0}},
                      JacobianCase{"polynomials", Polynomials, {2, 3}, {8, 1}, {4, 2, 4, -1}},
                      JacobianCase{"powers and a product", Powers, {1, -2}, {7, -9}, {3, -3, 0, 9}}));

TEST(SymScalarMVEvaluator, UsesOnlyAsManyFunctionsAsVariables)
{
    const SymScalar x(L"x", ZRReal(0));
    const SymScalar y(L"y", ZRReal(0));
    SymScalarMVEvaluator evaluator(ListOf({x + y, x * y, x - y}), ListOf({x, y}));

    EXPECT_EQ(evaluator.Dimension(), 2);
    EXPECT_EQ(evaluator.FunctionCount(), 2);
    const ZRReal point[] = {3, 4};
    ZRReal values[3] = {-1, -1, -1};
    ZRReal jacobian[5] = {-1, -1, -1, -1, -1};
    evaluator.Evaluate(point, values, jacobian);
    EXPECT_EQ(values[0], ZRReal(7));
    EXPECT_EQ(values[1], ZRReal(12));
    EXPECT_EQ(values[2], ZRReal(-1));
    EXPECT_EQ(jacobian[4], ZRReal(-1));
}

TEST(SymScalarMVEvaluator, UsesOnlyAsManyVariablesAsFunctions)
{
    const SymScalar x(L"x", ZRReal(0));
    const SymScalar y(L"y", ZRReal(0));
    SymScalarMVEvaluator evaluator(ListOf({x}), ListOf({x, y}));

    EXPECT_EQ(evaluator.Dimension(), 1);
    EXPECT_EQ(evaluator.FunctionCount(), 1);
    const ZRReal point[] = {6};
    ZRReal value;
    ZRReal jacobian;
    evaluator.Evaluate(point, &value, &jacobian);
    EXPECT_EQ(value, ZRReal(6));
    EXPECT_EQ(jacobian, ZRReal(1));
}

TEST(SymScalarMVEvaluator, DrivesNewtonsMethodToTheSquareRootOfTwo)
{
    const SymScalar x(L"x", ZRReal(0));
    SymScalarMVEvaluator evaluator(ListOf({x * x - SymScalar(2)}), ListOf({x}));
    NewtonSolver solver(&evaluator);
    const ZRReal target[] = {0};
    ZRReal start[] = {1};

    EXPECT_EQ(solver.Solve(target, start, 10, 1e-12, 1e-12), 2);
    EXPECT_NEAR(start[0].Value(), std::sqrt(2.0), 1e-12);
}
} // namespace

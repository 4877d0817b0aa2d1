#include "geometry/values/DistanceFromParametricCurveFunction.h"

#include "algebra/tests/CaseName.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace
{
constexpr double Pi = 3.141592653589793;

struct DistanceCase
{
    const char* what;
    // The curve point in the parameter t.
    std::function<SymPoint(const SymScalar& t)> curve;
    double qx;
    double qy;
    double t;
    // The distance; NaN when the answer is indeterminate.
    double distance;
};

SymPoint UnitCircle(const SymScalar& t)
{
    return SymPoint(cos(t), sin(t));
}

class DistanceFromParametricCurve : public ::testing::TestWithParam<DistanceCase>
{
};

// The answer as a number, NaN for indeterminate, so that one comparison
// covers both.
double Answer(DistanceFromParametricCurveFunction& f, double t)
{
    const ZRReal value = f.Evaluate(ZRReal(t));
    return value.IsIndeterminate() ? std::nan("") : value.Value();
}
} // namespace

TEST_P(DistanceFromParametricCurve, IsTheDistanceFromTheQueryPoint)
{
    const DistanceCase& c = GetParam();
    const SymScalar t = Variable(L"t", 0.25);
    DistanceFromParametricCurveFunction f(c.curve(t), t, s_point(ZRReal(c.qx), ZRReal(c.qy)));
    const double answer = Answer(f, c.t);
    if (std::isnan(c.distance))
        EXPECT_TRUE(std::isnan(answer)) << answer;
    else
        EXPECT_NEAR(answer, c.distance, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DistanceFromParametricCurve,
    ::testing::Values(DistanceCase{"nearest point of the circle", UnitCircle, 2, 0, 0, 1},
                      DistanceCase{"farthest point of the circle", UnitCircle, 2, 0, Pi, 3},
                      DistanceCase{"top of the circle", UnitCircle, 2, 0, Pi / 2, std::sqrt(5.0)},
                      DistanceCase{"query on the curve", UnitCircle, 0, -1, 3 * Pi / 2, 0},
                      DistanceCase{"line", [](const SymScalar& t) { return SymPoint(t, t * SymScalar(2)); },
                                   0, 0, 3, std::sqrt(45.0)},
                      DistanceCase{"x undefined", [](const SymScalar& t) { return SymPoint(sqrt(t), t); }, 0,
                                   0, -1, std::nan("")},
                      DistanceCase{"y undefined", [](const SymScalar& t) { return SymPoint(t, sqrt(t)); }, 0,
                                   0, -1, std::nan("")},
                      DistanceCase{"both defined after the root",
                                   [](const SymScalar& t) { return SymPoint(t, sqrt(t)); }, 0, 0, 4,
                                   std::sqrt(20.0)}),
    DescribedCaseName());

// Evaluation leaves the parameter's own value alone, and a clone is an equal,
// independent function.
TEST(DistanceFromParametricCurveFunction, KeepsTheParameterValueAndClones)
{
    const SymScalar t = Variable(L"t", 0.25);
    DistanceFromParametricCurveFunction f(UnitCircle(t), t, s_point(ZRReal(2.0), ZRReal(0.0)));
    const std::unique_ptr<ZRFunction> clone = f.Clone();
    EXPECT_NEAR(clone->Evaluate(ZRReal(Pi)).Value(), 3, 1e-12);
    EXPECT_NEAR(f.Evaluate(ZRReal(0.0)).Value(), 1, 1e-12);
    EXPECT_DOUBLE_EQ(t.Node()->Evaluate().Value(), 0.25);
}

#include "algebra/scalar/OrderedSymScalarList.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymLine.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace
{
class DistancesTest : public ::testing::Test
{
protected:
    ConstructionFormulas record{nullptr};
    SymGeometryFormulas library{&record};
};

SymPoint IntPoint(int x, int y)
{
    return SymPoint(SymScalar(x), SymScalar(y));
}

// The scalar with the variable replaced by the value, evaluated afresh.
double ValueWith(const SymScalar& expression, const SymScalar& variable, double value)
{
    const SymScalar replaced = expression.Substitute(variable, Number(value), 0);
    return SymScalar(replaced.Node()).Value().Value();
}

// Two circles about (0, 0) and (bx, 0), the base their exact distance.
struct two_distances_case
{
    const char* name;
    int bx;
    int d1, d2;
    int32_t side;
    double x, y;
};

class TwoDistancesTest : public DistancesTest, public ::testing::WithParamInterface<two_distances_case>
{
};

TEST_P(TwoDistancesTest, MeetsOnTheGivenSide)
{
    const two_distances_case& c = GetParam();
    int32_t status = 5;
    const SymPoint p =
        library.PointAtTwoDistances(IntPoint(0, 0), SymScalar(c.d1), IntPoint(c.bx, 0), SymScalar(c.d2),
                                    SymScalar(c.bx), c.side, status, s_vector(ZRReal(0), ZRReal(0)));
    EXPECT_EQ(status, 0);
    ExpectPoint(p, c.x, c.y);
}

INSTANTIATE_TEST_SUITE_P(Circles, TwoDistancesTest,
                         ::testing::Values(two_distances_case{"EqualLeft", 4, 3, 3, 1, 2, std::sqrt(5.0)},
                                           two_distances_case{"EqualRight", 4, 3, 3, -1, 2, -std::sqrt(5.0)},
                                           // Any side that is not negative counts as the left.
                                           two_distances_case{"EqualZeroSide", 4, 3, 3, 0, 2, std::sqrt(5.0)},
                                           two_distances_case{"DifferentLeft", 5, 3, 4, 1, 1.8, 2.4},
                                           two_distances_case{"DifferentRight", 5, 3, 4, -1, 1.8, -2.4},
                                           two_distances_case{"SwappedDistances", 5, 4, 3, 1, 3.2, 2.4},
                                           // Touching circles meet on the line of centres.
                                           two_distances_case{"Touching", 5, 2, 3, 1, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DistancesTest, EqualDistancesKeepExactRoots)
{
    int32_t status = 0;
    const SymPoint p = library.PointAtTwoDistances(IntPoint(0, 0), SymScalar(3), IntPoint(4, 0), SymScalar(3),
                                                   SymScalar(4), 1, status, s_vector(ZRReal(0), ZRReal(0)));
    // The height sqrt(10) * sqrt(2) is the one named value: sqrt(20) / 8
    // times (0, 4) is sqrt(5).
    EXPECT_NEAR(ValueOf(p.X()), 2, 1e-15);
    EXPECT_NEAR(ValueOf(p.Y()) * ValueOf(p.Y()), 5, 1e-12);
    EXPECT_TRUE(p.Y().ContainsType(IntermediateVariableTypeCode));
}

TEST_F(DistancesTest, RootDistancesUseOneRootOfTheDifference)
{
    // |(2, 2)| = sqrt(8); both distances sqrt(5) meet at (1, 1) +- (-1, 1) / 2.
    const SymScalar d = sqrt(SymScalar(5));
    int32_t status = 0;
    const SymPoint p = library.PointAtTwoDistances(IntPoint(0, 0), d, IntPoint(2, 2), d, sqrt(SymScalar(8)),
                                                   1, status, s_vector(ZRReal(0), ZRReal(0)));
    const double h = std::sqrt(5.0 - 2.0) / std::sqrt(2.0);
    ExpectPoint(p, 1 - h, 1 + h);
}

TEST_F(DistancesTest, CoincidentCirclesLeaveThePointFreeOnTheCircle)
{
    int32_t status = 5;
    const SymPoint centre = IntPoint(1, 1);
    const SymPoint p = library.PointAtTwoDistances(centre, SymScalar(2), centre, SymScalar(2), SymScalar(0),
                                                   1, status, s_vector(ZRReal(1), ZRReal(5)));
    EXPECT_EQ(status, 0);
    // The current position projected on the circle.
    ExpectPoint(p, 1, 3);
}

struct on_circle_case
{
    const char* name;
    double nx, ny;
    double angle;
};

class PointOnCircleTest : public DistancesTest, public ::testing::WithParamInterface<on_circle_case>
{
};

TEST_P(PointOnCircleTest, StartsAtTheCurrentDirectionAndMovesAlongTheCircle)
{
    const on_circle_case& c = GetParam();
    const SymPoint centre = IntPoint(2, -1);
    SymScalar angle;
    const SymPoint p =
        library.PointOnCircle(centre, SymScalar(5), s_vector(ZRReal(2 + c.nx), ZRReal(-1 + c.ny)), angle);
    EXPECT_NEAR(ValueOf(angle), c.angle, 1e-12);
    const double length = std::hypot(c.nx, c.ny);
    ExpectPoint(p, 2 + 5 * c.nx / length, -1 + 5 * c.ny / length);
    for (const double turned : {0.0, 1.0, 4.0})
    {
        EXPECT_NEAR(ValueWith(p.X(), angle, turned), 2 + 5 * std::cos(turned), 1e-12);
        EXPECT_NEAR(ValueWith(p.Y(), angle, turned), -1 + 5 * std::sin(turned), 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, PointOnCircleTest,
                         ::testing::Values(on_circle_case{"East", 3, 0, 0},
                                           on_circle_case{"North", 0, 1, M_PI / 2},
                                           // Angles below the axis wrap into [0, 2 pi).
                                           on_circle_case{"SouthWest", -1, -1, 5 * M_PI / 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// Lines a*x + b*y + c = 0 and a current position.
struct on_line_case
{
    const char* name;
    int a, b, c;
    double distance;
    double nx, ny;
};

class PointOnLineTest : public DistancesTest, public ::testing::WithParamInterface<on_line_case>
{
};

TEST_P(PointOnLineTest, StartsAtTheFootAndStaysAtTheDistance)
{
    const on_line_case& c = GetParam();
    const SymLine line =
        SymLine::ConstructFromCoefficients(SymScalar(c.a), SymScalar(c.b), SymScalar(c.c), false);
    const s_vector current(ZRReal(c.nx), ZRReal(c.ny));
    const SymPoint p = c.distance == 0 ? library.PointOnLine(line, current)
                                       : library.PointAtDistanceFromLine(line, Number(c.distance), current);
    const double norm = std::hypot(c.a, c.b);
    // The foot of the current position on the parallel at the distance.
    const double offset = (c.a * c.nx + c.b * c.ny + c.c) / norm - c.distance;
    ExpectPoint(p, c.nx - offset * c.a / norm, c.ny - offset * c.b / norm);

    // Whatever the new variable's value (the only one), the signed distance
    // stays.
    OrderedSymScalarList variables;
    p.CollectVariables(variables);
    ASSERT_NE(variables.FirstScalar(), nullptr);
    const SymScalar parameter = *variables.FirstScalar();
    for (const double s : {-3.0, 0.5, 10.0})
    {
        const double x = ValueWith(p.X(), parameter, s), y = ValueWith(p.Y(), parameter, s);
        EXPECT_NEAR((c.a * x + c.b * y + c.c) / norm, c.distance, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, PointOnLineTest,
                         ::testing::Values(on_line_case{"Horizontal", 0, 1, -2, 0, 5, 7},
                                           on_line_case{"Slanted", 3, 4, -10, 0, -1, 2},
                                           on_line_case{"AtDistance", 3, 4, -10, 2, 4, 4},
                                           on_line_case{"AtNegativeDistance", 1, -1, 0, -1.5, 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace

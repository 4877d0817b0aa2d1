#include "geometry/mechanics/EdgeDirections.h"
#include "geometry/mechanics/MechanicsScaling.h"
#include "geometry/solver/gdistance.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/tests/SymEdgeTestSupport.h"

#include <gtest/gtest.h>
#include <numbers>

namespace
{
// A point with an exact position.
class exact_point : public gpoint, public SymBasicGeomObj
{
public:
    exact_point(double x, double y)
        : gpoint(s_point(x, y)), SymBasicGeomObj(nullptr, SymBasicGeomObj::PointType)
    {
        SetPoint(Point(x, y));
    }
};

void ExpectVector(const s_vector& v, double x, double y)
{
    EXPECT_NEAR(v.x.Value(), x, 1e-12);
    EXPECT_NEAR(v.y.Value(), y, 1e-12);
}

void ExpectExact(SymVector v, double x, double y)
{
    SymScalar vx = v.X();
    SymScalar vy = v.Y();
    vx.Reevaluate();
    vy.Reevaluate();
    EXPECT_NEAR(vx.Value().Value(), x, 1e-12);
    EXPECT_NEAR(vy.Value().Value(), y, 1e-12);
}

// Points at (0, 0), (3, 4) and (0, 0) again, and the line 3 x + 4 y = 0.
class EdgeDirectionsTest : public ::testing::Test
{
protected:
    EdgeDirectionsTest()
    {
        origin = Held(hold[0], new exact_point(0, 0));
        corner = Held(hold[1], new exact_point(3, 4));
        same = Held(hold[2], new exact_point(0, 0));
        line =
            Held(hold[3], new exact_given_line(SymLine(SymVector(SymScalar(3), SymScalar(4)), SymScalar(0))));
        to_line = Held(hold[4], new gincidence(origin, line));
        to_corner = Held(hold[5], new gdistance(origin, corner, ZRReal(5)));
        to_same = Held(hold[6], new gdistance(origin, same, ZRReal(0)));
    }

    RefCountPtr hold[7];
    exact_point* origin;
    exact_point* corner;
    exact_point* same;
    exact_given_line* line;
    edge* to_line;
    edge* to_corner;
    edge* to_same;
};

// A line a x + b y + c = 0 runs along (b, -a), normalised.
TEST_F(EdgeDirectionsTest, AlongTheLineAtTheFirstEndOnly)
{
    ExpectVector(EdgeDirections::LineDirectionAtFirst(*to_line, origin), 0.8, -0.6);
    ExpectExact(EdgeDirections::ExactLineDirectionAtFirst(*to_line, origin), 0.8, -0.6);
    ExpectVector(EdgeDirections::LineDirectionAtFirst(*to_line, line), 0, 0);
    EXPECT_TRUE(EdgeDirections::ExactLineDirectionAtFirst(*to_line, line).X().IsZero());
    ExpectVector(EdgeDirections::LineDirectionAtFirst(*to_corner, origin), 0, 0);
}

// From a point: along the other end's line, or towards the other point; a
// point at the same place gives the normalised zero vector (1, 0).
TEST_F(EdgeDirectionsTest, FromAnEndPoint)
{
    ExpectVector(EdgeDirections::DirectionFrom(*to_line, origin), 0.8, -0.6);
    ExpectVector(EdgeDirections::DirectionFrom(*to_corner, origin), 0.6, 0.8);
    ExpectVector(EdgeDirections::DirectionFrom(*to_corner, corner), -0.6, -0.8);
    ExpectVector(EdgeDirections::DirectionFrom(*to_same, origin), 1, 0);
    ExpectExact(EdgeDirections::ExactDirectionFrom(*to_line, origin), 0.8, -0.6);
    ExpectExact(EdgeDirections::ExactDirectionFrom(*to_corner, origin), 0.6, 0.8);
}

struct SineCase
{
    bool flag;
    double m;
    double t;
    double v;
    double y; // the sine component's y
};

class MechanicsSineTest : public ::testing::TestWithParam<SineCase>
{
};

TEST_P(MechanicsSineTest, NumericAndExactAgree)
{
    const SineCase& c = GetParam();
    MechanicsScaling record{Number(c.m), Number(c.t), c.flag};
    ExpectVector(record.SineComponent(ZRReal(c.v)), 0, c.y);
    ExpectExact(record.SineComponent(Number(c.v)), 0, c.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, MechanicsSineTest,
                         ::testing::Values(SineCase{false, 3, std::numbers::pi / 2, 2, -6},
                                           // With the flag m plays no part.
                                           SineCase{true, 3, std::numbers::pi / 2, 2, -2},
                                           SineCase{true, 7, std::numbers::pi / 2, 2, -2},
                                           SineCase{false, 2, std::numbers::pi / 6, 1, -1}));

// The exact angle 0 gives the exact zero vector.
TEST(MechanicsScalingTest, ZeroAngleGivesTheExactZero)
{
    MechanicsScaling record{Variable(L"m", 3), SymScalar(0), false};
    const SymVector zero = record.SineComponent(Variable(L"v", 2));
    EXPECT_TRUE(zero.X().IsZero());
    EXPECT_TRUE(zero.Y().IsZero());
}

TEST(MechanicsScalingTest, ScaledOnlyWithTheFlag)
{
    MechanicsScaling record{Number(4), SymScalar(0), false};
    EXPECT_EQ(record.ScaledValue(ZRReal(2)), ZRReal(2));
    EXPECT_TRUE(SameExpression(record.ScaledValue(Variable(L"v", 2)), Variable(L"v", 2)));
    record.flag = true;
    EXPECT_EQ(record.ScaledValue(ZRReal(2)), ZRReal(0.5));
    SymScalar scaled = record.ScaledValue(Number(2));
    scaled.Reevaluate();
    EXPECT_EQ(scaled.Value(), ZRReal(0.5));
}
} // namespace

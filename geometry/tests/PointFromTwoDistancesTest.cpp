#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gobject.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/PointStripFigure.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// A point held by two distances, built through the facade as a document
// builds it: the point lands exactly on the meeting point of the two loci
// that it was drawn nearest, and is left undefined, with the figure
// unsolved, when the loci do not meet.

namespace
{
SymVector Exact(int x, int y)
{
    return SymVector(SymScalar(x), SymScalar(y));
}

// A exactly at the origin, B exactly at (bx, 0), and P drawn at (px, py),
// held at distance da from A and db from B. P is drawn at distance da from
// A, so that the first distance does not rescale the figure.
class two_distance_figure
{
public:
    two_distance_figure(int bx, int da, int db, double px, double py)
    {
        facade.CreatePoint(A, Exact(0, 0), true);
        facade.CreatePoint(B, Exact(bx, 0), true);
        facade.CreatePoint(P, Point(px, py), true);
        bool added = false;
        facade.AddDistanceConstraint(A, P, SymScalar(da), added);
        facade.AddDistanceConstraint(B, P, SymScalar(db), added);
    }

    EngineFacade facade;
    RefCountPtr A, B, P;
};

// The value and the kinds of number along an exact expression, the
// definitions of its named intermediates included.
bool HasFloatingConstant(const SymScalar& x)
{
    if (x.ContainsType(RealTypeCode))
        return true;
    SymScalarList named;
    x.CollectIntermediateVariables(named);
    bool found = false;
    named.ForEach([&found](const SymScalar& v) { found = found || v.Node()->Operand2().ContainsType(RealTypeCode); });
    return found;
}

bool IsNamedOrRational(const SymScalar& x)
{
    const int32_t type = x.Node()->TypeCode();
    return type == IntermediateVariableTypeCode || type == IntegerTypeCode || type == RationalTypeCode;
}

struct meeting_case
{
    const char* what;
    int bx, da, db;
    double px, py;
    double x, y;
};

class PointFromTwoDistances : public ::testing::TestWithParam<meeting_case>
{
};
} // namespace

TEST_P(PointFromTwoDistances, LandsExactlyOnTheDrawnSideOfTheCentreLine)
{
    const meeting_case& c = GetParam();
    two_distance_figure figure(c.bx, c.da, c.db, c.px, c.py);
    ASSERT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    ASSERT_TRUE(as_gobject(figure.P)->is_defined());
    SymScalar x, y;
    figure.facade.MeasureCoordinates(figure.P, x, y);
    for (const SymScalar* coordinate : {&x, &y})
    {
        EXPECT_TRUE(IsNamedOrRational(*coordinate)) << coordinate->AsString(12);
        EXPECT_FALSE(HasFloatingConstant(*coordinate)) << coordinate->AsString(12);
    }
    EXPECT_NEAR(ValueOf(x), c.x, 1e-12);
    EXPECT_NEAR(ValueOf(y), c.y, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointFromTwoDistances,
    ::testing::Values(meeting_case{"equal_radii_above", 8, 5, 5, 3, 4, 4, 3},
                      meeting_case{"equal_radii_below", 8, 5, 5, 3, -4, 4, -3},
                      meeting_case{"three_four_five_above", 5, 3, 4, 0, 3, 9.0 / 5, 12.0 / 5},
                      meeting_case{"three_four_five_below", 5, 3, 4, 0, -3, 9.0 / 5, -12.0 / 5}),
    [](const auto& info) { return std::string(info.param.what); });

// Radius-5 circles about centres 11 apart do not meet. With the centres
// held by their coordinates no position meets both distances, so the point
// is not placed anywhere. With free centres the solver moves the centre
// drawn last instead, which meets both.
TEST(PointFromTwoDistancesApart, IsUndefinedAndTheFigureUnsolvedWhenTheCentresAreHeld)
{
    two_distance_figure figure(11, 5, 5, 3, 4);
    bool added = false;
    figure.facade.AddCoordinatesConstraint(figure.A, SymScalar(0), SymScalar(0), added);
    figure.facade.AddCoordinatesConstraint(figure.B, SymScalar(11), SymScalar(0), added);
    EXPECT_NE(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    EXPECT_FALSE(as_gobject(figure.P)->is_defined());
}

TEST(PointFromTwoDistancesApart, MovesAFreeCentreToMeetBoth)
{
    two_distance_figure figure(11, 5, 5, 3, 4);
    ASSERT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    ASSERT_TRUE(as_gobject(figure.P)->is_defined());
    EXPECT_NEAR(figure.facade.MeasureDistanceNumeric(figure.A, figure.P).Value(), 5, 1e-9);
    EXPECT_NEAR(figure.facade.MeasureDistanceNumeric(figure.B, figure.P).Value(), 5, 1e-9);
}

namespace
{
// Every point of the strip is placed, 1 from the two before it, and its
// exact coordinates are where it is drawn.
void ExpectPlaced(point_strip_figure& strip)
{
    EngineFacade& facade = strip.facade;
    const std::vector<RefCountPtr>& points = strip.points;
    for (size_t i = 0; i < points.size(); ++i)
    {
        ASSERT_TRUE(as_gobject(points[i])->is_defined()) << i;
        for (size_t back = 1; back <= 2 && back <= i; ++back)
            EXPECT_NEAR(facade.MeasureDistanceNumeric(points[i - back], points[i]).Value(), 1, 1e-9) << i;
        SymScalar x, y;
        facade.MeasureCoordinates(points[i], x, y);
        const s_point drawn = as_gobject(points[i])->get_point();
        EXPECT_NEAR(ValueOf(x), drawn.x.Value(), 1e-9) << i;
        EXPECT_NEAR(ValueOf(y), drawn.y.Value(), 1e-9) << i;
    }
}

int MeasuredSizeOfStrip(int n)
{
    point_strip_figure strip(n);
    EXPECT_EQ(strip.facade.ResolveConstraints(false), EngineFacade::Solved);
    ExpectPlaced(strip);
    return strip.MeasuredSizeOfLast();
}
} // namespace

// Each point names its coordinates once, so a later point refers to them by
// name and the measure grows by the same amount with each point, instead of
// doubling.
TEST(PointStrip, MeasureOfTheLastPointGrowsInProportionToTheStrip)
{
    const int at8 = MeasuredSizeOfStrip(8);
    const int at16 = MeasuredSizeOfStrip(16);
    const int at34 = MeasuredSizeOfStrip(34);
    // What each further point adds stays the same along the strip.
    const double early = (at16 - at8) / 8.0;
    const double late = (at34 - at16) / 18.0;
    EXPECT_LE(late, 1.25 * early) << at8 << " " << at16 << " " << at34;
}

// A drag of the free point moves the whole strip, and the exact values
// follow the drawing after every step.
TEST(PointStrip, FollowsADragOfItsFreePoint)
{
    point_strip_figure strip(8);
    ASSERT_EQ(strip.facade.ResolveConstraints(false), EngineFacade::Solved);
    for (const double dx : {0.3, -0.1, 0.25})
    {
        strip.facade.Select(strip.points.front());
        ASSERT_TRUE(strip.facade.TranslateSelection(ZRReal(dx), ZRReal(0.2)));
        ASSERT_EQ(strip.facade.ResolveConstraints(false), EngineFacade::Solved);
        ExpectPlaced(strip);
    }
}

#include "geometry/solver/ganimation.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gbasic_circle.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcoordinates.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gradius.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
// A line vertex for the measurements: a basic geometric object holding a
// line value.
class test_line : public gbasic_geomobj
{
public:
    explicit test_line(const s_line& line) { set_geometry(line); }
    int32_t kind_code() const override { return graph_kind::gline; }
    int32_t ce_type() const override { return graph_ce_type::gline; }
};
}

struct TangencyCase
{
    const char* what;
    double r1;
    double r2;
    double d;
    double defect;
};

class TangencyDefect : public ::testing::TestWithParam<TangencyCase>
{
};

TEST_P(TangencyDefect, MeasuresHowFarTheCirclesAreFromTouching)
{
    const TangencyCase& c = GetParam();
    RefCountPtr first(new gbasic_circle(s_circle(s_point(0, 0), c.r1)));
    RefCountPtr second(new gbasic_circle(s_circle(s_point(c.d, 0), c.r2)));
    EXPECT_NEAR(tangency_defect(*as_gobject(first), *as_gobject(second)).Value(), c.defect, 1e-12);
    RefCountPtr tangency(new gtangency(as_gobject(first), as_gobject(second)));
    EXPECT_EQ(as_gobject(tangency)->is_satisfied(1e-8), c.defect == 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TangencyDefect,
                         ::testing::Values(TangencyCase{"outside", 1, 1, 2, 0}, TangencyCase{"inside", 3, 1, 2, 0},
                                           TangencyCase{"crossing", 1, 1, 1, 1}, TangencyCase{"apart", 1, 1, 3, -1}));

TEST(ConstraintEdge, CircleAndLineTangencyDefectIsTheGap)
{
    RefCountPtr circle(new gbasic_circle(s_circle(s_point(0, 3), 2)));
    RefCountPtr line(new test_line(s_line(0, 2, 0)));
    EXPECT_NEAR(tangency_defect(*as_gobject(circle), *as_gobject(line)).Value(), 1, 1e-12);
}

struct DefinedCase
{
    const char* what;
    bool to_line;
    double value;
    bool defined;
};

class DistanceDefined : public ::testing::TestWithParam<DefinedCase>
{
};

TEST_P(DistanceDefined, NegativeOnlyBetweenPointsAndCirclesIsUndefined)
{
    const DefinedCase& c = GetParam();
    RefCountPtr p(new gpoint(s_point(0, 0)));
    RefCountPtr other(c.to_line ? static_cast<gobject*>(new test_line(s_line(1, 0, 0))) : new gpoint(s_point(1, 0)));
    RefCountPtr distance(new gdistance(as_gobject(p), as_gobject(other), ZRReal(c.value)));
    EXPECT_EQ(as_gobject(distance)->is_defined(), c.defined);
}

INSTANTIATE_TEST_SUITE_P(Cases, DistanceDefined,
                         ::testing::Values(DefinedCase{"two points", false, -1, false},
                                           DefinedCase{"point and line", true, -1, true},
                                           DefinedCase{"positive", false, 2, true}));

TEST(ConstraintEdge, DistanceBetweenLinesRemovesTwoDegreesOfFreedom)
{
    RefCountPtr first(new test_line(s_line(0, 1, 0)));
    RefCountPtr second(new test_line(s_line(0, 1, -2)));
    RefCountPtr p(new gpoint(s_point(0, 0)));
    RefCountPtr lines(new gdistance(as_gobject(first), as_gobject(second), ZRReal(2)));
    RefCountPtr mixed(new gdistance(as_gobject(p), as_gobject(first), ZRReal(2)));
    EXPECT_EQ(as_gobject(lines)->dof(), 2);
    EXPECT_EQ(as_gobject(mixed)->dof(), 1);
    EXPECT_NEAR(static_cast<edge*>(lines.Get())->measured_value().Value(), 2, 1e-12);
    EXPECT_TRUE(as_gobject(lines)->is_satisfied(1e-8));
}

TEST(ConstraintEdge, AngleAndRadiusDefinedness)
{
    RefCountPtr first(new test_line(s_line(0, 1, 0)));
    RefCountPtr second(new test_line(s_line(1, 0, 0)));
    RefCountPtr circle(new gbasic_circle(s_circle(s_point(0, 0), 1)));
    RefCountPtr angle(new gangle(as_gobject(first), as_gobject(second), ZRReal(ZRReal::PlusInfinity)));
    RefCountPtr zero(new gradius(as_gobject(circle), ZRReal(0)));
    RefCountPtr negative(new gradius(as_gobject(circle), ZRReal(-0.5)));
    EXPECT_FALSE(as_gobject(angle)->is_defined());
    EXPECT_TRUE(as_gobject(zero)->is_defined());
    EXPECT_FALSE(as_gobject(negative)->is_defined());
}

struct CountCase
{
    double value;
    int32_t count;
};

class CountValue : public ::testing::TestWithParam<CountCase>
{
};

TEST_P(CountValue, KeepsTheWholePartRoundedDown)
{
    RefCountPtr object(new gpoint(s_point(0, 0)));
    RefCountPtr count(new gcount(as_gobject(object), 0));
    as_gobject(count)->set_numeric_value(ZRReal(GetParam().value));
    EXPECT_EQ(static_cast<gcount*>(count.Get())->count(), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Cases, CountValue, ::testing::Values(CountCase{2.7, 2}, CountCase{-0.5, -1}));

TEST(ConstraintEdge, RefusedAnimationRangeAnswersFalseAndKeepsTheRange)
{
    RefCountPtr centre(new gpoint(s_point(0, 0)));
    RefCountPtr rim(new gpoint(s_point(1, 0)));
    RefCountPtr circle(new gcircle(as_gobject(centre), as_gobject(rim)));
    RefCountPtr p(new gpoint(s_point(0, -1)));
    RefCountPtr animation(new ganimation(as_gobject(p), as_gobject(circle), ZRReal(0), ZRReal(0), ZRReal(1)));
    auto* running = static_cast<ganimation*>(animation.Get());
    EXPECT_NEAR(running->parameter().Value(), 3 * std::numbers::pi / 2, 1e-12);
    EXPECT_FALSE(running->set_range(L"0", L"2000000"));
    EXPECT_EQ(running->range_high().Value(), 1);
    EXPECT_TRUE(running->set_range(L"-2", L"5"));
    EXPECT_EQ(running->range_high().Value(), 5);
}

TEST(ConstraintEdge, CoordinatesSatisfiedWithinTolerance)
{
    RefCountPtr p(new gpoint(s_point(1, 2)));
    RefCountPtr near(new gcoordinates(as_gobject(p), ZRReal(1), ZRReal(2.0000001)));
    RefCountPtr far(new gcoordinates(as_gobject(p), ZRReal(1), ZRReal(2.1)));
    EXPECT_TRUE(as_gobject(near)->is_satisfied(1e-6));
    EXPECT_FALSE(as_gobject(far)->is_satisfied(1e-6));
}

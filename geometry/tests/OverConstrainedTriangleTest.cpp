#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gobject.h"
#include "geometry/tests/FacadeTestSupport.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// A triangle whose shape its constraints already fix, given one constraint
// more, built through the facade as a document builds it: the fourth
// constraint leaves the figure unsolved, whether its value disagrees or
// repeats what the others give, and the figure is never solved with one of
// its constraints quietly dropped.

namespace
{
// The triangle A(0, 0), B(4, 0), C(0, 3) with its three sides as segments.
class constrained_triangle : public facade_figure
{
public:
    constrained_triangle()
    {
        a = AddPoint(0, 0);
        b = AddPoint(4, 0);
        c = AddPoint(0, 3);
        ab = facade.CreateSegment(a, b, false);
        ac = facade.CreateSegment(a, c, false);
        bc = facade.CreateSegment(b, c, false);
    }

    void Distance(const RefCountPtr& p, const RefCountPtr& q, const SymScalar& value)
    {
        bool added = false;
        facade.AddDistanceConstraint(p, q, value, added);
        ASSERT_TRUE(added);
    }
    // The angle at A between AB and AC, on the side where the drawing shows it.
    void AngleAtA(int degrees)
    {
        for (const int32_t sign_b : {1, -1})
            for (const int32_t sign_c : {1, -1})
                if (std::abs(facade.MeasureAngleNumeric(ab, ac, sign_b, sign_c, true).Value() - 90) < 1e-9)
                {
                    bool added = false;
                    facade.AddAngleConstraint(ab, ac, SymScalar(degrees), added, sign_b, sign_c, true);
                    ASSERT_TRUE(added);
                    return;
                }
        FAIL() << "no side of the angle at A measures 90 degrees";
    }
    void SideAngleSide()
    {
        Distance(a, b, 4);
        Distance(a, c, 3);
        AngleAtA(90);
    }
    void ThreeSides()
    {
        Distance(a, b, 4);
        Distance(a, c, 3);
        Distance(b, c, 5);
    }
    double Length(const RefCountPtr& p, const RefCountPtr& q) const
    {
        const s_point u = as_gobject(p)->get_point();
        const s_point v = as_gobject(q)->get_point();
        return std::hypot(u.x.Value() - v.x.Value(), u.y.Value() - v.y.Value());
    }

    RefCountPtr a, b, c, ab, ac, bc;
};

struct over_case
{
    const char* what;
    std::function<void(constrained_triangle&)> fixed;
    std::function<void(constrained_triangle&)> added;
};

void PrintTo(const over_case& c, std::ostream* out)
{
    *out << c.what;
}

class OverConstrainedTriangle : public ::testing::TestWithParam<over_case>
{
};
} // namespace

TEST_P(OverConstrainedTriangle, StaysUnsolvedAndKeepsItsShape)
{
    constrained_triangle figure;
    GetParam().fixed(figure);
    ASSERT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    const double ab = figure.Length(figure.a, figure.b);
    const double ac = figure.Length(figure.a, figure.c);
    const double bc = figure.Length(figure.b, figure.c);
    EXPECT_NEAR(ab, 4, 1e-9);
    EXPECT_NEAR(ac, 3, 1e-9);
    EXPECT_NEAR(bc, 5, 1e-9);

    GetParam().added(figure);
    EXPECT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Unsolved);
    // Nothing was evaluated from a plan that left a constraint out.
    EXPECT_NEAR(figure.Length(figure.a, figure.b), ab, 1e-9);
    EXPECT_NEAR(figure.Length(figure.a, figure.c), ac, 1e-9);
    EXPECT_NEAR(figure.Length(figure.b, figure.c), bc, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverConstrainedTriangle,
    ::testing::Values(
        over_case{"third_side_far_too_long", [](constrained_triangle& f) { f.SideAngleSide(); },
                  [](constrained_triangle& f) { f.Distance(f.b, f.c, 999); }},
        over_case{"third_side_a_little_short", [](constrained_triangle& f) { f.SideAngleSide(); },
                  [](constrained_triangle& f) { f.Distance(f.b, f.c, Number(4.5)); }},
        // The length the other three give it still makes one constraint
        // more than the triangle's shape has degrees of freedom.
        over_case{"third_side_at_its_length", [](constrained_triangle& f) { f.SideAngleSide(); },
                  [](constrained_triangle& f) { f.Distance(f.b, f.c, 5); }},
        over_case{"angle_of_a_rigid_triangle", [](constrained_triangle& f) { f.ThreeSides(); },
                  [](constrained_triangle& f) { f.AngleAtA(60); }}),
    [](const ::testing::TestParamInfo<over_case>& info) { return std::string(info.param.what); });

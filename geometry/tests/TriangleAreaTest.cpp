#include "algebra/expr/SymExpression.h"
#include "algebra/simplify/StagedSimplification.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <utility>

// The engine driven as a library: a triangle with given sides is built
// through the facade, resolved, measured exactly, and the exact area,
// simplified in stages, is Heron's area for the given sides.

namespace
{
struct sides
{
    double a, b, c;
};

double HeronArea(const sides& s)
{
    const double p = (s.a + s.b + s.c) / 2;
    return std::sqrt(p * (p - s.a) * (p - s.b) * (p - s.c));
}

// The triangle ABC with BC = a, CA = b and AB = c, each side a variable.
// A side constrained to a variable first takes the drawn length; the
// document then gives the variables their numbers, and the figure follows.
class triangle_figure
{
public:
    explicit triangle_figure(const sides& s)
        : a(Variable(L"a", s.a)), b(Variable(L"b", s.b)), c(Variable(L"c", s.c))
    {
        facade.CreatePoint(A, Point(0, 0), true);
        facade.CreatePoint(B, Point(s.c, 0), true);
        facade.CreatePoint(C, Point(s.c / 3, s.c / 2), true);
        bool added = false;
        ab = facade.AddDistanceConstraint(A, B, c, added);
        bc = facade.AddDistanceConstraint(B, C, a, added);
        ca = facade.AddDistanceConstraint(C, A, b, added);
        SetSides(s);
    }

    int32_t Resolve() { return facade.ResolveConstraints(false); }

    // Half the cross product of two measured sides, made absolute.
    SymScalar Area()
    {
        SymScalar ax, ay, bx, by, cx, cy;
        facade.MeasureCoordinates(A, ax, ay);
        facade.MeasureCoordinates(B, bx, by);
        facade.MeasureCoordinates(C, cx, cy);
        const SymScalar cross = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        return fabs(SymScalarDivide(cross, SymScalar(2)));
    }

    // The sides take new values as the document gives its variables new
    // numbers; the same variables carry them.
    void SetSides(const sides& s)
    {
        a.SetValue(ZRReal(s.a));
        b.SetValue(ZRReal(s.b));
        c.SetValue(ZRReal(s.c));
        facade.SetVariables({a, b, c});
    }

    EngineFacade facade;
    SymScalar a, b, c;
    RefCountPtr A, B, C;
    RefCountPtr ab, bc, ca;
};

SymScalar Simplified(const SymScalar& x)
{
    SymScalar copy = x;
    copy.Unshare();
    return SimplifyInStages(SymExpression(copy), StagedSimplifyOptions(15, false, true)).Object()->ToScalar();
}

double Evaluated(const SymScalar& x)
{
    SymScalar copy = x;
    copy.Reevaluate();
    return ValueOf(copy);
}

// The value of an expression in a, b and c at the given sides.
double ValueAtSides(const SymScalar& x, const sides& s)
{
    SymScalar at = x;
    for (const auto& [name, value] : {std::pair{L"a", s.a}, std::pair{L"b", s.b}, std::pair{L"c", s.c}})
        at = at.Substitute(Variable(name, value), SymScalar(ZRReal(value)), 0);
    return ValueOf(SymScalar(at.Node()));
}

class TriangleArea : public ::testing::TestWithParam<sides>
{
};

TEST_P(TriangleArea, ExactAreaIsHeronsAndFollowsNewSides)
{
    const sides& s = GetParam();
    triangle_figure figure(s);
    ASSERT_EQ(figure.Resolve(), EngineFacade::Solved);
    const SymScalar area = figure.Area();
    EXPECT_NEAR(ValueOf(area), HeronArea(s), 1e-9);
    const SymScalar simplified = Simplified(area);
    EXPECT_NEAR(Evaluated(simplified), HeronArea(s), 1e-9);

    const sides changed{s.a + 0.5, s.b + 0.25, s.c + 0.75};
    figure.SetSides(changed);
    ASSERT_EQ(figure.Resolve(), EngineFacade::Solved);
    const SymScalar again = Simplified(figure.Area());
    EXPECT_NEAR(Evaluated(again), HeronArea(changed), 1e-9);
    // The same formula: only the numbers of the sides are new.
    EXPECT_TRUE(SameExpression(again, simplified));
    EXPECT_NEAR(ValueAtSides(simplified, changed), HeronArea(changed), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, TriangleArea,
                         ::testing::Values(sides{3, 4, 5}, sides{5, 5, 6}, sides{7, 8, 9}, sides{2, 3, 4},
                                           sides{6.5, 4.25, 3.5}));

// The 3-4-5 triangle at a scale s, its sides typed as floating numbers
// (3.0*s, 4.0*s, 5.0*s), drawn at that scale or at unit size: its results do
// not depend on the scale, however small or large its numbers are.
struct scale_case
{
    double s;
    bool drawn_at_scale;
};

class FloatingSidesAtScale : public ::testing::TestWithParam<scale_case>
{
};

TEST_P(FloatingSidesAtScale, ExactAreaIsSixTimesTheScaleSquared)
{
    const double s = GetParam().s;
    const double drawn = GetParam().drawn_at_scale ? s : 1;
    EngineFacade facade;
    RefCountPtr A, B, C;
    facade.CreatePoint(A, Point(0, 0), true);
    facade.CreatePoint(B, Point(5 * drawn, 0), true);
    facade.CreatePoint(C, Point(2 * drawn, 3 * drawn), true);
    bool added = false;
    facade.AddDistanceConstraint(A, B, Number(5.0 * s), added);
    facade.AddDistanceConstraint(B, C, Number(3.0 * s), added);
    facade.AddDistanceConstraint(C, A, Number(4.0 * s), added);
    ASSERT_EQ(facade.ResolveConstraints(false), EngineFacade::Solved);

    SymScalar ax, ay, bx, by, cx, cy;
    facade.MeasureCoordinates(A, ax, ay);
    facade.MeasureCoordinates(B, bx, by);
    facade.MeasureCoordinates(C, cx, cy);
    // The figure may stand far from the origin beside its size: the exact
    // differences are simplified before they are evaluated, so that the
    // coordinates of the place cancel exactly.
    EXPECT_NEAR(std::hypot(Evaluated(Simplified(cx - ax)), Evaluated(Simplified(cy - ay))) / s, 4, 1e-12)
        << "C stays 4s from A";
    const SymScalar area = fabs(SymScalarDivide((bx - ax) * (cy - ay) - (by - ay) * (cx - ax), SymScalar(2)));
    EXPECT_NEAR(Evaluated(Simplified(area)) / (6 * s * s), 1, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Scales, FloatingSidesAtScale,
                         ::testing::Values(scale_case{1e-6, true}, scale_case{1, true}, scale_case{1e4, true},
                                           scale_case{2e7, true}, scale_case{1e9, true},
                                           scale_case{1e-6, false}, scale_case{1e4, false},
                                           scale_case{1e9, false}));
} // namespace

#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymEllipse.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <array>
#include <gtest/gtest.h>

namespace
{
SymEllipse FromCoefficients(const std::array<double, 6>& a, SymGeometryFormulas* context = nullptr)
{
    return SymEllipse::ConstructFromParts(context, Number(a[0]), Number(a[1]), Number(a[2]), Number(a[3]),
                                          Number(a[4]), Number(a[5]));
}

// The exact foci with the numeric conic's foci as hints, in both orders,
// agree with those numeric foci.
void ExpectNumericFoci(SymEllipse conic)
{
    s_point n1(ZRReal(0), ZRReal(0));
    s_point n2(ZRReal(0), ZRReal(0));
    conic.ToNumeric().foci(n1, n2);
    SymVector first, second;
    conic.Foci(first, second, n1, n2);
    ExpectPoint(first, n1.x.Value(), n1.y.Value());
    ExpectPoint(second, n2.x.Value(), n2.y.Value());
    if (conic.ConicType() == SymEllipse::Parabola)
        return;
    conic.Foci(first, second, n2, n1);
    ExpectPoint(first, n2.x.Value(), n2.y.Value());
    ExpectPoint(second, n1.x.Value(), n1.y.Value());
}

const s_point origin(ZRReal(0), ZRReal(0));
} // namespace

TEST(SymEllipseFoci, FromGeometricData)
{
    SymVector first, second;
    SymEllipse wide(nullptr, Point(0, 0), Point(5, 0), SymScalar(9), SymEllipse::Ellipse);
    wide.Foci(first, second, origin, origin);
    ExpectPoint(first, -4, 0);
    ExpectPoint(second, 4, 0);

    SymEllipse tall(nullptr, Point(0, 0), Point(3, 0), SymScalar(25), SymEllipse::Ellipse);
    tall.Foci(first, second, origin, origin);
    ExpectPoint(first, 0, -4);
    ExpectPoint(second, 0, 4);

    SymEllipse hyperbola(nullptr, Point(1, 1), Point(2, 1), SymScalar(-1), SymEllipse::Hyperbola);
    hyperbola.Foci(first, second, origin, origin);
    ExpectPoint(first, 1 - std::sqrt(2.0), 1);
    ExpectPoint(second, 1 + std::sqrt(2.0), 1);

    SymEllipse parabola = SymEllipse::ConstructParabola(nullptr, Point(1, 2), Point(1, 1));
    parabola.Foci(first, second, origin, origin);
    ExpectPoint(first, 1, 1);
    ExpectPoint(second, 1, 2);
}

TEST(SymEllipseFoci, FromGeometricDataAreTheNumericFociInTheirOwnOrder)
{
    const SymEllipse conics[] = {
        SymEllipse(nullptr, Point(1, -1), Point(3, 0), SymScalar(2), SymEllipse::Ellipse),
        SymEllipse(nullptr, Point(0, 1), Point(-1, 3), SymScalar(-3), SymEllipse::Hyperbola),
    };
    for (SymEllipse conic : conics)
    {
        s_point n1(ZRReal(0), ZRReal(0));
        s_point n2(ZRReal(0), ZRReal(0));
        conic.ToNumeric().foci(n1, n2);
        SymVector first, second;
        conic.Foci(first, second, n2, n1);
        // The first focus lies away from the axis point, whatever the hints.
        const bool n1First = s_point_distance(first.ToNumericPoint(), n1) < ZRReal(1e-9);
        ExpectPoint(first, (n1First ? n1 : n2).x.Value(), (n1First ? n1 : n2).y.Value());
        ExpectPoint(second, (n1First ? n2 : n1).x.Value(), (n1First ? n2 : n1).y.Value());
        const s_point axisPoint = conic.AxisPoint().ToNumericPoint();
        EXPECT_LT(s_point_distance(second.ToNumericPoint(), axisPoint).Value(),
                  s_point_distance(first.ToNumericPoint(), axisPoint).Value());
    }
}

TEST(SymEllipseFoci, FromCoefficientsOrderedByTheHints)
{
    const std::array<double, 6> cases[] = {
        {1.0 / 25, 1.0 / 9, 0, 0, 0, -1},
        {1.0 / 9, 1.0 / 25, 0, 0, 0, -1},
        {1, -1, 0, 0, 0, -1},
        {-1, 1, 0, 0, 0, -1},
        {3, 1, 0.5, -2, 1.5, -4},
        {1, -2, 1.5, 0.5, -1, 2},
        {2, 2, 1, 0, 0, -3},
    };
    for (const auto& a : cases)
    {
        SCOPED_TRACE(a[0] + 10 * a[1] + 100 * a[2]);
        const SymEllipse conic = FromCoefficients(a);
        ExpectNumericFoci(conic);
        EXPECT_FALSE(conic.IsNegated());
    }
}

TEST(SymEllipseFoci, ParabolaFromCoefficientsGivesVertexThenFocus)
{
    SymVector first, second;
    SymEllipse upright = FromCoefficients({1, 0, 0, 0, -0.5, 0});
    upright.Foci(first, second, origin, origin);
    ExpectPoint(first, 0, 0);
    ExpectPoint(second, 0, 0.25);

    SymEllipse sideways = FromCoefficients({0, 1, 0, -0.5, 0, 0});
    ASSERT_EQ(sideways.ConicType(), SymEllipse::Parabola);
    sideways.Foci(first, second, origin, origin);
    ExpectPoint(first, 0, 0);
    ExpectPoint(second, 0.25, 0);

    ExpectNumericFoci(FromCoefficients({1, 1, -1, -1, 0, 0}));
    ExpectNumericFoci(FromCoefficients({1, 4, 2, 1, -3, 2}));
}

TEST(SymEllipseFoci, ContextNamesTheIntermediateValues)
{
    ConstructionFormulas record(nullptr);
    SymGeometryFormulas formulas(&record);
    SymEllipse conic = FromCoefficients({3, 1, 0.5, -2, 1.5, -4}, &formulas);
    ExpectNumericFoci(conic);
    SymVector first, second;
    conic.Foci(first, second, origin, origin);
    EXPECT_TRUE(first.X().ContainsType(IntermediateVariableTypeCode));
}

TEST(SymEllipseFoci, GetFociCachesWithoutMovingTheConic)
{
    SymEllipse conic(nullptr, Point(0, 0), Point(5, 0), SymScalar(9), SymEllipse::Ellipse);
    SymVector out1, out2;
    conic.GetFoci(out1, out2);
    EXPECT_TRUE(conic.FociValid());
    ExpectPoint(out1, 4, 0);
    ExpectPoint(out2, -4, 0);
    ExpectPoint(conic.Centre(), 0, 0);
    ExpectPoint(conic.AxisPoint(), 5, 0);

    EXPECT_TRUE(conic.SetConicType(SymEllipse::Ellipse));
    EXPECT_TRUE(conic.FociValid());
    SymScalar a, b;
    conic.SemiAxes(a, b);
    EXPECT_NEAR(ValueOf(a), 5, 1e-12);
    conic.GetFoci(out1, out2);
    ExpectPoint(out1, 4, 0);
}

TEST(SymEllipseFoci, ChangingTheTypeMakesTheFociStale)
{
    SymEllipse conic = FromCoefficients({1.0 / 25, 1.0 / 9, 0, 0, 0, -1});
    SymVector out1, out2;
    conic.GetFoci(out1, out2);
    EXPECT_TRUE(conic.SetConicType(SymEllipse::Hyperbola));
    EXPECT_FALSE(conic.FociValid());
}

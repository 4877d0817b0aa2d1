#include "geometry/engine/SymGBasicEllipse.h"

#include "algebra/names/NameSpaces.h"
#include "geometry/constructions/construction.h"
#include "geometry/engine/SymGCentralConic.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/symconstructions/SymNullConstructions.h"
#include "geometry/symedges/EquationVariables.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace
{
constexpr double Pi = std::numbers::pi;
constexpr double Tolerance = 1e-9;

// The formula record and library of one figure.
struct Library
{
    NameSpaceArray names{4};
    ConstructionFormulas formulas{&names};
    SymGeometryFormulas library{&formulas};
};

// A conic about (cx, cy) whose first semi-axis of length a points at the
// angle, with the stored scalar s (b^2, or -b^2 for a hyperbola); a
// parabola takes the vertex (cx, cy) and the focus at distance a.
SymEllipse Conic(SymGeometryFormulas* library, int32_t type, double cx, double cy, double a, double angle,
                 double s)
{
    const SymPoint centre = Point(cx, cy);
    const SymPoint end = Point(cx + a * std::cos(angle), cy + a * std::sin(angle));
    if (type == SymEllipse::Parabola)
        return SymEllipse::ConstructParabola(library, end, centre);
    return SymEllipse(library, centre, end, Number(s), type);
}

// The value of the conic's equation at p.
double Residual(const SymGBasicEllipse& conic, const SymPoint& p)
{
    SymScalar equation;
    conic.GetImplicitEquation(equation, true);
    return ValueAtXY(EquationVariables(nullptr).ImplicitForm(equation), ValueOf(p.X()), ValueOf(p.Y()));
}

struct ConicCase
{
    const char* what;
    int32_t type;
    double cx, cy, a, angle, s;
    double t;
};

class ExactConicParameter : public ::testing::TestWithParam<ConicCase>
{
};
} // namespace

// The point at a parameter lies on the conic, and the inverse gives the
// parameter back.
TEST_P(ExactConicParameter, PointAtAndParameterOfAreInverse)
{
    const ConicCase& c = GetParam();
    Library f;
    SymGBasicEllipse conic(&f.library);
    conic.SetValue(Conic(&f.library, c.type, c.cx, c.cy, c.a, c.angle, c.s));
    const SymPoint p = conic.PointAt(Number(c.t));
    EXPECT_NEAR(Residual(conic, p), 0, 1e-9);
    EXPECT_NEAR(ValueOf(conic.ParameterOf(p)), c.t, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExactConicParameter,
    ::testing::Values(ConicCase{"ellipse_first_quarter", SymEllipse::Ellipse, 1, 2, 3, Pi / 6, 4, 0.7},
                      ConicCase{"ellipse_below_its_axis", SymEllipse::Ellipse, 1, 2, 3, Pi / 6, 4, 5.5},
                      ConicCase{"ellipse_across", SymEllipse::Ellipse, -2, 0, 2, 2.0, 9, Pi},
                      ConicCase{"hyperbola_near_branch", SymEllipse::Hyperbola, 1, -1, 2, 0.4, -1, 0.5},
                      ConicCase{"hyperbola_other_branch", SymEllipse::Hyperbola, 1, -1, 2, 0.4, -1, 2.5},
                      ConicCase{"parabola_positive", SymEllipse::Parabola, 1, 1, 0.5, 0.3, 0, 1.5},
                      ConicCase{"parabola_negative", SymEllipse::Parabola, 1, 1, 0.5, 2.3, 0, -0.75}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SymGBasicEllipse, PointAtZeroIsTheFirstAxisEnd)
{
    Library f;
    SymGBasicEllipse conic(&f.library);
    conic.SetValue(Conic(&f.library, SymEllipse::Ellipse, 1, 2, 3, Pi / 6, 4));
    const SymPoint p = conic.PointAt(SymScalar(0));
    ExpectPoint(p, 1 + 3 * std::cos(Pi / 6), 2 + 3 * std::sin(Pi / 6));
    EXPECT_NEAR(ValueOf(conic.ParameterOf(conic.Value().AxisPoint())), 0, Tolerance);
}

TEST(SymGBasicEllipse, ParameterJustBelowTheFirstAxisIsJustBelowTwoPi)
{
    Library f;
    SymGBasicEllipse conic(&f.library);
    conic.SetValue(Conic(&f.library, SymEllipse::Ellipse, 0, 0, 2, 0, 1));
    const double t = ValueOf(conic.ParameterOf(Point(2 * std::cos(-0.01), std::sin(-0.01))));
    EXPECT_NEAR(t, 2 * Pi - 0.01, Tolerance);
}

TEST(SymGBasicEllipse, HyperbolaOtherBranchHasNegativeCosine)
{
    Library f;
    SymGBasicEllipse conic(&f.library);
    conic.SetValue(Conic(&f.library, SymEllipse::Hyperbola, 0, 0, 1, 0, -1));
    const SymScalar t = conic.ParameterOf(Point(-std::sqrt(2.0), 1));
    EXPECT_LT(std::cos(ValueOf(t)), 0);
    ExpectPoint(conic.PointAt(t), -std::sqrt(2.0), 1);
}

TEST(SymGBasicEllipse, ParabolaVertexHasParameterZeroAndNamedDistances)
{
    Library f;
    SymGBasicEllipse conic(&f.library);
    conic.SetValue(SymEllipse::ConstructParabola(&f.library, Point(3, 2), Point(1, 2)));
    const SymScalar t = conic.ParameterOf(Point(1, 2));
    EXPECT_NEAR(ValueOf(t), 0, Tolerance);
    // The focal distance 2 is a named intermediate of the d generator.
    const SymScalar across = conic.ParameterOf(Point(2, 4));
    EXPECT_NEAR(ValueOf(across), -0.5, Tolerance);
    EXPECT_NE(across.AsString(10).find(L"d["), std::wstring::npos);
}

TEST(SymGBasicEllipse, DegenerateConicIsTheOrigin)
{
    Library f;
    SymGBasicEllipse conic(&f.library);
    conic.SetValue(SymEllipse(&f.library, Point(1, 1), Point(2, 1), Number(1), SymEllipse::CoefficientConic));
    for (double t : {0.0, 1.0, 4.0})
        ExpectPoint(conic.PointAt(Number(t)), 0, 0);
    EXPECT_TRUE(conic.ParameterOf(Point(1, 0)).IsZero());
}

// The tangent of a rotated ellipse away from the origin passes through its
// point, with the gradient of the drawn ellipse's equation as its normal.
TEST(SymGBasicEllipse, TangentFollowsTheGradientOfTheDrawnEllipse)
{
    Library f;
    SymGBasicEllipse conic(&f.library);
    conic.SetValue(Conic(&f.library, SymEllipse::Ellipse, 2, -1, 3, 0.8, 2.25));
    const double t = 1.1;
    const SymPoint p = conic.PointAt(Number(t));
    const SymLine tangent = conic.TangentAtPoint(p);
    const double x = ValueOf(p.X());
    const double y = ValueOf(p.Y());
    EXPECT_NEAR(ValueOf(tangent.CoefficientX()) * x + ValueOf(tangent.CoefficientY()) * y +
                    ValueOf(tangent.Constant()),
                0, Tolerance);
    // The curve's direction at p is orthogonal to the normal.
    const SymPoint q = conic.PointAt(Number(t + 1e-6));
    const double dx = ValueOf(q.X()) - x;
    const double dy = ValueOf(q.Y()) - y;
    const double along = ValueOf(tangent.CoefficientX()) * dx + ValueOf(tangent.CoefficientY()) * dy;
    EXPECT_NEAR(along / std::hypot(dx, dy), 0, 1e-5);
    // The coefficients built from the axes describe the same curve.
    SymScalar c1, c2, c3, c4, c5, c6;
    conic.GetCoefficients(c1, c2, c3, c4, c5, c6);
    const double value = ValueOf(c1) * x * x + ValueOf(c2) * y * y + 2 * ValueOf(c3) * x * y +
                         2 * ValueOf(c4) * x + 2 * ValueOf(c5) * y + ValueOf(c6);
    EXPECT_NEAR(value, 0, Tolerance);
}

TEST(SymGBasicEllipse, NumericEquationHoldsNoVariables)
{
    Library f;
    const SymScalar u = Variable(L"u", 2);
    SymGBasicEllipse conic(&f.library);
    conic.SetValue(SymEllipse(&f.library, SymPoint(u, SymScalar(0)), SymPoint(u + SymScalar(3), SymScalar(0)),
                              SymScalar(4), SymEllipse::Ellipse));
    SymScalar exact;
    SymScalar numeric;
    ASSERT_TRUE(conic.GetImplicitEquation(exact, true));
    ASSERT_TRUE(conic.GetImplicitEquation(numeric, false));
    // On the drawn ellipse (5, 0) both equations vanish; only the exact one
    // holds the variable.
    const auto at = [](const SymScalar& equation, double x, double y)
    { return ValueAtXY(EquationVariables(nullptr).ImplicitForm(equation), x, y); };
    EXPECT_NEAR(at(numeric, 5, 0), 0, 1e-9);
    EXPECT_NEAR(at(numeric, 2, 2), 0, 1e-9);
    EXPECT_NEAR(at(exact, 5, 0), 0, 1e-9);
    EXPECT_EQ(numeric.AsString(10).find(L"u"), std::wstring::npos);
    EXPECT_NE(exact.AsString(10).find(L"u"), std::wstring::npos);
}

namespace
{
// The ellipse with foci (-3, 0) and (3, 0) through (u, 0), u = 5.
class CentralConicTest : public ::testing::Test
{
protected:
    gobject* Hold(gobject* object)
    {
        held.emplace_back(object);
        return object;
    }

    Library f;
    SymScalar u = Variable(L"u", 5);
    std::vector<RefCountPtr> held;
    gobject* first = Hold(new SymGPoint(&f.library, Point(-3, 0)));
    gobject* second = Hold(new SymGPoint(&f.library, Point(3, 0)));
    gobject* through = Hold(new SymGPoint(&f.library, SymPoint(u, SymScalar(0))));
    SymGCentralConic* conic =
        static_cast<SymGCentralConic*>(Hold(new SymGCentralConic(&f.library, first, second, through, 0)));

    SymGCentralConic& Conic() const { return *conic; }
};
} // namespace

TEST_F(CentralConicTest, IsAConicCurveOfItsOwnKind)
{
    gobject* object = conic;
    EXPECT_EQ(object->kind_code(), 27);
    EXPECT_EQ(Conic().CurveKind(), 27);
    EXPECT_EQ(SymGBasicEllipse::FromGobject(object), static_cast<SymGBasicEllipse*>(&Conic()));
    EXPECT_EQ(SymGCurve::FromCurveInterface(&Conic()), object);
    EXPECT_EQ(SymGBasicEllipse::FromGobject(first), nullptr);
}

TEST_F(CentralConicTest, DefiningPointsFollowTheVariable)
{
    s_point p1(0, 0), p2(0, 0), p3(0, 0);
    ASSERT_TRUE(Conic().DefiningPointsAt(u, ZRReal(6), p1, p2, p3));
    EXPECT_NEAR(p1.x.Value(), -3, Tolerance);
    EXPECT_NEAR(p2.x.Value(), 3, Tolerance);
    EXPECT_NEAR(p3.x.Value(), 6, Tolerance);
    EXPECT_FALSE(Conic().DefiningPointsAt(u, ZRReal(ZRReal::Indeterminate), p1, p2, p3));
}

TEST_F(CentralConicTest, ParabolaDefiningPointsEndAtTheOrigin)
{
    auto& exact = *static_cast<SymGCentralConic*>(Hold(new SymGCentralConic(&f.library, through, first)));
    s_point vertex(1, 1), focus(1, 1), third(1, 1);
    ASSERT_TRUE(exact.DefiningPointsAt(u, ZRReal(2), vertex, focus, third));
    EXPECT_NEAR(vertex.x.Value(), -3, Tolerance);
    EXPECT_NEAR(focus.x.Value(), 2, Tolerance);
    EXPECT_NEAR(third.x.Value(), 0, Tolerance);
    EXPECT_NEAR(third.y.Value(), 0, Tolerance);
}

TEST_F(CentralConicTest, CopiesKeepTheExactHalf)
{
    gobject* copy = Hold(Conic().create_from_members(first, second, through));
    ASSERT_NE(dynamic_cast<SymGCentralConic*>(copy), nullptr);
    EXPECT_EQ(static_cast<gcentral_conic*>(copy)->type(), 0);
}

TEST_F(CentralConicTest, FreeConicTakesTheNullConstruction)
{
    std::unique_ptr<construction> out;
    gobject* object = conic;
    object->set_pending_weight(0);
    ASSERT_TRUE(object->try_construct(out, false));
    EXPECT_EQ(out, nullptr);
    ASSERT_TRUE(object->try_construct(out, true));
    EXPECT_NE(dynamic_cast<SymNullConicConstruction*>(out.get()), nullptr);
}

#include "geometry/engine/SegmentFunction.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/engine/SymGPolarFunction.h"
#include "geometry/tests/CurveTestSupport.h"

#include <cmath>
#include <numbers>
#include <string>

namespace
{
constexpr double Pi = std::numbers::pi;

SymPoint ExactPointOf(gobject* point)
{
    return SymBasicGeomObj::FromGobject(point)->GetPoint();
}

struct PolarArcCase
{
    const char* what;
    bool spiral; // r = phi, else r = 2
    bool degrees;
    double start;
    double end;
    double length;
    double sector; // the signed area swept by the radius
};

// An exact-mode approximation of a polar curve from the start to the end
// parameter (the end bound).
class PolarApproximationArc : public CurveTest, public ::testing::WithParamInterface<PolarArcCase>
{
protected:
    PolarApproximationArc()
    {
        const PolarArcCase& c = GetParam();
        polar = new SymGPolarFunction(&library, c.spiral ? phi : SymScalar(2), phi, ZRReal(0),
                                      ZRReal(c.degrees ? 360 : 2 * Pi), c.degrees);
        polar->set_flag(gobject::DefinedFlag);
        engine.add_object(polar);
        approximation = new SymGCurveApproximation(&library, polar, SymScalar(4), false, true);
        engine.add_object(approximation);
        approximation->SetStart(Number(c.start));
        approximation->SetEndBound(Number(c.end));
    }

    // A point object at the curve's point of the parameter.
    SymGPoint* CurvePoint(double t)
    {
        SymGPoint* point = NewPoint(0, 0);
        point->SetPoint(polar->PointAt(Number(t)));
        return point;
    }

    const SymScalar phi = Variable(L"p", 0);
    SymGPolarFunction* polar = nullptr;
    SymGCurveApproximation* approximation = nullptr;
};
} // namespace

TEST_P(PolarApproximationArc, LengthIsTheArcLengthOfTheCurve)
{
    EXPECT_NEAR(ValueOf(approximation->LengthBetween(0, 1)), GetParam().length, 1e-7);
    EXPECT_NEAR(ValueOf(approximation->LengthBetween(1, 0)), GetParam().length, 1e-7);
}

// The arc from A to B, closed by the radii from B to the origin and from
// the origin back to A, sums to minus the sector's signed area.
TEST_P(PolarApproximationArc, ArcAndRadiiEncloseTheSector)
{
    const PolarArcCase& c = GetParam();
    gobject* a = CurvePoint(c.start);
    gobject* b = CurvePoint(c.end);
    const SymPoint origin = Point(0, 0);
    const SegmentAreaContribution straight;
    const SymScalar arc = approximation->AreaBetween(a, b, 0, 1);
    const SymScalar boundary = arc + straight.Evaluate(ExactPointOf(b), origin) +
                               straight.Evaluate(origin, ExactPointOf(a));
    EXPECT_NEAR(ValueOf(boundary), -c.sector, 1e-7);
    // Taken backwards the term changes sign.
    EXPECT_NEAR(ValueOf(approximation->AreaBetween(a, b, 1, 0)), -ValueOf(arc), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PolarApproximationArc,
    ::testing::Values(PolarArcCase{"circle_of_radius_two", false, false, 0.5, 2.0, 3.0, 3.0},
                      PolarArcCase{"circle_in_degrees", false, true, 30, 120, Pi, Pi},
                      PolarArcCase{"spiral", true, false, 0, 1, (std::sqrt(2.0) + std::asinh(1.0)) / 2, 1.0 / 6}),
    [](const auto& info) { return std::string(info.param.what); });

#include "geometry/engine/SymGCurveTangent.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGLocus.h"
#include "geometry/engine/SymGParametricCurve.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/solver/ganimation.h"
#include "geometry/solver/gconcentric.h"
#include "geometry/tests/CurveTestSupport.h"

#include <cmath>

namespace
{
// The solver's plan over the parabola (t, t^2), t in [-3, 3]: a point kept
// on it, the tangent there, the locus of a point.
class CurvePlanTest : public CurveTest
{
protected:
    // Points are not held at their drawn places, so that the on-curve
    // edge places them.
    CurvePlanTest()
    {
        engine.set_use_locks(false);
        curve = new SymGParametricCurve(&library, t, t * t, t, ZRReal(-3), ZRReal(3));
        engine.add_object(curve);
    }

    const SymScalar t = Variable(L"t", 0);
    SymGParametricCurve* curve;
};
} // namespace

TEST_F(CurvePlanTest, APointOnTheCurveAndItsTangentAreSolvedExactly)
{
    SymGPoint* point = NewPoint(1, 3);
    engine.add_object(new gon_curve(point, curve, gon_curve::NearestPointCode));
    auto* line = new SymGLine(&library, SymLine());
    engine.add_object(line);
    engine.add_object(new SymGCurveTangent(&library, curve, point, line));
    ASSERT_EQ(engine.update(), 0);

    ASSERT_TRUE(point->is_defined());
    const SymScalar phi = point->CurveParameter();
    EXPECT_FALSE(NameOf(phi).empty());
    EXPECT_TRUE(SameExpression(point->GetPoint().X(), phi));
    EXPECT_NEAR(point->get_point().y.Value(), std::pow(point->get_point().x.Value(), 2), 1e-12);

    ASSERT_TRUE(line->is_defined());
    EXPECT_TRUE(line->has_flag(gobject::SymbolicPassFlag));
    const SymLine tangent = line->GetLine();
    EXPECT_TRUE(tangent.CoefficientX().Contains(phi, false));
    // The drawn tangent touches the parabola at the point.
    const double x0 = point->get_point().x.Value();
    const s_line drawn = line->get_line();
    EXPECT_NEAR(s_line_evaluate(point->get_point(), drawn).Value(), 0, 1e-9);
    EXPECT_NEAR(-drawn.normal.x.Value() / drawn.normal.y.Value(), 2 * x0, 1e-9);
}

TEST_F(CurvePlanTest, ALocusFollowsItsPointThroughThePlan)
{
    SymGPoint* point = NewPoint(1, 2);
    auto* locus = new SymGLocus(&library, point, t, ZRReal(0), ZRReal(1));
    engine.add_object(locus);
    engine.add_object(new gdependency(point, locus));
    ASSERT_EQ(engine.update(), 0);
    ASSERT_TRUE(locus->is_defined());
    EXPECT_TRUE(SameExpression(locus->XExpression(), point->GetPoint().X()));
    EXPECT_TRUE(SameExpression(locus->YExpression(), point->GetPoint().Y()));
}

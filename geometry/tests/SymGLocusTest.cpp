#include "geometry/engine/SymGLocus.h"

#include "geometry/constructions/construction.h"

#include "geometry/engine/SymGCircle.h"
#include "geometry/engine/SymGCircleEnvelope.h"
#include "geometry/engine/SymGEnvelope.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/SymGTranslation.h"
#include "geometry/solver/gconcentric.h"
#include "geometry/symconstructions/SymConstructLocus.h"
#include "geometry/tests/CurveTestSupport.h"

#include <cmath>
#include <vector>

namespace
{
class LocusTest : public CurveTest
{
protected:
    // The point (2 cos t, 2 sin t), drawn at t = 0.
    SymGPoint* TracedPoint()
    {
        auto* point = new SymGPoint(&library, SymPoint(SymScalar(2) * cos(t), SymScalar(2) * sin(t)));
        point->set_flag(gobject::DefinedFlag);
        engine.add_object(point);
        return point;
    }

    template <class Locus, class... Extra> Locus* Add(gobject* traced, Extra... extra)
    {
        auto* locus = new Locus(&library, traced, extra..., t, ZRReal(0), ZRReal(2 * std::numbers::pi));
        engine.add_object(locus);
        return locus;
    }

    void ExpectCurve(const SymGAbstractParametricCurve& curve, double (*x)(double), double (*y)(double))
    {
        for (double at : {0.0, 0.7, 2.0, 4.5})
        {
            EXPECT_NEAR(At(curve.XExpression(), t, at), x(at), 1e-12) << at;
            EXPECT_NEAR(At(curve.YExpression(), t, at), y(at), 1e-12) << at;
        }
    }

    const SymScalar t = Variable(L"t", 0);
};
} // namespace

TEST_F(LocusTest, IsNotDrawnWhileItsPointIsUndeterminedAndReturnsAfterwards)
{
    SymGPoint* point = TracedPoint();
    auto* locus = Add<SymGLocus>(point);
    auto* dependency = new gdependency(point, locus);
    engine.add_object(dependency);
    SymConstructLocus construction(&library, locus, dependency);
    construction.reset();
    EXPECT_EQ(construction.target(), locus);

    point->clear_flag(gobject::DefinedFlag);
    construction.evaluate_step();
    EXPECT_FALSE(locus->is_defined());
    SymScalar x, y;
    EXPECT_FALSE(locus->GetParametricEquations(x, y, true));

    point->set_flag(gobject::DefinedFlag);
    construction.evaluate_step();
    EXPECT_TRUE(locus->is_defined());
    EXPECT_TRUE(locus->has_flag(gobject::SymbolicPassFlag));
    ASSERT_TRUE(locus->GetParametricEquations(x, y, true));
    ExpectCurve(*locus, [](double s) { return 2 * std::cos(s); }, [](double s) { return 2 * std::sin(s); });

    // Every evaluation reads the point's current exact value.
    point->SetPoint(Point(5, 6));
    construction.evaluate_step();
    ExpectCurve(*locus, [](double) { return 5.0; }, [](double) { return 6.0; });
}

TEST_F(LocusTest, ItsTracerFindsTheLocusParameterAndNoOtherPointLiesOnItThatWay)
{
    SymGPoint* point = TracedPoint();
    auto* locus = Add<SymGLocus>(point);
    SymScalar found(7);
    ASSERT_TRUE(formulas.FindCurveParameter(point, locus, found));
    EXPECT_TRUE(SameExpression(found, t));
    SymGPoint* other = NewPoint(1, 1);
    EXPECT_FALSE(formulas.FindCurveParameter(other, locus, found));
    EXPECT_FALSE(locus->accepts_incident_object(point));
    EXPECT_TRUE(locus->accepts_incident_object(other));
}

TEST_F(LocusTest, ChoosesItsConstructionFromTheDependencyEdge)
{
    SymGPoint* point = TracedPoint();
    auto* locus = Add<SymGLocus>(point);
    engine.add_object(new gdependency(point, locus));
    locus->reset();
    std::unique_ptr<construction> made;
    locus->set_pending_weight(2);
    ASSERT_TRUE(locus->try_construct(made, true));
    EXPECT_EQ(made->target(), locus);
    locus->set_pending_weight(3);
    EXPECT_FALSE(locus->try_construct(made, false));
}

TEST_F(LocusTest, EnvelopeOfTheTangentsOfTheUnitCircleIsTheUnitCircle)
{
    // x cos t + y sin t - 1 = 0: L' is -x sin t + y cos t = 0, E = (cos t, sin t).
    auto* line = new SymGLine(&library, SymLine(SymVector(cos(t), sin(t)), SymScalar(-1)));
    engine.add_object(line);
    auto* envelope = Add<SymGEnvelope>(line);
    envelope->DeriveCurve();
    ExpectCurve(*envelope, [](double s) { return std::cos(s); }, [](double s) { return std::sin(s); });
}

struct CircleEnvelopeCase
{
    int32_t side;
    double y;
};

class CircleEnvelopeTest : public LocusTest, public ::testing::WithParamInterface<CircleEnvelopeCase>
{
};

TEST_P(CircleEnvelopeTest, UnitCirclesAlongTheXAxisEnvelopTwoParallelLines)
{
    auto* centre = new SymGPoint(&library, SymPoint(t, SymScalar(0)));
    auto* on = new SymGPoint(&library, Point(1, 0));
    engine.add_object(centre);
    engine.add_object(on);
    auto* circle = new SymGCircle(&library, centre, on);
    circle->SetCircle(SymCircle(SymPoint(t, SymScalar(0)), SymScalar(1)));
    auto* envelope = Add<SymGCircleEnvelope>(circle, GetParam().side);
    envelope->DeriveCurve();
    const double y = GetParam().y;
    for (double at : {-2.0, 0.0, 3.0})
    {
        EXPECT_NEAR(At(envelope->XExpression(), t, at), at, 1e-12);
        EXPECT_NEAR(At(envelope->YExpression(), t, at), y, 1e-12);
    }
    EXPECT_FALSE(formulas.Changed()) << "a fixed radius names no offset";
}

INSTANTIATE_TEST_SUITE_P(BothSides, CircleEnvelopeTest,
                         ::testing::Values(CircleEnvelopeCase{1, -1}, CircleEnvelopeCase{-1, 1}));

TEST_F(LocusTest, ImageOfALocusTracesTheImageOfItsPoint)
{
    SymGPoint* point = TracedPoint();
    auto* locus = Add<SymGLocus>(point);
    auto* translation = new SymGTranslation(&library, SymVector(SymScalar(1), SymScalar(0)));
    engine.add_object(translation);
    auto* image = dynamic_cast<SymGLocus*>(locus->make_image(engine, translation, nullptr));
    ASSERT_NE(image, nullptr);
    EXPECT_NE(image->Traced(), point);
    EXPECT_TRUE(SameExpression(image->ParameterVariable(), t));
    EXPECT_EQ(image->UpperEnd(), locus->UpperEnd());
    EXPECT_NE(image->find_edge_of_kind_to(graph_kind::gdependency, image->Traced()), nullptr);
}

TEST_F(LocusTest, ACircleAnswersItsTangentThroughTheCurveInterfaceWithoutAGraphSearch)
{
    SymGCircle* circle = NewCircle(0, 0, 2, 0);
    const SymGCurve& curve = *circle;
    // No parameter stored: the tangent at parameter 0, the line x = 2.
    const SymLine tangent = curve.TangentAtCurvePoint(*NewPoint(2, 0));
    ExpectPoint(tangent.CoefficientVector(), 2, 0);
    EXPECT_NEAR(ValueOf(tangent.Constant()), -4, 1e-12);
}

#include "document/items/tqPolygon.h"
#include "document/tests/DocumentTestSupport.h"
#include "document/tests/MechanicsTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using MechanicsMeasures = MechanicsFigure;

int InputType(tqItemSymbolicResult& measure)
{
    const SymExpression input = measure.SymbolicResult().Evaluation().GetInput().GetExpression(0);
    return input.Object() != nullptr ? input.Object()->TypeCode() : 0;
}

TEST_F(MechanicsMeasures, ReactionForceIsAVectorOnlyForVectorConstraints)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(3, 4);
    const tqItemPtr c = Point(6, 0);
    const tqItemPtr d = Point(9, 2);
    const tqItemPtr circle = Circle(c, d);
    const tqItemPtr first = Segment(a, b);
    const tqItemPtr second = Segment(a, c);
    struct Case
    {
        const char* name;
        tqItemPtr constraint;
        int type;
    };
    const Case cases[] = {
        {"coordinate", CoordinateConstraint(a, 0, 0), VectorExpressionKind},
        {"distance", DistanceConstraint(a, b, 5), ScalarExpressionKind},
        {"radius", RadiusConstraint(circle, 4), ScalarExpressionKind},
        {"angle", AngleConstraint(first, second), ScalarExpressionKind},
        {"direction", DirectionConstraint(second), ScalarExpressionKind},
    };
    for (const Case& k : cases)
    {
        const auto measure =
            document->AddReactionForceMeasure(k.constraint, 0, SymExpression(), nullptr, false).lock();
        ASSERT_TRUE(measure) << k.name;
        EXPECT_EQ(measure->IsVectorReaction(), k.type == VectorExpressionKind) << k.name;
        EXPECT_EQ(InputType(*measure), k.type) << k.name;
        EXPECT_EQ(measure->GetCategory(), 34) << k.name;
        EXPECT_EQ(measure->GetKind(), tqItem::MeasureKind) << k.name;
        EXPECT_EQ(Entries().back(), "Add Reaction Force Measure") << k.name;
    }
    EXPECT_TRUE(document->AddReactionForceMeasure(circle, 0, SymExpression(), nullptr, false).expired());
}

TEST_F(MechanicsMeasures, ReactionOfAnIncidenceIsAScalarAndOfAProportionalPointAVector)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(3, 4);
    const tqItemPtr c = Point(6, 0);
    const tqItemPtr d = Point(5, 5);
    const tqItemPtr e = Point(1, 0);
    const tqItemPtr circle = Circle(a, b);
    const tqItemPtr segment = Segment(a, c);
    struct Case
    {
        const char* name;
        tqItemPtr constraint;
        int type;
    };
    const Case cases[] = {
        {"incidence", document->AddIncidence(d, circle).lock(), ScalarExpressionKind},
        {"proportional point",
         document->AddPointProportionality(segment, e, ScalarValue(SymScalar(1).ExactQuotient(SymScalar(6))))
             .lock(),
         VectorExpressionKind}};
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.name);
        ASSERT_TRUE(k.constraint);
        const auto measure =
            document->AddReactionForceMeasure(k.constraint, 0, SymExpression(), nullptr, false).lock();
        ASSERT_TRUE(measure);
        EXPECT_EQ(measure->IsVectorReaction(), k.type == VectorExpressionKind);
        EXPECT_EQ(InputType(*measure), k.type);
        EXPECT_EQ(measure->GetParent(0).lock(), k.constraint);
    }
}

TEST_F(MechanicsMeasures, AReactionHighlightsItsConstraintWhileItIsDrawn)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(3, 4);
    const tqItemPtr distance = DistanceConstraint(a, b, 5);
    const auto measure =
        document->AddReactionForceMeasure(distance, 0, SymExpression(), nullptr, false).lock();
    ASSERT_TRUE(measure);
    // The flag before, the flag set, and the category the constraint has
    // while the flag is set and after it is put back.
    struct Case
    {
        const char* name;
        int before;
        int whileDrawn;
    };
    const Case cases[] = {
        {"not highlighted", -1, tqReactionForceMeasure::ParentHighlightCategory},
        {"in conflict", 13, 13},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.name);
        distance->SetHighlightCategory(k.before);
        const bool was = measure->SetParentHighlight(true);
        EXPECT_EQ(was, k.before != -1);
        EXPECT_EQ(distance->GetHighlightCategory(), k.whileDrawn);
        EXPECT_TRUE(measure->SetParentHighlight(was));
        EXPECT_EQ(distance->GetHighlightCategory(), k.before);
    }
    // Without its constraint there is nothing to highlight.
    tqReactionForceMeasure orphan(Record(nullptr));
    EXPECT_FALSE(orphan.SetParentHighlight(true));
}

TEST_F(MechanicsMeasures, ResultantAccelerationFollowsTheConstraintsValue)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(3, 4);
    const tqItemPtr c = Point(6, 1);
    document->AddMass(b, ScalarValue(SymScalar(2)));
    struct Case
    {
        const char* name;
        tqItemPtr constraint;
        int type;
    };
    const Case cases[] = {
        {"vector coefficient", VectorCoefficientConstraint(b, c, 3, -3), VectorExpressionKind},
        {"distance", DistanceConstraint(a, b, 5), ScalarExpressionKind},
    };
    for (const Case& k : cases)
    {
        const auto measure =
            document->AddResultantAcceleration(k.constraint, 0, SymExpression(), nullptr, false).lock();
        ASSERT_TRUE(measure) << k.name;
        EXPECT_EQ(measure->IsVectorAcceleration(), k.type == VectorExpressionKind) << k.name;
        EXPECT_EQ(InputType(*measure), k.type) << k.name;
        EXPECT_EQ(measure->GetTypeName(), "velocity ") << k.name;
        EXPECT_EQ(measure->GetEngineObject().Get() != nullptr, true) << k.name;
    }
}

TEST_F(MechanicsMeasures, RealModeShowsTheNumbersOfTheLastRecalculation)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(3, 4);
    const tqItemPtr distance = DistanceConstraint(a, b, 5);
    CoordinateConstraint(a, 0, 0);
    document->AddMass(b, ScalarValue(SymScalar(2)));
    document->AddAppliedForce(b, VectorValue(1, 0));

    tqReactionForceMeasure measure(Record(distance, nullptr, 1));
    EXPECT_EQ(measure.GetNumericValue(), ZRReal(0));
    EXPECT_EQ(measure.GetResult().value.GetExpression(0).Print(15),
              SymExpression(SymScalar(ZRReal(0))).Print(15));

    EXPECT_FALSE(measure.Recalculate(Solver()));
    bool found = false;
    const ZRReal expected = Solver().ReactionNumeric(as_gobject(distance->GetEngineObject()), found);
    const tqResult result = measure.GetResult();
    EXPECT_EQ(result.state, ResultComplete);
    EXPECT_EQ(result.value.GetExpression(0).Print(15), SymExpression(SymScalar(expected)).Print(15));
}

TEST_F(MechanicsMeasures, KnownResultIsCompleteAtOnce)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(3, 4);
    const tqItemPtr distance = DistanceConstraint(a, b, 5);
    const auto given =
        document->AddReactionForceMeasure(distance, 0, SymExpression(SymScalar(7)), nullptr, false).lock();
    ASSERT_TRUE(given);
    EXPECT_EQ(given->GetResult().state, ResultComplete);
    EXPECT_FALSE(given->NeedsEvaluation());
    EXPECT_EQ(given->GetResult().value.GetExpression(0).Print(15), L"7");
    const auto stale =
        document->AddReactionForceMeasure(distance, 0, SymExpression(SymScalar(7)), nullptr, true).lock();
    ASSERT_TRUE(stale);
    EXPECT_NE(stale.get(), given.get());
    // Evaluated anew at the refresh its operation closed with: the given
    // value is gone.
    EXPECT_NE(stale->GetResult().value.GetExpression(0).Print(15), L"7");
}

TEST_F(MechanicsMeasures, PinReactionTakesThePointFirst)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 0);
    const tqItemPtr c = Point(2, 2);
    const tqItemPtr line = Segment(a, b);
    const tqItemPtr circle = Circle(a, c);
    const tqItemPtr polygon =
        document->AddPolygonFromPoints({a->GetEngineObject(), b->GetEngineObject(), c->GetEngineObject()}, {})
            .lock();
    ASSERT_TRUE(polygon);
    EXPECT_TRUE(document->AddPinReactionMeasure(c, circle, 0, SymExpression(), nullptr, false).expired());

    // The body the pin joins, selected after the point and before it.
    for (const tqItemPtr& body : {line, polygon})
    {
        SCOPED_TRACE(std::string(body->GetTypeName().utf8_str()));
        const auto ordered =
            document->AddPinReactionMeasure(a, body, 0, SymExpression(), nullptr, false).lock();
        const auto reversed =
            document->AddPinReactionMeasure(body, a, 0, SymExpression(), nullptr, false).lock();
        ASSERT_TRUE(ordered && reversed);
        EXPECT_NE(ordered.get(), reversed.get());
        for (const auto& measure : {ordered, reversed})
        {
            EXPECT_TRUE(measure->IsFirstParentPoint());
            EXPECT_EQ(measure->GetParent(0).lock(), a);
            EXPECT_EQ(measure->GetParent(1).lock(), body);
            EXPECT_EQ(measure->GetTypeName(), "pin force");
        }
    }
}

TEST_F(MechanicsMeasures, VelocityAccelerationMeasureHasTwoResults)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(3, 4);
    const tqItemPtr circle = Circle(a, b);
    auto distanceMeasure = std::make_shared<tqDistanceMeasure>(Record(a, b));
    document->AddItem(distanceMeasure);
    EXPECT_TRUE(document
                    ->AddVelocityAccelerationMeasure(circle, 0, SymExpression(), SymExpression(), nullptr,
                                                     nullptr, false)
                    .expired());

    const auto measure =
        document
            ->AddVelocityAccelerationMeasure(distanceMeasure, 0, SymExpression(SymScalar(1)),
                                             SymExpression(SymScalar(2)), nullptr, nullptr, false)
            .lock();
    ASSERT_TRUE(measure);
    EXPECT_EQ(measure->GetResultCount(), 2);
    EXPECT_EQ(measure->GetResultAt(1).value.GetExpression(0).Print(15),
              SymExpression(SymScalar(2)).Print(15));
    EXPECT_EQ(measure->GetResultAt(0).value.GetExpression(0).Print(15),
              SymExpression(SymScalar(1)).Print(15));
    EXPECT_FALSE(measure->GetResultAt(2).value.HasValue());
    EXPECT_EQ(measure->GetTypeName(), "velocity / acceleration");
    EXPECT_EQ(Entries().back(), "Add Velocity Acceleration Measure");

    // With only the first result known the measure is stale.
    const auto half = document
                          ->AddVelocityAccelerationMeasure(distanceMeasure, 0, SymExpression(SymScalar(1)),
                                                           SymExpression(), nullptr, nullptr, false)
                          .lock();
    ASSERT_TRUE(half);
    EXPECT_FALSE(half->IsVectorMotion());
    EXPECT_TRUE(half->IsStale() || half->First().Evaluation().HasInput());
}

TEST_F(MechanicsMeasures, VelocityAccelerationMeasureOptionsByIndex)
{
    const tqItemPtr point = Point(1, 1);
    const auto measure = document
                             ->AddVelocityAccelerationMeasure(point, 0, SymExpression(), SymExpression(),
                                                              nullptr, nullptr, false)
                             .lock();
    ASSERT_TRUE(measure);
    EXPECT_TRUE(measure->IsVectorMotion());
    tqResultDisplayOptions options;
    ASSERT_TRUE(measure->GetResultDisplayOptionsAt(options, 1));
    const bool shown = options.Get(tqResultDisplayOptions::ShowName);
    options.Set(tqResultDisplayOptions::ShowName, !shown);
    EXPECT_TRUE(measure->SetResultDisplayOptionsAt(options, 1));
    tqResultDisplayOptions first;
    tqResultDisplayOptions second;
    measure->GetResultDisplayOptionsAt(first, 0);
    measure->GetResultDisplayOptionsAt(second, 1);
    EXPECT_EQ(first.Get(tqResultDisplayOptions::ShowName), shown);
    EXPECT_EQ(second.Get(tqResultDisplayOptions::ShowName), !shown);
    EXPECT_FALSE(measure->SetResultDisplayOptionsAt(options, 2));
    EXPECT_TRUE(measure->SetResultDisplayOptions(options));
    measure->GetResultDisplayOptionsAt(first, 0);
    EXPECT_EQ(first.Get(tqResultDisplayOptions::ShowName), !shown);
}

TEST_F(MechanicsMeasures, VelocityAccelerationOverAnotherMeasureGetsNoResults)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(3, 4);
    const tqItemPtr circle = Circle(a, b);
    auto radius = std::make_shared<tqCircleRadiusMeasure>(Record(circle));
    document->AddItem(radius);
    const auto measure = document
                             ->AddVelocityAccelerationMeasure(radius, 0, SymExpression(), SymExpression(),
                                                              nullptr, nullptr, false)
                             .lock();
    ASSERT_TRUE(measure);
    EXPECT_FALSE(measure->Recalculate(Solver()));
    EXPECT_FALSE(measure->First().Evaluation().HasInput());
    EXPECT_FALSE(measure->Second().Evaluation().HasInput());
}

// A point at distance 5 from a fixed centre, with a mass, an applied force
// and a spring to a second fixed point: the measures' exact inputs are what
// the mechanics solver gives, and asking leaves the figure's values as they
// were.
TEST_F(MechanicsMeasures, EndToEndPendulumWithSpring)
{
    const tqItemPtr centre = Point(0, 0);
    const tqItemPtr bob = Point(3, 4);
    const tqItemPtr anchor = Point(8, 4);
    CoordinateConstraint(centre, 0, 0);
    CoordinateConstraint(anchor, 8, 4);
    const tqItemPtr rod = DistanceConstraint(centre, bob, 5);
    ASSERT_FALSE(document->AddMass(bob, ScalarValue(SymScalar(2))).expired());
    ASSERT_FALSE(document->AddAppliedForce(bob, VectorValue(1, 0)).expired());
    tqSpringDamperActuatorValues spring;
    spring.SetSpring(SymScalar(4), SymScalar(3), true);
    ASSERT_FALSE(document->AddSpringDamperActuator(bob, anchor, spring).expired());

    const s_point before = bob->Position();
    const auto reaction = document->AddReactionForceMeasure(rod, 0, SymExpression(), nullptr, false).lock();
    const auto motion = document
                            ->AddVelocityAccelerationMeasure(bob, 0, SymExpression(), SymExpression(),
                                                             nullptr, nullptr, false)
                            .lock();
    ASSERT_TRUE(reaction && motion);

    bool found = false;
    const SymScalar expected = Solver().Reaction(as_gobject(rod->GetEngineObject()), found);
    EXPECT_TRUE(found);
    EXPECT_EQ(reaction->SymbolicResult().Evaluation().GetInput().GetExpression(0).Print(15), Text(expected));
    SymVector velocity(SymScalar(0), SymScalar(0));
    SymVector acceleration(SymScalar(0), SymScalar(0));
    Solver().PointVelocityAcceleration(as_gobject(bob->GetEngineObject()), velocity, acceleration);
    EXPECT_EQ(motion->First().Evaluation().GetInput().GetExpression(0).Print(15), Text(velocity));
    EXPECT_EQ(motion->Second().Evaluation().GetInput().GetExpression(0).Print(15), Text(acceleration));

    Solve();
    const auto* distance = std::dynamic_pointer_cast<tqDistanceConstraint>(rod).get();
    EXPECT_EQ(distance->GetValueText(), "5");
    ExpectPoint(bob->Position(), before.x.Value(), before.y.Value());
}
} // namespace

namespace
{
// A point held on a circle about a fixed centre, with a mass, an applied
// force and a spring to a fixed point.
TEST_F(MechanicsMeasures, EndToEndPointOnACircle)
{
    const tqItemPtr centre = Point(0, 0);
    const tqItemPtr rim = Point(5, 0);
    const tqItemPtr bob = Point(3, 4);
    const tqItemPtr anchor = Point(8, 4);
    CoordinateConstraint(centre, 0, 0);
    CoordinateConstraint(rim, 5, 0);
    CoordinateConstraint(anchor, 8, 4);
    const tqItemPtr circle = Circle(centre, rim);
    const tqItemPtr incidence = document->AddIncidence(bob, circle).lock();
    ASSERT_TRUE(incidence);
    ASSERT_FALSE(document->AddMass(bob, ScalarValue(SymScalar(2))).expired());
    ASSERT_FALSE(document->AddAppliedForce(bob, VectorValue(1, 0)).expired());
    tqSpringDamperActuatorValues spring;
    spring.SetSpring(SymScalar(4), SymScalar(3), true);
    ASSERT_FALSE(document->AddSpringDamperActuator(bob, anchor, spring).expired());
    const s_point before = bob->Position();

    const auto reaction =
        document->AddReactionForceMeasure(incidence, 0, SymExpression(), nullptr, false).lock();
    ASSERT_TRUE(reaction);
    EXPECT_FALSE(reaction->IsVectorReaction());
    const auto motion = document
                            ->AddVelocityAccelerationMeasure(bob, 0, SymExpression(), SymExpression(),
                                                             nullptr, nullptr, false)
                            .lock();
    ASSERT_TRUE(motion);

    bool found = false;
    const SymScalar expected = Solver().Reaction(as_gobject(incidence->GetEngineObject()), found);
    EXPECT_TRUE(found);
    EXPECT_EQ(reaction->SymbolicResult().Evaluation().GetInput().GetExpression(0).Print(15), Text(expected));
    SymVector velocity(SymScalar(0), SymScalar(0));
    SymVector acceleration(SymScalar(0), SymScalar(0));
    Solver().PointVelocityAcceleration(as_gobject(bob->GetEngineObject()), velocity, acceleration);
    EXPECT_EQ(motion->First().Evaluation().GetInput().GetExpression(0).Print(15), Text(velocity));
    EXPECT_EQ(motion->Second().Evaluation().GetInput().GetExpression(0).Print(15), Text(acceleration));

    Solve();
    ExpectPoint(bob->Position(), before.x.Value(), before.y.Value());
    ExpectPoint(rim->Position(), 5, 0);
}
} // namespace

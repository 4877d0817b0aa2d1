#include "document/items/mechanics/tqSpringDamperActuatorAttachment.h"
#include "document/items/tqTwoPointAttachment.h"
#include "document/operations/tqDocSetItemValueVisitor.h"
#include "document/tests/DocumentTestSupport.h"
#include "document/tests/MechanicsTestSupport.h"
#include "geometry/mechanics/AppliedForce.h"
#include "geometry/mechanics/AppliedVelocity.h"
#include "geometry/mechanics/Motor.h"
#include "geometry/mechanics/SpringDamperActuatorForceObject.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
using MechanicsInputs = MechanicsFigure;

TEST_F(MechanicsInputs, ForceOnAPointTakesTheValuesCoordinatesAndRecordsOneStep)
{
    const tqItemPtr point = Point(1, 2);
    const auto force = document->AddAppliedForce(point, VectorValue(3, -4)).lock();
    ASSERT_TRUE(force);
    EXPECT_EQ(Text(force->GetAppliedForce()->GivenForce()), Text(SymVector(SymScalar(3), SymScalar(-4))));
    EXPECT_EQ(force->GetParent(0).lock(), point);
    EXPECT_EQ(force->GetCategory(), 33);
    EXPECT_EQ(Entries().back(), "Add Applied Force");
    EXPECT_EQ(Solver().Forces().all().size(), 1u);
}

TEST_F(MechanicsInputs, RefusedInputsRecordNothing)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 0);
    const tqItemPtr c = Point(2, 0);
    const tqItemPtr line = Segment(a, b);
    const size_t entries = Entries().size();
    struct Case
    {
        const char* name;
        std::function<bool()> add;
    };
    const Case cases[] = {
        {"force on a line", [&] { return !document->AddAppliedForce(line, VectorValue(1, 1)).expired(); }},
        // A scalar is no force: refused rather than made (0, 0).
        {"force of a scalar",
         [&] { return !document->AddAppliedForce(a, ScalarValue(SymScalar(5))).expired(); }},
        {"force without a value",
         [&] { return !document->AddAppliedForce(a, tqValueObjectPtr()).expired(); }},
        {"mass on a line", [&] { return !document->AddMass(line, ScalarValue(SymScalar(2))).expired(); }},
        {"torque on a point",
         [&] { return !document->AddAppliedTorque(a, ScalarValue(SymScalar(2))).expired(); }},
        {"moment on a point", [&] { return !document->AddMoment(b, ScalarValue(SymScalar(2))).expired(); }},
        {"spring between a point and a line", [&]
         { return !document->AddSpringDamperActuator(a, line, tqSpringDamperActuatorValues()).expired(); }},
        {"motion of an incidence",
         [&]
         {
             bool added = false;
             auto incidence = std::make_shared<TestItem>();
             incidence->engineObject =
                 Facade().AddIncidence(c->GetEngineObject(), line->GetEngineObject(), added);
             document->AddItem(incidence);
             return incidence->engineObject &&
                    !document
                         ->AddVelocityAcceleration(incidence, ScalarValue(SymScalar(1)),
                                                   ScalarValue(SymScalar(0)))
                         .expired();
         }},
        {"motion of a point",
         [&]
         {
             return !document
                         ->AddVelocityAcceleration(a, ScalarValue(SymScalar(1)), ScalarValue(SymScalar(0)))
                         .expired();
         }},
    };
    for (const Case& c : cases)
    {
        EXPECT_FALSE(c.add()) << c.name;
        EXPECT_EQ(Entries().size(), entries) << c.name;
    }
    EXPECT_EQ(Solver().Forces().all().size(), 0u);
    EXPECT_EQ(Solver().Motions().all().size(), 0u);
}

TEST_F(MechanicsInputs, NewForceAnswersItsEngineValueAsResult)
{
    const tqItemPtr point = Point(1, 2);
    const auto force = document->AddAppliedForce(point, VectorValue(3, 4)).lock();
    ASSERT_TRUE(force);
    // Never asked for GetValue: the result still holds the engine's force.
    const tqResult result = force->GetResult();
    EXPECT_EQ(result.state, ResultComplete);
    EXPECT_EQ(Text(result.value.GetExpression(0)), Text(SymVector(SymScalar(3), SymScalar(4))));
}

TEST_F(MechanicsInputs, SetValueOperationsChangeTheEngineObjects)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 0);
    const tqItemPtr line = Segment(a, b);
    const auto force = document->AddAppliedForce(a, VectorValue(1, 0)).lock();
    const auto mass = document->AddMass(b, ScalarValue(SymScalar(2))).lock();
    const auto torque = document->AddAppliedTorque(line, ScalarValue(SymScalar(3))).lock();
    const auto moment = document->AddMoment(line, ScalarValue(SymScalar(5))).lock();
    ASSERT_TRUE(force && mass && torque && moment);

    document->SetAppliedForceValue(force, SymExpression(SymVector(SymScalar(7), SymScalar(8))), false);
    document->SetMassValue(mass, SymExpression(SymScalar(9)), false);
    document->SetAppliedTorqueValue(torque, SymExpression(SymScalar(11)), false);
    document->SetMomentValue(moment, SymExpression(SymScalar(13)), false);

    struct Case
    {
        std::shared_ptr<tqMechanicsInput> item;
        SymExpression expected;
        int type;
        const char* label;
    };
    const Case cases[] = {
        {force, SymExpression(SymVector(SymScalar(7), SymScalar(8))), VectorExpressionKind,
         "Set Applied Force Value"},
        {mass, SymExpression(SymScalar(9)), ScalarExpressionKind, "Set Mass Value"},
        {torque, SymExpression(SymScalar(11)), ScalarExpressionKind, "Set Applied Torque Value"},
        {moment, SymExpression(SymScalar(13)), ScalarExpressionKind, "Set Moment Value"},
    };
    const std::vector<wxString> entries = Entries();
    ASSERT_GE(entries.size(), 4u);
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        EXPECT_EQ(TypeOf(c.item->GetValue().GetExpression(0)), c.type) << c.label;
        EXPECT_EQ(c.item->GetValueText().ToStdWstring(), Text(c.expected)) << c.label;
        EXPECT_EQ(entries[entries.size() - 4 + i], c.label);
    }
}

TEST_F(MechanicsInputs, SetValueOfAnItemOutsideTheDocumentChangesNothing)
{
    const tqItemPtr point = Point(0, 0);
    auto* engine =
        new AppliedForce(as_gobject(point->GetEngineObject()), SymVector(SymScalar(1), SymScalar(1)));
    const RefCountPtr handle(engine);
    auto stray = std::make_shared<tqAppliedForce>(handle, point);
    const size_t entries = Entries().size();
    document->SetAppliedForceValue(stray, SymExpression(SymVector(SymScalar(5), SymScalar(5))), false);
    EXPECT_EQ(Text(engine->GivenForce()), Text(SymVector(SymScalar(1), SymScalar(1))));
    EXPECT_EQ(Entries().size(), entries);
}

TEST_F(MechanicsInputs, TypeNames)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 0);
    const tqItemPtr line = Segment(a, b);
    EXPECT_EQ(document->AddMoment(line, ScalarValue(SymScalar(1))).lock()->GetTypeName(), "moment object");
    EXPECT_EQ(document->AddMass(a, ScalarValue(SymScalar(1))).lock()->GetTypeName(), "mass");
}

TEST_F(MechanicsInputs, VelocityAccelerationDrivesScalarAndVectorConstraints)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(3, 4);
    const tqItemPtr c = Point(7, 1);
    const tqItemPtr distance = DistanceConstraint(a, b, 5);
    const tqItemPtr coordinate = CoordinateConstraint(c, 7, 1);

    const auto motor =
        document->AddVelocityAcceleration(distance, ScalarValue(SymScalar(2)), ScalarValue(SymScalar(3)))
            .lock();
    ASSERT_TRUE(motor);
    EXPECT_NE(motor->GetMotor(), nullptr);
    SymExpression velocity;
    SymExpression acceleration;
    ASSERT_TRUE(motor->GetValues(velocity, acceleration));
    EXPECT_EQ(TypeOf(velocity), ScalarExpressionKind);
    EXPECT_EQ(Text(acceleration), Text(SymScalar(3)));
    EXPECT_EQ(Entries().back(), "Add Velocity/Acceleration");

    const auto applied =
        document->AddVelocityAcceleration(coordinate, VectorValue(1, 2), VectorValue(0, -1)).lock();
    ASSERT_TRUE(applied);
    AppliedVelocity* engine = applied->GetAppliedVelocity();
    ASSERT_NE(engine, nullptr);
    ASSERT_TRUE(applied->GetValues(velocity, acceleration));
    EXPECT_EQ(TypeOf(velocity), VectorExpressionKind);
    EXPECT_EQ(TypeOf(acceleration), VectorExpressionKind);
    EXPECT_EQ(Solver().Motions().all().size(), 2u);

    // Exact and numeric values change together.
    ASSERT_TRUE(applied->SetValues(VectorValue(5, 6).GetExpression(0), VectorValue(-2, 8).GetExpression(0)));
    EXPECT_EQ(Text(engine->Velocity()), Text(SymVector(SymScalar(5), SymScalar(6))));
    EXPECT_EQ(engine->NumericVelocity().x, ZRReal(5));
    EXPECT_EQ(engine->NumericAcceleration().y, ZRReal(8));
}

TEST_F(MechanicsInputs, VelocityAccelerationOperationSetsValuesByPart)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(3, 4);
    const tqItemPtr distance = DistanceConstraint(a, b, 5);
    const auto motor =
        document->AddVelocityAcceleration(distance, ScalarValue(SymScalar(2)), ScalarValue(SymScalar(3)))
            .lock();
    ASSERT_TRUE(motor);
    tqDoc::SetItemValueVisitor visitor(document.Get(), ScalarValue(SymScalar(9)), false, 2);
    motor->Accept(visitor, motor);
    EXPECT_TRUE(visitor.Handled());
    EXPECT_EQ(Text(motor->GetMotor()->Velocity()), Text(SymScalar(2)));
    EXPECT_EQ(Text(motor->GetMotor()->Acceleration()), Text(SymScalar(9)));
    EXPECT_EQ(Entries().back(), "Set Veclocity/Acceleration Values");
}

// Spring-damper-actuator values and items.

TEST_F(MechanicsInputs, DamperOnlyElementHoldsAllPartsButActsWithTheDamper)
{
    tqSpringDamperActuatorValues values;
    values.SetDamper(SymScalar(4), true);
    const RefCountPtr element(BuildEngineElement(values));
    const auto* built = static_cast<SpringDamperActuator*>(element.Get());
    EXPECT_NE(built->GetSpring(), nullptr);
    EXPECT_NE(built->GetActuator(), nullptr);
    EXPECT_FALSE(built->IsSpringPresent());
    EXPECT_TRUE(built->IsDamperPresent());
    EXPECT_FALSE(built->IsActuatorPresent());
    // Only the damper acts: -4 r.
    EXPECT_EQ(built->LawNumeric(ZRReal(10), ZRReal(2)), ZRReal(-8));
}

TEST_F(MechanicsInputs, DefaultsFillThePartsAnItemLacks)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 0);
    tqSpringDamperActuatorValues spring;
    spring.SetSpring(SymScalar(3), SymScalar(7), true);
    const auto item = document->AddSpringDamperActuator(a, b, spring).lock();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetTypeName(), "spring damper actuator linear");

    tqSpringDamperActuatorValues read;
    read.SetDefaults(&Facade());
    item->ReadValues(read);
    SymScalar length;
    SymScalar constant;
    SymScalar coefficient;
    SymScalar force;
    SymScalar distance;
    SymScalar velocity;
    EXPECT_TRUE(read.GetSpring(length, constant));
    EXPECT_FALSE(read.GetDamper(coefficient));
    EXPECT_FALSE(read.GetActuator(force, distance, velocity));
    EXPECT_EQ(Text(length), Text(SymScalar(3)));
    EXPECT_EQ(Text(constant), Text(SymScalar(7)));
    // The defaults of the absent parts: fresh variables at 1, "_d" and "_v"
    // at 0.
    EXPECT_EQ(coefficient.Value(), ZRReal(1));
    EXPECT_EQ(force.Value(), ZRReal(1));
    EXPECT_FALSE(Text(force).empty());
    EXPECT_EQ(Text(distance), L"_d");
    EXPECT_EQ(Text(velocity), L"_v");
    EXPECT_EQ(distance.Value(), ZRReal(0));
    EXPECT_EQ(velocity.Value(), ZRReal(0));
}

TEST_F(MechanicsInputs, TwoDefaultSpringsGetVariablesOfTheirOwn)
{
    tqSpringDamperActuatorValues first;
    tqSpringDamperActuatorValues second;
    first.SetDefaultSpring(&Facade(), true);
    second.SetDefaultSpring(&Facade(), true);
    SymScalar firstLength;
    SymScalar firstConstant;
    SymScalar secondLength;
    SymScalar secondConstant;
    first.GetSpring(firstLength, firstConstant);
    second.GetSpring(secondLength, secondConstant);
    EXPECT_NE(Text(firstLength), Text(secondLength));
    EXPECT_NE(Text(firstConstant), Text(secondConstant));
    EXPECT_NE(Text(firstLength), Text(firstConstant));

    // Without a facade nothing changes.
    tqSpringDamperActuatorValues untouched;
    untouched.SetDefaultSpring(nullptr, true);
    EXPECT_FALSE(untouched.GetSpring(firstLength, firstConstant));
    EXPECT_EQ(Text(firstLength), Text(SymScalar(0)));
}

TEST_F(MechanicsInputs, ApplyValuesNeedsTheForceObjectOfTheClass)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 0);
    const tqItemPtr c = Point(0, 3);
    const tqItemPtr first = Segment(a, b);
    const tqItemPtr second = Segment(a, c);
    tqSpringDamperActuatorValues damper;
    damper.SetDamper(SymScalar(2), true);
    const auto linear = document->AddSpringDamperActuator(a, b, damper).lock();
    const auto rotational = document->AddSpringDamperActuator(first, second, damper).lock();
    ASSERT_TRUE(linear && rotational);
    EXPECT_EQ(rotational->GetTypeName(), "spring damper actuator rotational");

    tqSpringDamperActuatorValues spring;
    spring.SetSpring(SymScalar(1), SymScalar(2), true);
    EXPECT_TRUE(linear->ApplyValues(spring));
    EXPECT_TRUE(linear->GetElement()->IsSpringPresent());
    EXPECT_FALSE(linear->GetElement()->IsDamperPresent());

    // A rotational item over a linear force object (kind 115).
    tqSpringDamperActuatorRotational mismatched(linear->GetEngineObject(), first, second, spring);
    EXPECT_FALSE(mismatched.ApplyValues(tqSpringDamperActuatorValues()));
    EXPECT_TRUE(linear->GetElement()->IsSpringPresent());
    s_point anchor(5, 5);
    linear->GetPartAnchor(anchor, -1, 0);
    ExpectPoint(anchor, 0, 0);
}

TEST_F(MechanicsInputs, SetSpringDamperActuatorValuesChangesThePartsInPlace)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 0);
    const tqItemPtr c = Point(0, 3);
    struct Case
    {
        const char* name;
        tqItemPtr first;
        tqItemPtr second;
    };
    const Case cases[] = {{"linear", a, b}, {"rotational", Segment(a, b), Segment(a, c)}};
    for (const Case& k : cases)
    {
        tqSpringDamperActuatorValues values;
        values.SetDefaults(&Facade());
        values.SetActuator(SymScalar(std::wstring(L"q"), ZRReal(0)),
                           SymScalar(std::wstring(L"dd"), ZRReal(0)),
                           SymScalar(std::wstring(L"vv"), ZRReal(0)), true);
        const auto item = document->AddSpringDamperActuator(k.first, k.second, values).lock();
        ASSERT_TRUE(item) << k.name;
        const SpringDamperActuator* element = item->GetElement();

        tqSpringDamperActuatorValues changed;
        changed.SetActuator(SymScalar(6), SymScalar(std::wstring(L"other"), ZRReal(0)), SymScalar(0), true);
        changed.SetSpring(SymScalar(2), SymScalar(3), true);
        document->SetSpringDamperActuatorValues(item, changed, false);
        EXPECT_EQ(item->GetElement(), element) << k.name;
        EXPECT_EQ(Entries().back(), "Set Spring-Damper-Actuator Values") << k.name;

        tqSpringDamperActuatorValues read;
        item->ReadValues(read);
        SymScalar force;
        SymScalar distance;
        SymScalar velocity;
        EXPECT_TRUE(read.GetActuator(force, distance, velocity)) << k.name;
        EXPECT_EQ(Text(force), Text(SymScalar(6))) << k.name;
        // The element keeps the distance variable its force law was made
        // with.
        EXPECT_EQ(Text(distance), L"dd") << k.name;
        SymScalar length;
        SymScalar constant;
        EXPECT_TRUE(read.GetSpring(length, constant)) << k.name;
        EXPECT_EQ(Text(length), Text(SymScalar(2))) << k.name;
        EXPECT_EQ(Text(constant), Text(SymScalar(3))) << k.name;
        SymScalar coefficient;
        EXPECT_FALSE(read.GetDamper(coefficient)) << k.name;
    }
}

TEST_F(MechanicsInputs, SpringConstantThroughTheVisitorKeepsLengthAndNumber)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 0);
    tqSpringDamperActuatorValues values;
    values.SetSpring(SymScalar(std::wstring(L"L"), ZRReal(2)), SymScalar(std::wstring(L"k"), ZRReal(5)),
                     true);
    const auto item = document->AddSpringDamperActuator(a, b, values).lock();
    ASSERT_TRUE(item);

    tqDoc::SetItemValueVisitor visitor(document.Get(), ScalarValue(SymScalar(std::wstring(L"c"), ZRReal(40))),
                                       false, tqSpringDamperActuator::SpringPart);
    item->Accept(visitor, item);
    EXPECT_TRUE(visitor.Handled());
    const Spring* spring = item->GetElement()->GetSpring();
    EXPECT_EQ(Text(spring->RestLength()), L"L");
    EXPECT_EQ(Text(spring->Stiffness()), L"c");
    EXPECT_EQ(spring->Stiffness().Value(), ZRReal(5));
}

// The placements of the three parts' labels.

class SpringDamperActuatorPlacement : public MechanicsFigure
{
protected:
    std::shared_ptr<tqSpringDamperActuator> Linear()
    {
        tqSpringDamperActuatorValues values;
        values.SetSpring(SymScalar(1), SymScalar(1), true);
        return document->AddSpringDamperActuator(Point(0, 0), Point(10, 0), values).lock();
    }
};

TEST_F(SpringDamperActuatorPlacement, EachPartKeepsItsLabelPosition)
{
    const auto item = Linear();
    ASSERT_TRUE(item);
    item->SetActivePart(1);
    item->SetAttachPoint(s_point(2, 3), 0);
    ExpectPoint(item->GetAttachPoint(0), 2, 3);
    item->SetActivePart(2);
    item->SetAttachPoint(s_point(7, -1), 0);
    ExpectPoint(item->GetAttachPoint(0), 7, -1);
    item->SetActivePart(1);
    ExpectPoint(item->GetAttachPoint(0), 2, 3);
    s_point anchor(0, 0);
    item->GetPartAnchor(anchor, 2, 0);
    ExpectPoint(anchor, 7, -1);
}

TEST_F(SpringDamperActuatorPlacement, KindsWithoutPlacementAnswerOrigin)
{
    const auto item = Linear();
    ASSERT_TRUE(item);
    item->SetActivePart(1);
    item->SetAttachPoint(s_point(2, 3), 0);
    for (const int kind : {-1, 4})
    {
        item->SetActivePart(kind);
        ExpectPoint(item->GetAttachPoint(0), 0, 0);
        item->SetAttachPoint(s_point(9, 9), 0);
    }
    item->SetActivePart(1);
    ExpectPoint(item->GetAttachPoint(0), 2, 3);
}

TEST_F(SpringDamperActuatorPlacement, ScaleDoublesEveryPartsOffsetAndAlong)
{
    tqSpringDamperActuatorLinearAttachment attachment;
    const auto item = Linear();
    ASSERT_TRUE(item);
    const std::vector<std::pair<int, s_point>> placed = {{1, {2, 3}}, {2, {4, -1}}, {3, {-3, 2}}};
    for (const auto& [kind, point] : placed)
    {
        item->SetActivePart(kind);
        attachment.SetAttachPoint(*item, point, 0);
    }
    const auto parts = [&](int kind)
    {
        item->SetActivePart(kind);
        return attachment.GetAttachPointForKind(*item, kind, 0);
    };
    attachment.Scale(ZRReal(2));
    // The segment runs from (0, 0) to (10, 0): offsets and along positions
    // doubled about its midpoint (5, 0).
    ExpectPoint(parts(1), -1, 6);
    ExpectPoint(parts(2), 3, -2);
    ExpectPoint(parts(3), -11, 4);
}
} // namespace

namespace
{
using MechanicsRemoval = MechanicsFigure;

TEST_F(MechanicsRemoval, RemovingTheParentTakesTheInputAlong)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 0);
    const auto force = document->AddAppliedForce(a, VectorValue(1, 0)).lock();
    ASSERT_TRUE(force);
    Select({a});
    document->RemoveSelectedItems();
    EXPECT_FALSE(document->GetItemSet()->FindShared(*force));
    EXPECT_TRUE(Solver().Forces().live().empty());
}

TEST_F(MechanicsRemoval, RemovingTheInputTakesItOutOfTheSolver)
{
    const tqItemPtr a = Point(0, 0);
    const auto force = document->AddAppliedForce(a, VectorValue(1, 0)).lock();
    ASSERT_TRUE(force);
    Select({force});
    document->RemoveSelectedItems();
    EXPECT_FALSE(document->GetItemSet()->FindShared(*force));
    EXPECT_TRUE(Solver().Forces().live().empty());
    EXPECT_TRUE(document->GetItemSet()->FindShared(*a));
}
} // namespace

namespace
{
TEST_F(MechanicsRemoval, RemovingADrivenConstraintTakesItsMotionAlong)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(3, 4);
    const tqItemPtr distance = DistanceConstraint(a, b, 5);
    const auto motion =
        document->AddVelocityAcceleration(distance, ScalarValue(SymScalar(1)), ScalarValue(SymScalar(0)))
            .lock();
    ASSERT_TRUE(motion);
    ASSERT_FALSE(Solver().Motions().live().empty());
    Select({distance});
    document->RemoveSelectedItems();
    EXPECT_FALSE(document->GetItemSet()->FindShared(*motion));
    EXPECT_TRUE(Solver().Motions().live().empty());
}
} // namespace

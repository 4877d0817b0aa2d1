#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/mechanics/Actuator.h"
#include "geometry/mechanics/AppliedForce.h"
#include "geometry/mechanics/AppliedTorque.h"
#include "geometry/mechanics/Damper.h"
#include "geometry/mechanics/LineTorque.h"
#include "geometry/mechanics/MassObject.h"
#include "geometry/mechanics/MechanicsContext.h"
#include "geometry/mechanics/MechanicsCoordinates.h"
#include "geometry/mechanics/MomentObject.h"
#include "geometry/mechanics/RotationalSpringDamperActuatorForceObject.h"
#include "geometry/mechanics/Spring.h"
#include "geometry/mechanics/SpringDamperActuator.h"
#include "geometry/mechanics/SpringDamperActuatorForceObject.h"
#include "geometry/mechanics/TwoPointForce.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <gtest/gtest.h>
#include <numbers>

namespace
{
constexpr double pi = std::numbers::pi;

double Evaluated(const SymScalar& x)
{
    return MechanicsCoordinates::Evaluated(x).Value();
}

class MechanicsObjects : public ::testing::Test, public facade_figure
{
protected:
    // a x + b y + c = 0.
    RefCountPtr AddLine(double a, double b, double c)
    {
        return Register(
            new SymGLine(facade.FormulaContext(), SymLine(SymVector(Number(a), Number(b)), Number(c))));
    }

    MechanicsContext context;
};

struct torque_case
{
    const char* what;
    double a, b;
    double angle;
};

class LineTorqueAngle : public MechanicsObjects, public ::testing::WithParamInterface<torque_case>
{
};

TEST_P(LineTorqueAngle, LiesInOneFullTurn)
{
    const RefCountPtr line = AddLine(GetParam().a, GetParam().b, 1);
    const RefCountPtr torque(new LineTorque(as_gobject(line)));
    auto* captured = static_cast<LineTorque*>(torque.Get());
    captured->capture_geometry();
    captured->capture_geometry_numeric();
    EXPECT_NEAR(ValueOf(captured->CapturedAngle()), GetParam().angle, 1e-12);
    EXPECT_NEAR(captured->CapturedNumericAngle().Value(), GetParam().angle, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineTorqueAngle,
                         ::testing::Values(torque_case{"first quadrant", 1, 1, pi / 4},
                                           torque_case{"b < 0, a > 0", 1, -1, 7 * pi / 4},
                                           torque_case{"b < 0, a < 0", -1, -1, 5 * pi / 4},
                                           torque_case{"straight down", 0, -1, 3 * pi / 2}));

TEST_F(MechanicsObjects, TwoPointForceActsOnlyAtAnEndAndNotWithinTheBody)
{
    const RefCountPtr p = AddPoint(3, 4);
    const RefCountPtr q = AddPoint(0, 0);
    const RefCountPtr elsewhere = AddPoint(7, 7);
    const RefCountPtr spring(new Spring(Number(2), Number(1)));
    const RefCountPtr element(new SpringDamperActuator(static_cast<Spring*>(spring.Get()), nullptr, nullptr));
    const RefCountPtr force(new SpringDamperActuatorForceObject(
        as_gobject(p), as_gobject(q), static_cast<SpringDamperActuator*>(element.Get())));
    auto* between = static_cast<SpringDamperActuatorForceObject*>(force.Get());
    between->capture_geometry();
    SymVector out;

    EXPECT_FALSE(between->force_on(context, as_gobject(elsewhere), nullptr, out));
    EXPECT_FALSE(between->force_on(context, as_gobject(p), as_gobject(q), out));
    ASSERT_TRUE(between->force_on(context, as_gobject(p), as_gobject(elsewhere), out));
    // Stretched from 2 to 5 with stiffness 1: -3, pulling p towards q.
    ExpectPoint(out, -3 * 0.6, -3 * 0.8);
    s_vector numeric(0, 0);
    between->capture_geometry_numeric();
    ASSERT_TRUE(between->force_on_numeric(context, as_gobject(q), nullptr, numeric));
    EXPECT_NEAR(numeric.x.Value(), 3 * 0.6, 1e-12);
    EXPECT_NEAR(numeric.y.Value(), 3 * 0.8, 1e-12);
}

TEST_F(MechanicsObjects, AForceObjectWithoutElementExertsNothing)
{
    const RefCountPtr force(
        new SpringDamperActuatorForceObject(as_gobject(AddPoint(0, 0)), as_gobject(AddPoint(3, 4)), nullptr));
    auto* between = static_cast<SpringDamperActuatorForceObject*>(force.Get());
    between->capture_geometry();
    EXPECT_TRUE(between->force(context).IsZero());
    EXPECT_DOUBLE_EQ(between->force_numeric(context).Value(), 0);
}

TEST_F(MechanicsObjects, AMassAtRestInAHorizontalDrawingExertsTheZeroVector)
{
    const RefCountPtr p = AddPoint(1, 2);
    context.SetInclination(SymScalar(0));
    const RefCountPtr mass(new MassObject(as_gobject(p), Number(3)));
    auto* m = static_cast<MassObject*>(mass.Get());
    m->capture_geometry();
    const SymVector force = m->force(context);
    EXPECT_TRUE(force.X().IsZero());
    EXPECT_TRUE(force.Y().IsZero());
}

TEST_F(MechanicsObjects, AMassWeighsMinusMassTimesGravityUpright)
{
    const RefCountPtr p = AddPoint(1, 2);
    const RefCountPtr mass(new MassObject(as_gobject(p), Number(3)));
    auto* m = static_cast<MassObject*>(mass.Get());
    m->capture_geometry();
    EXPECT_NEAR(ValueOf(m->force(context).Y()), -3 * 9.81, 1e-9);
    EXPECT_NEAR(m->force_numeric(context).y.Value(), -3 * 9.81, 1e-9);
    context.SetMassesAreWeights(true);
    EXPECT_NEAR(ValueOf(m->force(context).Y()), -3, 1e-9);
}

TEST_F(MechanicsObjects, AVariableParameterLeavesTheNumericCopyUntilReevaluated)
{
    const RefCountPtr p = AddPoint(1, 2);
    const RefCountPtr mass(new MassObject(as_gobject(p), Number(3)));
    auto* m = static_cast<MassObject*>(mass.Get());
    m->SetMass(Variable(L"m", 5));
    EXPECT_DOUBLE_EQ(m->parameter_value().Value(), 3);
    m->reevaluate_values();
    EXPECT_DOUBLE_EQ(m->parameter_value().Value(), 5);
    m->SetMass(Number(7));
    EXPECT_DOUBLE_EQ(m->parameter_value().Value(), 7);
}

TEST_F(MechanicsObjects, AppliedForceSetsEachConstantComponent)
{
    const RefCountPtr p = AddPoint(1, 2);
    const RefCountPtr force(new AppliedForce(as_gobject(p), SymVector(Number(1), Number(2))));
    auto* applied = static_cast<AppliedForce*>(force.Get());
    applied->SetForce(SymVector(Variable(L"f", 9), Number(4)));
    EXPECT_DOUBLE_EQ(applied->given_force_numeric().x.Value(), 1);
    EXPECT_DOUBLE_EQ(applied->given_force_numeric().y.Value(), 4);
}

TEST(MechanicsLaws, TheActuatorsParameterIsItsForceWithBothVariablesOne)
{
    const SymScalar x = Variable(L"x", 3);
    const SymScalar v = Variable(L"v", 4);
    const Actuator actuator(SymScalar(2) * x + SymScalar(3) * v, x, v);
    EXPECT_DOUBLE_EQ(Evaluated(actuator.parameter()), 5);
    EXPECT_DOUBLE_EQ(actuator.LawNumeric(ZRReal(1), ZRReal(2)).Value(), 8);
}

struct law_case
{
    const char* what;
    bool spring, damper, actuator;
    double expected;
};

class ElementLaw : public ::testing::TestWithParam<law_case>
{
};

TEST_P(ElementLaw, SumsThePresentLaws)
{
    const SymScalar x = Variable(L"x", 0);
    const SymScalar v = Variable(L"v", 0);
    // d = 3, r = 2: spring -2 (3 - 1) = -4, damper -5 * 2 = -10, actuator
    // d + r = 5.
    const RefCountPtr spring(new Spring(Number(1), Number(2)));
    const RefCountPtr damper(new Damper(Number(5)));
    const RefCountPtr actuator(new Actuator(x + v, x, v));
    const RefCountPtr held(new SpringDamperActuator(static_cast<Spring*>(spring.Get()),
                                                    static_cast<Damper*>(damper.Get()),
                                                    static_cast<Actuator*>(actuator.Get())));
    auto& element = *static_cast<SpringDamperActuator*>(held.Get());
    element.SetPresence(GetParam().spring, GetParam().damper, GetParam().actuator);
    const SymScalar law = element.Law(Number(3), Number(2));
    if (GetParam().expected == 0)
        EXPECT_TRUE(law.IsZero());
    EXPECT_NEAR(Evaluated(law), GetParam().expected, 1e-12);
    EXPECT_NEAR(element.LawNumeric(ZRReal(3), ZRReal(2)).Value(), GetParam().expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, ElementLaw,
                         ::testing::Values(law_case{"none", false, false, false, 0},
                                           law_case{"spring", true, false, false, -4},
                                           law_case{"damper", false, true, false, -10},
                                           law_case{"actuator", false, false, true, 5},
                                           law_case{"all", true, true, true, -9}));
} // namespace

namespace
{
// Lines whose normal turns with the variable q: the angle of a line is
// q + its own offset, so every derivative by q is 1.
class TurningLines : public MechanicsObjects
{
protected:
    RefCountPtr LineAt(double offset)
    {
        const SymScalar angle = q + Number(offset);
        return Register(
            new SymGLine(facade.FormulaContext(), SymLine(SymVector(cos(angle), sin(angle)), Number(1))));
    }

    SymScalar q = Variable(L"q", 0.5);
};

TEST_F(TurningLines, AnAppliedTorqueDoesItsTorqueOfWorkPerRadian)
{
    const RefCountPtr torque(new AppliedTorque(as_gobject(LineAt(0)), Number(7)));
    auto* applied = static_cast<AppliedTorque*>(torque.Get());
    EXPECT_NEAR(Evaluated(applied->generalized_force(q, context)), 7, 1e-12);
    EXPECT_TRUE(applied->mass_matrix_entry(context, q, q).IsZero());
}

TEST_F(TurningLines, AMomentOfInertiaEntersTheMassMatrixNegated)
{
    const RefCountPtr moment(new MomentObject(as_gobject(LineAt(0)), Number(4)));
    auto* inertia = static_cast<MomentObject*>(moment.Get());
    inertia->capture_geometry();
    EXPECT_NEAR(Evaluated(inertia->mass_matrix_entry(context, q, q)), -4, 1e-12);
    // The captured angle does not depend on the time: no inertial torque.
    EXPECT_NEAR(Evaluated(inertia->force(context)), 0, 1e-12);
    EXPECT_NEAR(inertia->force_numeric(context).Value(), 0, 1e-12);
}

TEST_F(TurningLines, ARotationalSpringBetweenLinesTurnsWithTheirAngle)
{
    // The second line turns with 2q: the angle between them is q + 0.25.
    const RefCountPtr first = LineAt(0);
    const SymScalar angle = SymScalar(2) * q + Number(0.25);
    const RefCountPtr second = Register(
        new SymGLine(facade.FormulaContext(), SymLine(SymVector(cos(angle), sin(angle)), Number(1))));
    const RefCountPtr element(new SpringDamperActuator(new Spring(Number(0.5), Number(3)), nullptr, nullptr));
    const RefCountPtr spring(new RotationalSpringDamperActuatorForceObject(
        as_gobject(first), as_gobject(second), static_cast<SpringDamperActuator*>(element.Get())));
    auto* rotational = static_cast<RotationalSpringDamperActuatorForceObject*>(spring.Get());
    rotational->capture_geometry();
    rotational->capture_geometry_numeric();
    // phi = 0.75: the torque -3 (0.75 - 0.5) = -0.75 closes the angle.
    EXPECT_NEAR(Evaluated(rotational->force(context)), -0.75, 1e-12);
    EXPECT_NEAR(rotational->force_numeric(context).Value(), -0.75, 1e-12);
    EXPECT_NEAR(Evaluated(rotational->generalized_force(q, context)), -0.75, 1e-12);
}
} // namespace

#include "geometry/mechanics/MechanicsSolver.h"

#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymGCircle.h"
#include "geometry/mechanics/AppliedVelocity.h"
#include "geometry/mechanics/FreeConstraint.h"
#include "geometry/mechanics/MassObject.h"
#include "geometry/mechanics/MechanicsCoordinates.h"
#include "geometry/mechanics/Motor.h"
#include "geometry/mechanics/Spring.h"
#include "geometry/mechanics/SpringDamperActuator.h"
#include "geometry/mechanics/SpringDamperActuatorForceObject.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/symedges/QuantitativeSymEdge.h"
#include "geometry/symedges/SymIncidence.h"
#include "geometry/symedges/VectorSymEdge.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace
{
constexpr double g = 9.81;

double Evaluated(const SymScalar& x)
{
    return MechanicsCoordinates::Evaluated(x).Value();
}

// A planar mechanism built through the facade: points fixed by coordinate
// constraints, rods as distance constraints, masses on points.
class Mechanism : public ::testing::Test, public facade_figure
{
protected:
    MechanicsSolver& Solver() { return facade.GetMechanicsSolver(); }

    // A point held at (x, y) by a coordinates constraint.
    RefCountPtr Fixed(double x, double y, RefCountPtr* constraint = nullptr)
    {
        const RefCountPtr p = AddPoint(x, y);
        bool added = false;
        const RefCountPtr c = facade.AddCoordinatesConstraint(p, Number(x), Number(y), added);
        constraints.push_back(c);
        if (constraint)
            *constraint = c;
        return p;
    }

    RefCountPtr Rod(const RefCountPtr& a, const RefCountPtr& b, double length)
    {
        bool added = false;
        const RefCountPtr c = facade.AddDistanceConstraint(a, b, Number(length), added);
        constraints.push_back(c);
        return c;
    }

    void AddMass(const RefCountPtr& point, double m)
    {
        Solver().AddForceObject(new MassObject(as_gobject(point), Number(m)));
    }

    FreeConstraint* Free(const RefCountPtr& constraint)
    {
        auto* freed = new FreeConstraint(as_gobject(constraint));
        Solver().AddMechanicsObject(freed);
        return freed;
    }

    void Resolve() { ASSERT_EQ(facade.ResolveConstraints(false), EngineFacade::Solved); }

    // Every component value of every constraint, to compare before and
    // after a query.
    std::vector<SymScalar> ConstraintValues() const
    {
        std::vector<SymScalar> values;
        for (const RefCountPtr& c : constraints)
        {
            if (auto* scalar = dynamic_cast<QuantitativeSymEdge*>(as_gobject(c)))
                values.push_back(scalar->ExactValue());
            if (auto* vector = dynamic_cast<VectorSymEdge*>(as_gobject(c)))
                for (int32_t i = 0; i < vector->ComponentCount(); ++i)
                    values.push_back(vector->Component(i));
        }
        return values;
    }

    void ExpectValuesUnchanged(const std::vector<SymScalar>& before) const
    {
        const std::vector<SymScalar> after = ConstraintValues();
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_TRUE(SameExpression(after[i], before[i])) << "value " << i;
    }

    std::vector<RefCountPtr> constraints;
};

TEST_F(Mechanism, AFreedPointMassFallsWithGravity)
{
    RefCountPtr held;
    const RefCountPtr p = Fixed(1, 2, &held);
    Resolve();
    AddMass(p, 3);
    FreeConstraint* freed = Free(held);
    const std::vector<SymScalar> before = ConstraintValues();

    const SymVector a = Solver().ResultantAccelerationVector(*freed);

    EXPECT_TRUE(Solver().AccelerationsSolved());
    EXPECT_NEAR(Evaluated(a.X()), 0, 1e-9);
    EXPECT_NEAR(Evaluated(a.Y()), -g, 1e-9);
    const s_vector numeric = Solver().ResultantAccelerationVectorNumeric(*freed);
    EXPECT_NEAR(numeric.y.Value(), -g, 1e-9);
    ExpectValuesUnchanged(before);
}

// C fixed at the origin, B hanging at (0, -2) on a rod from C, A a free
// point mass at (3, 2); the distance AB (first) and A's coordinates
// (second) are freed: a 3 x 3 system. A falls freely, B stays at rest in
// its lowest position, so AB shortens at (3, 4)/5 . (0, -g) = -4g/5.
class ThreeFreedValues : public Mechanism
{
protected:
    void SetUp() override
    {
        c = Fixed(0, 0);
        b = AddPoint(0, -2);
        a = Fixed(3, 2, &aHeld);
        Rod(c, b, 2);
        ab = Rod(a, b, 5);
        Resolve();
        AddMass(a, 2);
    }

    RefCountPtr a, b, c, aHeld, ab;
};

TEST_F(ThreeFreedValues, SolveTheThreeByThreeSystem)
{
    AddMass(b, 1);
    FreeConstraint* distance = Free(ab);
    FreeConstraint* coordinates = Free(aHeld);
    const std::vector<SymScalar> before = ConstraintValues();

    const SymScalar shortening = Solver().ResultantAcceleration(*distance);
    const SymVector fall = Solver().ResultantAccelerationVector(*coordinates);

    ASSERT_TRUE(Solver().AccelerationsSolved());
    EXPECT_NEAR(Evaluated(shortening), -0.8 * g, 1e-8);
    EXPECT_NEAR(Evaluated(fall.X()), 0, 1e-8);
    EXPECT_NEAR(Evaluated(fall.Y()), -g, 1e-8);
    EXPECT_NEAR(Solver().ResultantAccelerationNumeric(*distance).Value(), -0.8 * g, 1e-8);
    ExpectValuesUnchanged(before);
}

TEST_F(ThreeFreedValues, FreeingNamesOneDummyPerScalarAndTwoPerVector)
{
    FreeConstraint* distance = Free(ab);
    FreeConstraint* coordinates = Free(aHeld);
    std::vector<SymScalar> dummies;
    distance->Free(Solver(), 0, dummies);
    coordinates->Free(Solver(), 1, dummies);

    ASSERT_EQ(dummies.size(), 3u);
    EXPECT_EQ(NameOf(dummies[0]), L"____DUMMY0");
    EXPECT_EQ(NameOf(dummies[1]), L"____DUMMY1x");
    EXPECT_EQ(NameOf(dummies[2]), L"____DUMMY1y");
    distance->Restore();
    coordinates->Restore();
    EXPECT_DOUBLE_EQ(Evaluated(dynamic_cast<QuantitativeSymEdge*>(as_gobject(ab))->ExactValue()), 5);
}

TEST_F(ThreeFreedValues, AMasslessFreedDistanceIsReportedSingular)
{
    FreeConstraint* distance = Free(ab);
    Free(aHeld);
    const std::vector<SymScalar> before = ConstraintValues();

    const SymScalar result = Solver().ResultantAcceleration(*distance);

    EXPECT_FALSE(Solver().AccelerationsSolved());
    EXPECT_TRUE(result.IsZero());
    ExpectValuesUnchanged(before);
}

TEST_F(Mechanism, ADummyNameTakenByTheDocumentIsPassedOver)
{
    facade.SetVariables({Variable(L"____DUMMY0", 1)});
    EXPECT_EQ(NameOf(Solver().MakeDummy(L"0", ZRReal(2))), L"____DUMMY0_");
    EXPECT_EQ(NameOf(Solver().MakeDummy(L"1", ZRReal(2))), L"____DUMMY1");
}

// A and C fixed 2 apart, B hanging below at distance 2 from both.
class Triangle : public Mechanism
{
protected:
    void SetUp() override
    {
        a = Fixed(0, 0, &aHeld);
        c = Fixed(2, 0);
        b = AddPoint(1, -1.7);
        ab = Rod(a, b, 2);
        cb = Rod(c, b, 2);
        Resolve();
    }

    RefCountPtr a, b, c, aHeld, ab, cb;
};

TEST_F(Triangle, WithoutForcesEveryReactionIsZero)
{
    bool found = false;
    EXPECT_TRUE(Solver().Reaction(as_gobject(ab), found).IsZero());
    EXPECT_TRUE(found);
    const SymVector held = Solver().ReactionVector(as_gobject(aHeld), found);
    EXPECT_TRUE(found);
    EXPECT_TRUE(held.X().IsZero());
    EXPECT_TRUE(held.Y().IsZero());
}

TEST_F(Triangle, ARodCarriesItsShareOfTheWeight)
{
    AddMass(b, 1);
    const std::vector<SymScalar> before = ConstraintValues();
    bool found = false;
    // B = ((d1^2 - d2^2 + 4) / 4, -sqrt(d1^2 - x^2)): dB/dd1 = (1, -1/sqrt 3)
    // at d1 = d2 = 2, so the weight (0, -g) does g / sqrt 3 of work.
    const SymScalar reaction = Solver().Reaction(as_gobject(ab), found);
    EXPECT_TRUE(found);
    EXPECT_NEAR(Evaluated(reaction), g / std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(Solver().ReactionNumeric(as_gobject(ab), found).Value(), g / std::sqrt(3.0), 1e-9);
    ExpectValuesUnchanged(before);
}

TEST_F(Triangle, TheWrongFormOfReactionIsNotFound)
{
    bool found = true;
    EXPECT_TRUE(Solver().ReactionVector(as_gobject(ab), found).X().IsZero());
    EXPECT_FALSE(found);
    found = true;
    EXPECT_TRUE(Solver().Reaction(as_gobject(aHeld), found).IsZero());
    EXPECT_FALSE(found);
    found = true;
    EXPECT_TRUE(Solver().Reaction(as_gobject(a), found).IsZero());
    EXPECT_FALSE(found);
}

TEST_F(Triangle, ThePinReactionAtANonPointIsNotFound)
{
    bool found = true;
    const SymVector pin = Solver().PinReaction(as_gobject(ab), as_gobject(a), found);
    EXPECT_FALSE(found);
    EXPECT_TRUE(pin.X().IsZero());
}

TEST_F(Triangle, AMotorDrivesTheDistanceAndIsUndone)
{
    Solver().AddMechanicsObject(new Motor(as_gobject(ab), Number(1), Number(0.5)));
    const std::vector<SymScalar> before = ConstraintValues();
    SymScalar v(0);
    SymScalar acceleration(0);
    Solver().DistanceVelocityAcceleration(as_gobject(a), as_gobject(b), v, acceleration);
    EXPECT_NEAR(Evaluated(v), 1, 1e-9);
    EXPECT_NEAR(Evaluated(acceleration), 0.5, 1e-9);
    ExpectValuesUnchanged(before);
}

TEST_F(Triangle, WithoutMotionsNothingMoves)
{
    SymVector v;
    SymVector acceleration;
    Solver().PointVelocityAcceleration(as_gobject(b), v, acceleration);
    EXPECT_NEAR(Evaluated(v.X()), 0, 1e-12);
    EXPECT_NEAR(Evaluated(v.Y()), 0, 1e-12);
    EXPECT_NEAR(Evaluated(acceleration.Y()), 0, 1e-12);
}

TEST_F(Triangle, AStillMotorSavesAndRestoresTheValue)
{
    auto* motor = new Motor(as_gobject(ab), SymScalar(0), SymScalar(0));
    Solver().AddMechanicsObject(motor);
    const std::vector<SymScalar> before = ConstraintValues();
    EXPECT_TRUE(motor->apply_motion(Solver()));
    EXPECT_TRUE(motor->undo_motion(Solver()));
    ExpectValuesUnchanged(before);
}

TEST_F(Triangle, AMotorOnAFreedConstraintLeavesOutItsAcceleration)
{
    auto* motor = new Motor(as_gobject(ab), Number(1), Number(3));
    Solver().AddMechanicsObject(motor);
    Free(ab);
    auto* value = dynamic_cast<QuantitativeSymEdge*>(as_gobject(ab));
    const SymScalar dummy = Solver().MakeDummy(L"0", ZRReal(2));
    value->SetValue(dummy);
    ASSERT_TRUE(motor->apply_motion(Solver()));
    const SymScalar t = Solver().Context().Time();
    EXPECT_TRUE(SameExpression(value->ExactValue(), dummy + Number(1) * t));
    motor->undo_motion(Solver());
    EXPECT_TRUE(SameExpression(value->ExactValue(), dummy));
}

TEST_F(Triangle, AMotorOnAConstraintWithoutAScalarValueDoesNothing)
{
    auto* motor = new Motor(as_gobject(aHeld), Number(1), Number(3));
    const RefCountPtr keep(motor);
    EXPECT_FALSE(motor->apply_motion(Solver()));
    EXPECT_FALSE(motor->undo_motion(Solver()));
}

TEST_F(Triangle, RemovingAPointRemovesTheMassOnIt)
{
    AddMass(b, 1);
    AddMass(a, 1);
    Solver().OnObjectRemoved(as_gobject(b), nullptr);
    ASSERT_EQ(Solver().Forces().live().size(), 1u);
    EXPECT_EQ(static_cast<ForceObject*>(Solver().Forces().live()[0])->attached_object(), as_gobject(a));
    EXPECT_FALSE(as_gobject(b)->has_flag(gobject::DeleteMark));
}
} // namespace

namespace
{
// A ring: the circle about the fixed point A(0, 0) through the fixed point
// C(6, 0), and the point P on it held at distance 5 from the fixed point
// Q(0, 3), so P is at (sqrt(224) / 3, 10 / 3).
class Ring : public Mechanism
{
protected:
    void SetUp() override
    {
        const RefCountPtr a = Fixed(0, 0);
        c = Fixed(6, 0);
        q = Fixed(0, 3);
        circle = Register(new SymGCircle(facade.FormulaContext(), as_gobject(a), as_gobject(c)));
        p = AddPoint(4, 0.1);
        bool added = false;
        onCircle = facade.AddIncidence(p, circle, added);
        rod = Rod(q, p, 5);
        Resolve();
    }

    RefCountPtr c, q, circle, p, onCircle, rod;
};

TEST_F(Ring, TheIncidenceCarriesTheWeightAndComesBack)
{
    AddMass(p, 2);
    const std::vector<SymScalar> before = ConstraintValues();
    const size_t objects = facade.Engine().objects().live().size();
    bool found = false;

    const SymScalar reaction = Solver().Reaction(as_gobject(onCircle), found);

    // Off the circle by u, P rises by 2u: the weight does -4 g u of work.
    EXPECT_TRUE(found);
    EXPECT_NEAR(std::fabs(Evaluated(reaction)), 4 * g, 1e-8);
    ExpectValuesUnchanged(before);
    EXPECT_TRUE(facade.Engine().objects().contains(as_gobject(onCircle)));
    EXPECT_EQ(as_gobject(p)->find_edge_to(as_gobject(circle)), as_gobject(onCircle));
    EXPECT_EQ(facade.Engine().objects().live().size(), objects);
    ExpectPoint(MechanicsCoordinates::Position(as_gobject(p)), std::sqrt(224.0) / 3, 10.0 / 3);
}

TEST_F(Ring, AnIncidenceOutsideTheGraphHasNoReaction)
{
    AddMass(p, 2);
    const RefCountPtr stray(new SymIncidence(as_gobject(q), as_gobject(circle)));
    bool found = true;
    EXPECT_TRUE(Solver().Reaction(as_gobject(stray), found).IsZero());
    EXPECT_FALSE(found);
}

struct pin_case
{
    const char* what;
    // The spring's far end: 'q' the body itself, 'c' a point off it.
    char far;
    bool counted;
};

class RingPin : public Ring, public ::testing::WithParamInterface<pin_case>
{
};

TEST_P(RingPin, SumsTheExternalReactionsLessTheExternalForces)
{
    AddMass(p, 1);
    const RefCountPtr far = GetParam().far == 'c' ? c : q;
    auto* spring = new SpringDamperActuatorForceObject(
        as_gobject(p), as_gobject(far),
        new SpringDamperActuator(new Spring(Number(1), Number(3)), nullptr, nullptr));
    Solver().AddForceObject(spring);
    bool found = false;

    // The body is Q: the rod to it is internal; the incidence on the circle
    // acts along no line normal and adds nothing.
    const SymVector pin = Solver().PinReaction(as_gobject(p), as_gobject(q), found);

    ASSERT_TRUE(found);
    SymVector exerted;
    ASSERT_TRUE(
        MassObject(as_gobject(p), Number(1)).force_on(Solver().Context(), as_gobject(p), nullptr, exerted));
    SymVector expected = exerted.Negated();
    EXPECT_EQ(spring->force_on(Solver().Context(), as_gobject(p), as_gobject(q), exerted),
              GetParam().counted);
    if (GetParam().counted)
        expected -= exerted;
    EXPECT_NEAR(Evaluated(pin.X()), Evaluated(expected.X()), 1e-9);
    EXPECT_NEAR(Evaluated(pin.Y()), Evaluated(expected.Y()), 1e-9);
    const s_vector numeric = Solver().PinReactionNumeric(as_gobject(p), as_gobject(q), found);
    EXPECT_NEAR(numeric.x.Value(), Evaluated(expected.X()), 1e-9);
    EXPECT_NEAR(numeric.y.Value(), Evaluated(expected.Y()), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, RingPin,
                         ::testing::Values(pin_case{"spring within the body", 'q', false},
                                           pin_case{"spring to another point", 'c', true}));

TEST_F(Triangle, ARodToAPointOffTheBodyPushesAlongIt)
{
    AddMass(b, 1);
    bool found = false;
    // At B, the rods from A and C both act (the body is B alone).
    const SymVector pin = Solver().PinReaction(as_gobject(b), as_gobject(b), found);
    ASSERT_TRUE(found);
    const SymScalar fromA = Solver().Reaction(as_gobject(ab), found);
    const SymScalar fromC = Solver().Reaction(as_gobject(cb), found);
    SymVector expected = MechanicsCoordinates::UnitFrom(as_gobject(a), as_gobject(b)) * fromA;
    expected += MechanicsCoordinates::UnitFrom(as_gobject(c), as_gobject(b)) * fromC;
    expected -= SymVector(SymScalar(0), Number(-g));
    EXPECT_NEAR(Evaluated(pin.X()), Evaluated(expected.X()), 1e-9);
    EXPECT_NEAR(Evaluated(pin.Y()), Evaluated(expected.Y()), 1e-9);
    // By symmetry the rods share the weight: the pin force balances.
    EXPECT_NEAR(Evaluated(pin.X()), 0, 1e-9);
}
} // namespace

namespace
{
TEST_F(Mechanism, TheFacadeMakesOneSolverOnDemand)
{
    EXPECT_FALSE(facade.HasMechanicsSolver());
    MechanicsSolver& solver = facade.GetMechanicsSolver();
    EXPECT_TRUE(facade.HasMechanicsSolver());
    EXPECT_EQ(&facade.GetMechanicsSolver(), &solver);
}

TEST_F(Mechanism, RebuildingTheBindingsBindsTheMechanicsAgain)
{
    const RefCountPtr p = AddPoint(1, 2);
    const SymScalar m = Variable(L"m", 5);
    Solver().AddForceObject(new MassObject(as_gobject(p), m));
    ASSERT_NE(facade.Variables().FindVariableVertex(m), nullptr);

    facade.RefreshVariableValues();

    EXPECT_NE(facade.Variables().FindVariableVertex(m), nullptr);
    EXPECT_DOUBLE_EQ(static_cast<MassObject*>(Solver().Forces().live()[0])->parameter_value().Value(), 5);
}

TEST_F(Mechanism, RemovingTheSelectionRemovesSelectedMechanicsObjectsOnly)
{
    const RefCountPtr p = AddPoint(1, 2);
    auto* kept = new MassObject(as_gobject(p), Number(1));
    auto* selected = new MassObject(as_gobject(p), Number(2));
    Solver().AddForceObject(kept);
    Solver().AddForceObject(selected);
    selected->set_status(gobject::SelectedStatus);

    Solver().RemoveSelected(nullptr);

    ASSERT_EQ(Solver().Forces().live().size(), 1u);
    EXPECT_EQ(Solver().Forces().live()[0], kept);
    EXPECT_TRUE(Solver().ExactResultsStale());
}
} // namespace

namespace
{
// A force whose work cannot be formed: the algebra gave up.
class FailingForce : public PointForce
{
public:
    using PointForce::PointForce;
    SymScalar generalized_force(const SymScalar&, const MechanicsContext&) override
    {
        throw std::runtime_error("expression too large");
    }
};

TEST_F(Triangle, AQueryThatFailsStillPutsTheValuesBack)
{
    Solver().AddForceObject(new FailingForce(as_gobject(b)));
    Free(aHeld);
    Free(ab);
    const std::vector<SymScalar> before = ConstraintValues();
    bool found = false;

    EXPECT_THROW(Solver().Reaction(as_gobject(cb), found), std::runtime_error);
    ExpectValuesUnchanged(before);
    EXPECT_THROW(Solver().ReactionVector(as_gobject(aHeld), found), std::runtime_error);
    ExpectValuesUnchanged(before);
    EXPECT_THROW(Solver().UpdateAccelerations(), std::runtime_error);
    ExpectValuesUnchanged(before);
}
} // namespace

namespace
{
TEST_F(Mechanism, AnAppliedVelocityMovesAPointAndIsUndone)
{
    RefCountPtr held;
    const RefCountPtr p = Fixed(1, 2, &held);
    Resolve();
    Solver().AddMechanicsObject(new AppliedVelocity(as_gobject(held), SymVector(Number(1), Number(-2)),
                                                    SymVector(Number(0), Number(4))));
    const std::vector<SymScalar> before = ConstraintValues();
    SymVector v;
    SymVector a;

    Solver().PointVelocityAcceleration(as_gobject(p), v, a);

    EXPECT_NEAR(Evaluated(v.X()), 1, 1e-12);
    EXPECT_NEAR(Evaluated(v.Y()), -2, 1e-12);
    EXPECT_NEAR(Evaluated(a.X()), 0, 1e-12);
    EXPECT_NEAR(Evaluated(a.Y()), 4, 1e-12);
    ExpectValuesUnchanged(before);
    s_vector numericVelocity(0, 0);
    s_vector numericAcceleration(0, 0);
    Solver().PointVelocityAccelerationNumeric(as_gobject(p), numericVelocity, numericAcceleration);
    EXPECT_NEAR(numericVelocity.y.Value(), -2, 1e-12);
}
} // namespace

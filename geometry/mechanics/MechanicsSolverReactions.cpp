#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/mechanics/ConstraintValues.h"
#include "geometry/mechanics/ForceObject.h"
#include "geometry/mechanics/MechanicsCoordinates.h"
#include "geometry/mechanics/MechanicsSolver.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/object_shape.h"
#include "geometry/symedges/QuantitativeSymEdge.h"
#include "geometry/symedges/SymDistance.h"
#include "geometry/symedges/VectorSymEdge.h"

// Reactions, pin reactions, velocities and accelerations.

namespace
{
bool IsIncidence(const gobject* object)
{
    return object && object->kind_code() == graph_kind::gincidence;
}

bool IsPoint(const gobject* object)
{
    return object && object->kind_code() == graph_kind::gpoint;
}

// The unit normal (a, b) / |(a, b)| of a line-like object.
SymVector UnitNormal(gobject* line)
{
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(line);
    if (!exact)
        return SymVector();
    SymVector normal = exact->GetLine().CoefficientVector();
    normal.Representation().Normalize();
    return normal;
}

// The direction along which a scalar reaction of the edge acts on the
// point: for an incidence of the point on a line the line's unit normal,
// for a distance the unit vector from the other end (or the other end's
// unit normal when it is a line). found is false for any other edge.
SymVector ReactionDirection(gobject* constraint, gobject* point, bool& found)
{
    found = true;
    auto* link = static_cast<edge*>(constraint);
    gobject* other = link->OtherEnd(point);
    const bool otherIsLine = other && object_shape::is_line_like_kind(*other);
    if (constraint->kind_code() == graph_kind::gincidence)
        return link->first() == point && otherIsLine ? UnitNormal(other) : SymVector();
    if (constraint->kind_code() == graph_kind::gdistance)
    {
        if (IsPoint(other))
            return MechanicsCoordinates::UnitFrom(other, point);
        return otherIsLine ? UnitNormal(other) : SymVector();
    }
    found = false;
    return SymVector();
}
} // namespace

void MechanicsSolver::CaptureMovedGeometry()
{
    ApplyMotions();
    Guarded([&] { CaptureGeometry(); }, [&] { UndoMotions(); });
    UndoMotions();
}

SymScalar MechanicsSolver::Reaction(gobject* constraint, bool& found)
{
    found = false;
    SymScalar result(0);
    CaptureMovedGeometry();
    if (ConstraintValues::Scalar(constraint))
    {
        found = true;
        result = ValueReaction(constraint);
    }
    else if (IsIncidence(constraint))
    {
        result = IncidenceReaction(constraint, found);
    }
    return FinishResult(result);
}

SymScalar MechanicsSolver::ValueReaction(gobject* constraint)
{
    const SymScalar dummy = MakeDummy(L"0", ConstraintValues::Scalar(constraint)->NumericValue());
    const SymScalar old = SwapScalarValue(constraint, dummy);
    const auto restore = [&]
    {
        SwapScalarValue(constraint, old);
        Resolve();
    };
    const SymScalar reaction = Guarded(
        [&]
        {
            Resolve();
            return GeneralizedForce(dummy).Substitute(dummy, old, 0);
        },
        restore);
    restore();
    return reaction;
}

SymScalar MechanicsSolver::IncidenceReaction(gobject* incidence, bool& found)
{
    // An incidence stands for a distance 0: the distance's value is freed.
    auto* link = static_cast<edge*>(incidence);
    const SymScalar dummy = MakeDummy(L"0", ZRReal(0));
    const RefCountPtr distance(new SymDistance(link->first(), link->second(), dummy, true));
    constraint_engine& engine = facade.Engine();
    const RefCountPtr former = engine.replace_edge_handle(link, static_cast<edge*>(as_gobject(distance)));
    found = static_cast<bool>(former);
    if (!found)
        return SymScalar(0);
    const auto restore = [&]
    {
        engine.replace_edge_handle(static_cast<edge*>(as_gobject(distance)), link);
        Resolve();
    };
    const SymScalar reaction = Guarded(
        [&]
        {
            Resolve();
            return GeneralizedForce(dummy).Substitute(dummy, SymScalar(0), 0);
        },
        restore);
    restore();
    return reaction;
}

SymVector MechanicsSolver::ReactionVector(gobject* constraint, bool& found)
{
    found = false;
    SymVector result;
    CaptureMovedGeometry();
    if (VectorSymEdge* vector = ConstraintValues::Vector(constraint))
    {
        found = true;
        const SymScalar dummyX = MakeDummy(L"0", vector->NumericComponent(0));
        const SymScalar dummyY = MakeDummy(L"1", vector->NumericComponent(1));
        const SymScalar oldX = SwapVectorComponent(constraint, 0, dummyX);
        const SymScalar oldY = SwapVectorComponent(constraint, 1, dummyY);
        const auto back = [&](const SymScalar& x)
        { return x.Substitute(dummyX, oldX, 0).Substitute(dummyY, oldY, 0); };
        const auto restore = [&]
        {
            SwapVectorComponent(constraint, 0, oldX);
            SwapVectorComponent(constraint, 1, oldY);
            Resolve();
        };
        result = Guarded(
            [&]
            {
                Resolve();
                return SymVector(back(GeneralizedForce(dummyX)), back(GeneralizedForce(dummyY)));
            },
            restore);
        restore();
    }
    result = FinishVectorResult(result);
    return SymVector(result.X().PerformedWithEvaluatedIVs(), result.Y().PerformedWithEvaluatedIVs());
}

SymVector MechanicsSolver::PinReaction(gobject* point, gobject* body, bool& found)
{
    found = IsPoint(point);
    SymVector total;
    if (!found)
        return total;
    for (edge* incident : point->live_edges())
    {
        bool acts = false;
        const SymVector part = EdgeReactionAtPin(incident, point, body, acts);
        if (acts)
            total += part;
    }
    for (ForceObject* force : ForceObjects())
    {
        SymVector exerted;
        if (force->force_on(*context, point, body, exerted))
            total -= FinishVectorResult(exerted);
    }
    return total;
}

SymVector MechanicsSolver::EdgeReactionAtPin(gobject* constraint, gobject* point, gobject* body, bool& found)
{
    found = false;
    const bool pinLike = IsIncidence(constraint) || constraint->kind_code() == graph_kind::gdistance;
    if (pinLike && MechanicsObject::BodyHolds(body, static_cast<edge*>(constraint)->OtherEnd(point)))
        return SymVector();
    if (ConstraintValues::Vector(constraint))
        return ReactionVector(constraint, found);
    const SymVector direction = ReactionDirection(constraint, point, found);
    if (!found)
        return SymVector();
    const SymScalar size = Reaction(constraint, found);
    return found ? direction * size : SymVector();
}

void MechanicsSolver::Derivatives(const std::function<SymScalar()>& measure, SymScalar& velocity,
                                  SymScalar& acceleration)
{
    ApplyMotions();
    Guarded([&] { TimeDerivatives(measure(), context->Time(), velocity, acceleration); },
            [&] { UndoMotions(); });
    UndoMotions();
    velocity = FinishResult(velocity);
    acceleration = FinishResult(acceleration);
}

void MechanicsSolver::PointVelocityAcceleration(gobject* object, SymVector& velocity, SymVector& acceleration)
{
    const RefCountPtr handle(object);
    SymScalar x(0);
    SymScalar y(0);
    ApplyMotions();
    Guarded(
        [&]
        {
            facade.MeasureCoordinates(handle, x, y);
            TimeDerivativesOfVector(SymVector(x, y), context->Time(), velocity, acceleration);
        },
        [&] { UndoMotions(); });
    UndoMotions();
    velocity = FinishVectorResult(velocity);
    acceleration = FinishVectorResult(acceleration);
}

void MechanicsSolver::DistanceVelocityAcceleration(gobject* first, gobject* second, SymScalar& velocity,
                                                   SymScalar& acceleration)
{
    const RefCountPtr a(first);
    const RefCountPtr b(second);
    Derivatives([&] { return facade.MeasureDistance(a, b); }, velocity, acceleration);
}

void MechanicsSolver::AngleVelocityAcceleration(gobject* first, gobject* second, int32_t sign_first,
                                                int32_t sign_second, SymScalar& velocity,
                                                SymScalar& acceleration)
{
    const RefCountPtr a(first);
    const RefCountPtr b(second);
    Derivatives([&] { return facade.MeasureAngle(a, b, sign_first, sign_second, false); }, velocity,
                acceleration);
}

void MechanicsSolver::DirectionVelocityAcceleration(gobject* line, SymScalar& velocity,
                                                    SymScalar& acceleration)
{
    const RefCountPtr handle(line);
    Derivatives([&] { return facade.MeasureDirection(handle, false); }, velocity, acceleration);
}

void MechanicsSolver::ResolveFigure()
{
    facade.ResolveConstraints(true);
}

ZRReal MechanicsSolver::ReactionNumeric(gobject* constraint, bool& found)
{
    ResolveFigure();
    return MechanicsCoordinates::Evaluated(Reaction(constraint, found));
}

s_vector MechanicsSolver::ReactionVectorNumeric(gobject* constraint, bool& found)
{
    ResolveFigure();
    return MechanicsCoordinates::Evaluated(ReactionVector(constraint, found));
}

s_vector MechanicsSolver::PinReactionNumeric(gobject* point, gobject* body, bool& found)
{
    ResolveFigure();
    return MechanicsCoordinates::Evaluated(PinReaction(point, body, found));
}

void MechanicsSolver::PointVelocityAccelerationNumeric(gobject* object, s_vector& velocity,
                                                       s_vector& acceleration)
{
    ResolveFigure();
    SymVector v;
    SymVector a;
    PointVelocityAcceleration(object, v, a);
    velocity = MechanicsCoordinates::Evaluated(v);
    acceleration = MechanicsCoordinates::Evaluated(a);
}

void MechanicsSolver::DistanceVelocityAccelerationNumeric(gobject* first, gobject* second, ZRReal& velocity,
                                                          ZRReal& acceleration)
{
    ResolveFigure();
    SymScalar v(0);
    SymScalar a(0);
    DistanceVelocityAcceleration(first, second, v, a);
    velocity = MechanicsCoordinates::Evaluated(v);
    acceleration = MechanicsCoordinates::Evaluated(a);
}

void MechanicsSolver::AngleVelocityAccelerationNumeric(gobject* first, gobject* second, int32_t sign_first,
                                                       int32_t sign_second, ZRReal& velocity,
                                                       ZRReal& acceleration)
{
    ResolveFigure();
    SymScalar v(0);
    SymScalar a(0);
    AngleVelocityAcceleration(first, second, sign_first, sign_second, v, a);
    velocity = MechanicsCoordinates::Evaluated(v);
    acceleration = MechanicsCoordinates::Evaluated(a);
}

void MechanicsSolver::DirectionVelocityAccelerationNumeric(gobject* line, ZRReal& velocity,
                                                           ZRReal& acceleration)
{
    ResolveFigure();
    SymScalar v(0);
    SymScalar a(0);
    DirectionVelocityAcceleration(line, v, a);
    velocity = MechanicsCoordinates::Evaluated(v);
    acceleration = MechanicsCoordinates::Evaluated(a);
}

#include "geometry/angles/AEConstructions.h"

#include "geometry/angles/AEVertices.h"
#include "geometry/angles/exact_forms.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gangle.h"
#include "geometry/symconstructions/SymLineConstructions.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymVector.h"

namespace
{
AEVertex* vertex_of(const RefCountPtr& handle)
{
    return static_cast<AEVertex*>(as_gobject(handle));
}

AESegment* segment_of(const RefCountPtr& handle)
{
    return static_cast<AESegment*>(as_gobject(handle));
}

SymScalar half_pi()
{
    return SymScalarDivide(SymScalar::Pi(), SymScalar(2));
}

// The direction, a half turn further when the sign word is -1.
SymScalar turned_by(const SymScalar& direction, int32_t half_turn)
{
    return half_turn == -1 ? direction + SymScalar::Pi() : direction;
}
} // namespace

AEConstruction::AEConstruction(AEVertex* target) : target_object(target) {}

gobject* AEConstruction::target() const
{
    return as_gobject(target_object);
}

AEVertex* AEConstruction::target_vertex() const
{
    return vertex_of(target_object);
}

void AEConstruction::store(const SymScalar& direction)
{
    target_vertex()->set_direction(direction);
    target()->set_flag(gobject::DefinedFlag);
    record_defined();
}

void AEConstruction::store_oriented(const SymScalar& direction)
{
    target_vertex()->set_oriented_direction(direction);
    target()->set_flag(gobject::DefinedFlag);
    record_defined();
}

void AENullConstruction::evaluate()
{
    AEVertex* vertex = target_vertex();
    ConstructionFormulas* formulas = vertex->formulas();
    if (!formulas)
        return carry_pending();
    const SymScalar variable = formulas->NewAngleVariable(vertex->get_vector().angle());
    store(variable);
    if (vertex->free_directions())
        vertex->free_directions()->push_back(variable);
}

AEConstructFromAngle::AEConstructFromAngle(edge* angle_edge, AEVertex* source, AEVertex* target)
    : AEConstruction(target), angle_edge(angle_edge), source(source)
{
}

void AEConstructFromAngle::reset()
{
    const auto* angle = static_cast<const gangle*>(as_gobject(angle_edge));
    sign = (angle->orientation() & gangle::CounterclockwiseBit) ? 1 : 0;
    if (target() == angle->first())
        sign = 1 - sign;
}

void AEConstructFromAngle::evaluate()
{
    const auto* angle = static_cast<const gangle*>(as_gobject(angle_edge));
    SymScalar alpha = ExactConstraintValue(*angle);
    if (angle->orientation() & gangle::HalfTurnBit)
        alpha = alpha + SymScalar::Pi();
    if (sign == 0)
        alpha = -alpha;
    store(alpha + vertex_of(source)->direction());
}

AEConstructFromDirection::AEConstructFromDirection(edge* direction_edge, AEVertex* target)
    : AEConstruction(target), direction_edge(direction_edge)
{
}

void AEConstructFromDirection::reset()
{
    const s_vector left = as_gobject(direction_edge)->get_vector().unit_perpendicular();
    sign = dot_sign(target()->get_vector(), left);
}

void AEConstructFromDirection::evaluate()
{
    const SymVector normal = DirectionVectorOf(*static_cast<const edge*>(as_gobject(direction_edge))).Perpendicular();
    SymScalar theta = normal.Angle();
    if (sign < 1)
        theta = theta + SymScalar::Pi();
    store(theta);
}

AEConstructFromSameDirection::AEConstructFromSameDirection(bool perpendicular, AEVertex* source, AEVertex* target)
    : AEConstruction(target), perpendicular(perpendicular), source(source)
{
}

void AEConstructFromSameDirection::reset()
{
    s_vector v = vertex_of(source)->get_vector();
    if (perpendicular)
        v = v.unit_perpendicular();
    reversed = s_vector_dot(v, target()->get_vector()) < ZRReal(0);
}

void AEConstructFromSameDirection::evaluate()
{
    SymScalar theta = vertex_of(source)->direction();
    if (perpendicular)
        theta = reversed ? theta - half_pi() : theta + half_pi();
    else if (reversed)
        theta = theta + SymScalar::Pi();
    store(theta);
}

AEConstructBisectorMidline::AEConstructBisectorMidline(AEVertex* first_line, AEVertex* second_line, AEVertex* target,
                                                       int32_t first_half_turn, int32_t second_half_turn)
    : AEConstruction(target), first_line(first_line), second_line(second_line), first_half_turn(first_half_turn),
      second_half_turn(second_half_turn)
{
}

void AEConstructBisectorMidline::evaluate()
{
    const SymScalar a = turned_by(vertex_of(first_line)->direction(), first_half_turn);
    const SymScalar b = turned_by(vertex_of(second_line)->direction(), second_half_turn);
    store_oriented(SymScalarDivide(a + b, SymScalar(2)));
}

AEConstructBisectorEndline::AEConstructBisectorEndline(AEVertex* known_line, AEVertex* mid_line, AEVertex* target,
                                                       int32_t first_half_turn, int32_t second_half_turn)
    : AEConstruction(target), known_line(known_line), mid_line(mid_line), first_half_turn(first_half_turn),
      second_half_turn(second_half_turn)
{
}

void AEConstructBisectorEndline::evaluate()
{
    const SymScalar a = turned_by(vertex_of(known_line)->direction(), first_half_turn);
    const SymScalar m = turned_by(vertex_of(mid_line)->direction(), second_half_turn);
    store_oriented(SymScalar(2) * m - a);
}

AEConstructIsoscelesBase::AEConstructIsoscelesBase(AESegment* first_leg, AESegment* second_leg, AESegment* target)
    : AEConstruction(target), first_leg(first_leg), second_leg(second_leg)
{
}

void AEConstructIsoscelesBase::evaluate()
{
    const gobject* apex = segment_of(first_leg)->common_endpoint(*segment_of(second_leg));
    const SymScalar a = segment_of(first_leg)->direction_from(apex);
    const SymScalar b = segment_of(second_leg)->direction_from(apex);
    store_oriented(SymScalarDivide(a + b, SymScalar(2)) + half_pi());
}

AEConstructIsoscelesSide::AEConstructIsoscelesSide(AESegment* known_leg, AESegment* base, AESegment* target)
    : AEConstruction(target), known_leg(known_leg), base(base)
{
}

void AEConstructIsoscelesSide::evaluate()
{
    const gobject* corner = segment_of(known_leg)->common_endpoint(*segment_of(base));
    const SymScalar a = segment_of(known_leg)->direction_from(corner);
    const SymScalar b = segment_of(base)->direction_from(corner);
    store_oriented(SymScalar(2) * b - a);
}

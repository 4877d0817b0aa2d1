#pragma once

// The symbolic twins of the point and circle constructions. Each plans and
// evaluates as its numeric construction and keeps its target's relaxed
// constraints after each evaluation.

#include "geometry/constructions/construct_c_concentric.h"
#include "geometry/constructions/construct_c_concentric_d.h"
#include "geometry/constructions/construct_c_d.h"
#include "geometry/constructions/construct_c_d_d.h"
#include "geometry/constructions/construct_c_d_d_d.h"
#include "geometry/constructions/construct_c_single_edge.h"
#include "geometry/symconstructions/SymConstructionTwin.h"
#include "geometry/values/SymCircle.h"
#include "geometry/values/SymLine.h"

#include <optional>

// A circle from three distance-type constraints to determined objects.
class SymConstructCDDD : public SymConstructionTwin<construct_c_d_d_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The exact circle of the drawn configuration; a configuration without
    // an admissible circle carries the pending state.
    void evaluate() override;
    // The exact circle into out; nonzero when no admissible circle exists.
    int32_t ComputeCircle(SymCircle& out) const;
    // The part of the centre distance that the constraint to the given
    // object imposes apart from the radius being determined.
    static SymScalar NeighbourOffset(const edge& constraint, gobject* given, int32_t side);
    static SymScalar CircleNeighbourOffset(const edge& constraint, gobject* given, int32_t side);

    // The tests that pick the exact formula for the circle. "Tangent" and
    // "incident" mean that a tangency or incidence joins the two objects.
    // The three given objects touch one another and the circle touches each.
    bool AllMutuallyTangent() const;
    // The first touches the second and the third, and the circle touches all
    // three.
    bool TangentToAll(const gobject* first, const gobject* second, const gobject* third) const;
    // Puts a tangency second when the other edge is an incidence; true when
    // the first is an incidence, the second a tangency and their far ends
    // (seen from the circle) are incident.
    bool IsIncidenceTangencyPair(const edge*& first, const edge*& second) const;
    // The same on the pairs (first, second), (second, third), (first, third)
    // of the construction's constraints, up to the first that matches.
    bool HasIncidenceTangencyPair() const;

private:
    // The far end of the constraint at the position.
    gobject* GivenObject(int32_t i) const;
    // The closed formula of a tangency chain for the number of line-like
    // given objects: a circle touching three circles that touch one
    // another, two such circles and a line, or a circle in an angle next to
    // one inscribed there. Nothing when the configuration is no such chain
    // or the formula's circle is not the drawn one.
    std::optional<SymCircle> TangentChainCircle(int32_t lines) const;
};

// A point or circle from two distance-type constraints.
class SymConstructCDD : public SymConstructionTwin<construct_c_d_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The exact centre on the drawn branch, its coordinates named (u, v);
    // a circle keeps its radius.
    void evaluate() override;
    // The exact centre into out; 0 on success.
    int32_t ComputeCentre(SymPoint& out) const;

    // The two given objects touch and the circle passes through both.
    bool TouchesAndPassesThroughBoth() const;
    // Moves the radii r1 and r2 tied to the two given objects (by the
    // integer coefficients s1 and s2) and the constructed radius r by the
    // least common step t that lets circles about centres d apart meet:
    // t = (d - r1 - r2) / (s1 + s2) when they lie apart, (d - r2 + r1) /
    // (s2 - s1) when the second encloses the first, else 0 (and 0 where the
    // coefficients leave no step).
    static void ShiftRadii(const SymScalar& d, SymScalar& r1, SymScalar& r2, SymScalar& r, int32_t s1,
                           int32_t s2);

    // Records the directions the configuration implies once the centre is
    // stored: along a given line the target is incident to, from the points
    // on that line (and their turn about a touching circle), and from the
    // centre of a given circle the target lies on.
    void RecordFacts() const;
    // The direction from the object to the target along the line, when the
    // object's exact value is set in this pass and the line's normal is
    // held by its angle.
    void RecordLineTangency(gobject* object, const SymLine& line) const;
    // RecordLineTangency for every other object incident to the line object.
    void RecordLineTangencies(gobject* line_object, const SymLine& line) const;

private:
    // The facts of a circle-like and a line-like given object.
    void RecordCircleAndLine(gobject* circle, const edge& to_circle, gobject* line,
                             const edge& to_line) const;
};

// A circle from two distance-type constraints, its radius left free.
class SymConstructCDDFreeRadius : public SymConstructionTwin<construct_c_d_d_free_radius>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // A new radius variable holding the drawn radius, and the exact centre
    // on the drawn branch for that radius.
    void evaluate() override;
    // The exact centre into out for the radius, which moves with the
    // constraint distances when a line given first and a circle do not meet
    // as drawn; 0 on success.
    int32_t ComputeCentre(SymPoint& out, SymScalar& radius) const;
};

// A point or circle from one distance-type constraint.
class SymConstructCD : public SymConstructionTwin<construct_c_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The exact centre on the locus at a new variable (the angle on a
    // circle, the position along a line) holding the drawn position, and a
    // new radius variable for a circle whose radius is not given; the drawn
    // position becomes the exact value's.
    void evaluate() override;
};

// A circle concentric with a determined object and bound by one
// distance-type constraint.
class SymConstructCConcentricD : public SymConstructionTwin<construct_c_concentric_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The partner's exact centre and the radius the constraint imposes.
    void evaluate() override;

private:
    SymScalar RadiusToLine(gobject* centre, gobject* line, const SymScalar& offset, int32_t coefficient) const;
    SymScalar RadiusToCircle(gobject* centre, gobject* other, const SymScalar& offset, int32_t coefficient) const;
};

// A point or circle concentric with a determined object.
class SymConstructCConcentric : public SymConstructionTwin<construct_c_concentric>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The partner's exact centre; a new radius variable holding the drawn
    // radius unless the radius is given.
    void evaluate() override;
};

// A point from its coordinates constraint.
class SymConstructCCoordinates : public SymConstructionTwin<construct_c_coordinates>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The exact coordinates of the constraint.
    void evaluate() override;
};

// A circle from its equation constraint.
class SymConstructCEquation : public SymConstructionTwin<construct_c_equation>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The exact circle of the equation.
    void evaluate() override;
};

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

// A circle from three distance-type constraints to determined objects.
class SymConstructCDDD : public SymConstructionTwin<construct_c_d_d_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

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
};

// A point or circle from two distance-type constraints.
class SymConstructCDD : public SymConstructionTwin<construct_c_d_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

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
};

// A circle from two distance-type constraints, its radius left free.
class SymConstructCDDFreeRadius : public SymConstructionTwin<construct_c_d_d_free_radius>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A point or circle from one distance-type constraint.
class SymConstructCD : public SymConstructionTwin<construct_c_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A circle concentric with a determined object and bound by one
// distance-type constraint.
class SymConstructCConcentricD : public SymConstructionTwin<construct_c_concentric_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A point or circle concentric with a determined object.
class SymConstructCConcentric : public SymConstructionTwin<construct_c_concentric>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A point from its coordinates constraint.
class SymConstructCCoordinates : public SymConstructionTwin<construct_c_coordinates>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

// A circle from its equation constraint.
class SymConstructCEquation : public SymConstructionTwin<construct_c_equation>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
};

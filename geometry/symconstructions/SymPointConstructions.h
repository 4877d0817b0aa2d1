#pragma once

// The symbolic twins of the constructions that derive a point or line from
// determined points, lines and curves: midpoints, bisectors, vector
// differences, points and tangents on curves, and the places congruences
// stand on. Each plans and evaluates as
// its numeric construction and keeps its target's relaxed constraints after
// each evaluation.

#include "geometry/constructions/construct_bisectors.h"
#include "geometry/constructions/construct_congruence_endpoint.h"
#include "geometry/constructions/construct_congruence_midpoint.h"
#include "geometry/constructions/construct_curve_tangent.h"
#include "geometry/constructions/construct_mid_point.h"
#include "geometry/constructions/construct_p_on_curve.h"
#include "geometry/constructions/construct_p_vector_difference.h"
#include "geometry/symconstructions/SymConstructCurveTangent.h"
#include "geometry/symconstructions/SymConstructPOnCurve.h"
#include "geometry/symconstructions/SymConstructionTwin.h"

// The midpoint of two determined points, or the far end of which one is
// the midpoint.
class SymConstructMidpoint : public SymConstructionTwin<construct_mid_point>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // A/2 + B/2, or 2A - B for the end opposite B about the midpoint A.
    void evaluate() override;
};

// The point dividing two determined points in a given proportion.
class SymConstructProportionalpoint : public SymConstructionTwin<construct_proportional_point>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // R = (1 - k)A + kB, or A or B solved from it. An end that the ratio
    // cannot give (k exactly 0 or 1) and an unknown role carry the pending
    // state and store no point.
    void evaluate() override;
};

// The perpendicular bisector of two determined points.
class SymConstructPerpendicularBisector : public SymConstructionTwin<construct_perpendicular_bisector>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The line through (A + B)/2 with normal B - A.
    void evaluate() override;
};

// An angle bisector of two determined lines.
class SymConstructAngleBisectorMidLine : public SymConstructionTwin<construct_angle_bisector_mid_line>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The bisector of the signed normals, through the common end point of
    // two segments when that is known exactly, else through the exact
    // meeting point of the lines; reversed with the target's sense.
    void evaluate() override;

private:
    // The end point two segments share, when its exact value is set.
    gobject* KnownCommonEndPoint() const;
};

// A point from a vector-difference constraint to a determined point.
class SymConstructPVectorDifference : public SymConstructionTwin<construct_p_vector_difference>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The given point's exact point plus the constraint's exact vector, or
    // minus it when the target is the constraint's first end.
    void evaluate() override;
};

// A point animated along a determined curve: the exact curve point at the
// animation's exact parameter.
class SymConstructPAnimation : public SymConstructionTwin<construct_p_animation>
{
public:
    using SymConstructionTwin::SymConstructionTwin;
    void evaluate() override;
};

// A congruence of two segments placed on the point its peeled end point must
// keep the other segment's length from.
class SymConstructCongruenceEndpoint : public SymConstructionTwin<construct_congruence_endpoint>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The length of the source segment, exact when known, becomes the
    // distance edge's value and is kept for the other segment's end points;
    // the congruence stands exactly on the centre.
    void evaluate() override;
    // Starts a new record of facts and places the congruence numerically,
    // so that it has a value as soon as the construction is reset.
    void reset() override;
};

// A congruence of two segments with a common apex, peeled at the apex: the
// perpendicular bisector of the two far ends.
class SymConstructCongruenceMidpoint : public SymConstructionTwin<construct_congruence_midpoint>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The line through (A + B)/2 with normal B - A of the two far ends.
    void evaluate() override;
    // Starts a new record of facts and places the congruence numerically,
    // so that it has a value as soon as the construction is reset.
    void reset() override;
};

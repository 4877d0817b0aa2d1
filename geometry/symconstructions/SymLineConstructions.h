#pragma once

// The symbolic twins of the line constructions. Each plans and evaluates as
// its numeric construction and keeps its target's relaxed constraints after
// each evaluation.

#include "geometry/constructions/construct_l_single_edge.h"
#include "geometry/constructions/construct_l_two_edges.h"
#include "geometry/symconstructions/SymConstructionTwin.h"
#include "geometry/values/SymVector.h"

class SymBasicGeomObj;
class SymLine;

// A line from two distance-type constraints.
class SymConstructLDD : public SymConstructionTwin<construct_l_d_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // Once the numeric line is drawn, stores the exact line and marks it as
    // exactly evaluated; a line that cannot be built exactly is carried
    // pending instead.
    void evaluate() override;
    // Through two points by their incidences: the line reads the two
    // points, the record's facts about the pair and the lines already
    // through both.
    bool keeps_to_its_givens() const override;
    // The exact line: through two points, reusing a line already known to
    // pass through both; tangent to a circle at a point on it; else a
    // common tangent of two circles. 0 on success, else a failure code,
    // and out untouched.
    int32_t ComputeLine(SymLine& out) const;
    // The tangent of the circle at the point, when the line touches the
    // circle and the point lies on it: its normal runs along the radius
    // through the point, oriented like the numeric line. False, and out
    // untouched, when either edge is missing.
    bool TangentThroughPoint(gobject* point, const SymBasicGeomObj& pointValue, gobject* circle,
                             const SymBasicGeomObj& circleValue, SymLine& out) const;

    // Failure codes of ComputeLine.
    static constexpr int32_t NotCircleLike = 1;
    static constexpr int32_t NoCommonTangent = 2;

private:
    // The line through both given points, or the known line through both
    // oriented like it.
    SymLine LineThroughGivenPoints(const SymPoint& p1, const SymPoint& p2) const;
    // The line at the constraints' signed distances from both centres,
    // with the numeric line's orientation: a common tangent when both
    // constraints are tangencies. NoCommonTangent for concentric givens.
    int32_t CommonTangent(const SymBasicGeomObj& v1, const SymBasicGeomObj& v2, SymLine& out) const;
};

// A line from one distance-type constraint.
class SymConstructLD : public SymConstructionTwin<construct_l_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // From a point or circle: a normal at a new free angle, placed so that
    // the centre has the constraint's signed distance; from a line: that
    // line moved by the distance.
    void evaluate() override;
};

// A line parallel to a determined line and bound by a distance-type
// constraint.
class SymConstructLParallelD : public SymConstructionTwin<construct_l_parallel_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The base line's exact line moved by the constraint's exact distance
    // to the target's side, with the target's sense.
    void evaluate() override;
};

// A line from an angle to a determined line and a distance-type constraint.
class SymConstructLAD : public SymConstructionTwin<construct_l_a_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The base line's normal turned by the signed angle, the line placed at
    // the constraint's signed distance from the given point or centre.
    void evaluate() override;

private:
    // When the line passes through an end point of the base segment, keeps
    // the exact distance of the other end point from the line.
    void RecordFarEndDistance(const SymScalar& angle);
};

// A line from an angle to a determined line.
class SymConstructLA : public SymConstructionTwin<construct_l_a>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The base line's normal turned by the signed angle; the position stays
    // free: the constant is a new variable.
    void evaluate() override;
};

// A line from a direction and a distance-type constraint.
class SymConstructLDirD : public SymConstructionTwin<construct_l_dir_d>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The unit normal of the signed direction, the line placed at the
    // constraint's signed distance from the given point or centre.
    void evaluate() override;
};

// A line from a direction.
class SymConstructLDir : public SymConstructionTwin<construct_l_dir>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The normal is the signed direction vector turned by a right angle;
    // the position stays free: the constant is a new variable holding the
    // numeric line's constant scaled to that normal.
    void evaluate() override;
};

// The exact direction vector of a direction constraint: (1, m) for a slope
// m, else the unit vector at its angle, a half turn further when the
// constraint runs against the line.
SymVector DirectionVectorOf(const edge& direction);
// The exact angle of an angle constraint, a half turn further when the
// constraint measures to the opposite direction.
SymScalar ExactConstraintAngle(const edge& angle);

// A line from its equation constraint.
class SymConstructLEquation : public SymConstructionTwin<construct_l_equation>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The equation's exact line, negated where the drawn line runs against
    // it.
    void evaluate() override;
};

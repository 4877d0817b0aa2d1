#pragma once

#include "geometry/values/SymPoint.h"

#include <cstdint>

class ConstructionFormulas;
class SymCircle;
class SymLine;
class SymQuadraticForm;
class SymVector3D;

// The exact formula library of one engine: the geometric formulas that the
// exact values and the constructions share. Its formulas name the values
// they reuse through the construction-formulas record, in a fixed order, so
// that the numbering of the names is part of each formula.
//
// No formula simplifies or tests its input exactly: degenerate input
// (parallel lines, a zero normal, a line missing a circle) gives values whose
// cached numbers are infinite or indeterminate. The only decisions are made
// on cached numeric values, so they follow the figure as drawn.
class SymGeometryFormulas
{
public:
    // The record is not owned.
    explicit SymGeometryFormulas(ConstructionFormulas* formulas) : formulas(formulas) {}

    ConstructionFormulas* Formulas() const { return formulas; }

    // The point of the line nearest to p:
    // (((b*b)*x - (a*b)*y - a*c) / q, ((a*a)*y - (a*b)*x - b*c) / q) with q
    // the squared length of the normal (a, b). Names nothing, so it serves
    // values without a library too.
    static SymPoint FootOfPerpendicular(const SymPoint& p, const SymLine& line);
    // The same with the squared normal length q given by the caller.
    static SymPoint FootOfPerpendicularOver(const SymPoint& p, const SymLine& line, const SymScalar& q);
    // The meeting point of the lines, by Cramer's rule; the cross product of
    // the normals, the common denominator, is named. Parallel lines give a
    // zero denominator.
    SymPoint IntersectLines(const SymLine& first, const SymLine& second) const;
    // The same without naming the denominator, for values that have no
    // library.
    static SymPoint IntersectLinesUnnamed(const SymLine& first, const SymLine& second);

    // The points where the conic of the form meets the line a*x + b*y + c = 0:
    // the line is solved for the unknown whose coefficient has the larger
    // magnitude (y on a tie), the other one runs along the line, and the
    // quadratic along it is solved exactly. Answers the number of points
    // written (p1 first); a line with a = b = 0 sets the flag to 1 and writes
    // none. A line that misses the conic still gives two points, with non-real
    // cached values.
    int32_t IntersectQuadricWithLine(const SymQuadraticForm& form, const SymScalar& a, const SymScalar& b,
                                     const SymScalar& c, SymVector& p1, SymVector& p2, int32_t& flag) const;
    // The roots of qa*t^2 + qb*t + qc = 0: one when qa is exactly 0 (0 when
    // qb is too); otherwise two, the root of the discriminant named. With
    // tolerant set, a numerically zero qa gives the linear root alone and a
    // numerically zero discriminant the double root alone; without it, a
    // numerically zero qa wraps both roots in a conditional that falls back
    // to the linear root where qa is zero.
    int32_t SolveQuadratic(const SymScalar& qa, const SymScalar& qb, const SymScalar& qc, SymScalar& t1,
                           SymScalar& t2, bool tolerant) const;

    // Points, radii and side tests.
    // p - (k / |n|) * n: with k the signed distance of p from the line, the
    // foot of the perpendicular.
    SymPoint OffsetAlongNormal(const SymPoint& p, const SymLine& line, const SymScalar& k) const;
    // Where two touching circles meet: the point of the larger circle (the
    // first on equal radii) in the direction of the other centre.
    SymPoint TouchPointOfCircles(const SymCircle& first, const SymCircle& second) const;
    // One meeting point of the circle (centre, radius) with the line, h the
    // signed distance of the centre from the line: foot + t * perp(n), with
    // t = sqrt(r*r - h*h) / |n| (named) or r / |n| when h is exactly 0, and
    // negated for a negative side. The flag is always set to 0.
    SymPoint IntersectCircleWithLine(const SymPoint& centre, const SymScalar& radius, const SymLine& line,
                                     const SymScalar& h, int32_t side, int32_t& flag) const;
    // The point at signed distances d1 from the first line and d2 from the
    // second.
    SymPoint PointAtDistancesFromLines(const SymLine& first, const SymScalar& d1, const SymLine& second,
                                       const SymScalar& d2) const;
    // The point at distance r from p on the parallel to the line at signed
    // distance d, e the signed distance of p from the line.
    SymPoint PointAtDistancesFromPointAndLine(const SymPoint& p, const SymScalar& r, const SymLine& line,
                                              const SymScalar& d, const SymScalar& e, int32_t side,
                                              int32_t& flag) const;
    // Descartes' circle theorem on three mutually touching circles of the
    // given radii. The circle in the gap between them; answers 1.
    int32_t DescartesInnerRadius(const SymScalar& r1, const SymScalar& r2, const SymScalar& r3,
                                 SymScalar& radius) const;
    // The first circle enclosing the other two: the two circles touching all
    // three; answers 1 when the second radius is negative, else 2.
    int32_t DescartesRadiiInsideFirst(const SymScalar& r1, const SymScalar& r2, const SymScalar& r3,
                                      SymScalar& radius1, SymScalar& radius2) const;
    // The circle enclosing all three; answers 1.
    int32_t DescartesEnclosingRadius(const SymScalar& r1, const SymScalar& r2, const SymScalar& r3,
                                     SymScalar& radius) const;
    // +1 when c lies to the left of the directed line from a to b or on it,
    // else -1.
    int32_t SideOfPoint(const SymPoint& a, const SymPoint& b, const SymPoint& c) const;
    // +1 when the meeting point of the lines and q lie on the same side of p
    // (or the meeting point is p), else -1.
    int32_t SideAlongLines(const SymPoint& p, const SymLine& first, const SymLine& second,
                           const SymPoint& q) const;
    // Twice the area of the triangle, never negative by its cached value.
    static SymScalar TwiceTriangleArea(const SymPoint& a, const SymPoint& b, const SymPoint& c);

    // Lines. A line's orientation (the direction of its normal) is part of
    // each result: callers' side tests depend on it.
    // The line through both points with normal perp(p2 - p1): points to the
    // left of the direction p1 -> p2 have a positive signed distance.
    static SymLine LineThroughPoints(const SymPoint& p1, const SymPoint& p2);
    // The line through p1 along the polar direction of the angle (reversed
    // for a negative side) when useAngle is set, else along p2 - p1 for a
    // positive side and p1 - p2 otherwise, the normal then divided by
    // distance when normalise is set. The constant is named (d).
    SymLine LineThroughPointWithDirection(const SymPoint& p1, const SymPoint& p2, int32_t side,
                                          const SymScalar& distance, bool normalise, const SymScalar& angle,
                                          bool useAngle) const;
    // The line through p whose normal is the line's normal turned by the angle.
    static SymLine LineAtAngle(const SymLine& line, const SymScalar& angle, const SymPoint& p);
    // The same normal, constant c - d * |n|: every signed distance drops by d.
    static SymLine ParallelAtDistance(const SymLine& line, const SymScalar& d);
    // The linear condition a*x + b*y - side*|n|*r = side*d*|n| - c on a
    // circle's centre (x, y) and radius r keeping the signed distance
    // side * (r + d) from the line; without a free radius r does not enter.
    static void TangencyRowForLine(const SymLine& line, const SymScalar& d, int32_t radiusFree, int32_t side,
                                   SymVector3D& row, SymScalar& rightSide);
    // Normal b - a through the midpoint: points on b's side are positive.
    static SymLine PerpendicularBisector(const SymPoint& a, const SymPoint& b);
    // For two polar vectors the unit polar vector at their mean angle, a half
    // turn further when their cached angles differ by more than pi; else the
    // sum of the normalised vectors (zero for opposite directions).
    static SymVector BisectorDirection(SymVector u, SymVector v);
    // The bisector of the lines whose normals, each negated for a sense of
    // -1, sum to its direction: through p when usePoint is set, else through
    // the meeting point of the lines.
    SymLine BisectorOfLines(const SymLine& first, int32_t sense1, const SymLine& second, int32_t sense2,
                            const SymPoint& p, bool usePoint) const;

private:
    // Cramer's rule with the given denominator, the cross product of the
    // normals.
    static SymPoint MeetingPoint(const SymLine& first, const SymLine& second, const SymScalar& denominator);

    ConstructionFormulas* formulas;
};

#pragma once

#include "geometry/values/SymCircle.h"
#include "geometry/values/SymLine.h"
#include "geometry/values/SymPoint.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class ConstructionFormulas;

class SymEllipse;
class SymQuadraticForm;
class quadratic_form;
class s_ellipse;
class s_line;
class s_vector;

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
    // Storage of the linear system with one quadric, indexed from 1 (index
    // 0 unused) for up to four unknowns.
    // The linear rows, row r and column j at r * RowStride + j.
    static constexpr int RowStride = 5;
    using LinearRows = std::array<SymScalar, 4 * RowStride>;
    // The symmetric matrix of the quadric in the homogeneous coordinates
    // (x1, ..., xn, 1), row i and column j at i * QuadricStride + j.
    static constexpr int QuadricStride = 6;
    using QuadricMatrix = std::array<SymScalar, 6 * QuadricStride>;
    // One value per unknown, or per homogeneous coordinate.
    using SolverVector = std::array<SymScalar, 6>;
    // Every exchange of two unknowns, in the order made.
    using SwapRecord = std::vector<std::pair<int32_t, int32_t>>;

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

    // The points where the conic of the form meets the line a*x + b*y + c = 0
    // (SolveLinearWithQuadric with two unknowns): the line is solved for the
    // unknown whose coefficient has the larger magnitude (y on a tie), the
    // other one runs along the line. Answers the number of points written
    // (p1 first); a line with a = b = 0 sets the flag to 1 and writes none,
    // and a line that misses the conic answers 0 and writes none.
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

    // The solutions of n unknowns (2 <= n <= 4) under the n - 1 rows
    // a * x = c and the quadric (x, 1)' * b * (x, 1) = 0: Gaussian
    // elimination with full pivoting by cached magnitudes, the unknown of
    // the last row with the smallest coefficient left free, the quadratic
    // along the line of solutions solved exactly and substituted back.
    // Answers the number of solutions written (first first). A pivot of
    // magnitude below 1e-12 sets the flag to 1, and a line of solutions that
    // misses the quadric (a clearly negative discriminant) answers 0: both
    // write nothing. a, c and b are worked on in place.
    int32_t SolveLinearWithQuadric(int32_t n, LinearRows& a, SolverVector& c, SolverVector& first,
                                   SolverVector& second, int32_t& flag, QuadricMatrix& b) const;
    // The entry of largest cached magnitude among the rows firstRow ...
    // lastRow and the columns firstRow ... lastColumn (the first found on a
    // tie); the flag is set to 1 when even that is below 1e-12.
    static void FindFullPivot(int32_t lastColumn, const LinearRows& a, int32_t firstRow, int32_t& row,
                              int32_t& column, int32_t& flag, int32_t lastRow);
    // The column among row ... n of the row whose coefficient has the k-th
    // smallest magnitude; the later column on equal magnitudes.
    static int32_t ChooseFreeColumn(int32_t n, const LinearRows& a, int32_t row, int32_t k);
    // Exchanges two unknowns in the rows 1 ... rows and records it.
    static void SwapUnknownColumns(int32_t rows, LinearRows& a, SwapRecord& record, int32_t i, int32_t j);
    static void SwapEquationRows(int32_t n, LinearRows& a, SolverVector& c, int32_t k, int32_t p);
    static void SwapQuadricUnknowns(int32_t size, QuadricMatrix& b, int32_t i, int32_t j);
    // Clears column k below its pivot in rows k + 1 ... lastRow, the
    // multipliers named.
    void EliminateBelowPivot(int32_t lastRow, int32_t n, LinearRows& a, SolverVector& c, int32_t k) const;
    // The solutions of the reduced rows as base + t * direction, unknown n
    // being t; both carry the homogeneous coordinate (0 and 1). A pivot
    // below 1e-12 sets the flag to 1.
    void SolveLineOfSolutions(int32_t n, const LinearRows& a, const SolverVector& c, SolverVector& direction,
                              SolverVector& base, int32_t& flag) const;
    // (base + t * direction)' * b * (base + t * direction) as
    // qa * t^2 + qb * t + qc.
    static void QuadricAlongLine(int32_t n, const QuadricMatrix& b, const SolverVector& direction,
                                 const SolverVector& base, SymScalar& qa, SymScalar& qb, SymScalar& qc);
    // Fills unknowns n - 1 ... 1 of x from the reduced rows, unknown n given.
    void BackSubstitute(int32_t n, const LinearRows& a, const SolverVector& c, SolverVector& x) const;
    // Undoes the recorded exchanges on a solution, last one first.
    static void UndoColumnSwaps(SolverVector& x, const SwapRecord& record);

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
    // negated for a negative side. The flag is set to 1 when the line
    // misses the circle by the cached values (the point is still written,
    // with non-real cached values), else to 0.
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

    // Points from one or two distance-type conditions.
    // The point at distance d1 from p1 and d2 from p2, base being the
    // distance of p1 and p2 as the caller knows it (not recomputed): on the
    // left of the direction p1 -> p2, or on its right for a negative side.
    // Circles that coincide by their cached values leave the point free on
    // them (PointOnCircle). Circles that do not meet give roots of negative
    // values. Sets the status to 0.
    SymPoint PointAtTwoDistances(const SymPoint& p1, const SymScalar& d1, const SymPoint& p2,
                                 const SymScalar& d2, const SymScalar& base, int32_t side, int32_t& status,
                                 const s_vector& current) const;
    // The point at the radius from the centre in the direction of a new
    // angle variable (written to angle) whose value points at the current
    // numeric position.
    SymPoint PointOnCircle(const SymPoint& centre, const SymScalar& radius, const s_vector& current,
                           SymScalar& angle) const;
    // A point of the line moving with a new distance variable whose value
    // gives the foot of the current position; the record's own placement
    // along the line once it has a reference point.
    SymPoint PointOnLine(const SymLine& line, const s_vector& current) const;
    // The same on the parallel at signed distance d.
    SymPoint PointAtDistanceFromLine(const SymLine& line, const SymScalar& distance,
                                     const s_vector& current) const;

    // Circles fixed by three distance-type conditions, sought as (x, y, r):
    // two linear rows A . (x, y, r) = c and one quadric, solved exactly.
    // The candidates are written whatever the count (1 or 2) answered.
    // The line P0 + t * D of the points satisfying both rows, P0 the
    // solution that is a combination of the two coefficient vectors.
    void SolveLinearPair(const SymVector3D& a1, const SymScalar& c1, const SymVector3D& a2,
                         const SymScalar& c2, SymVector3D& base, SymVector3D& direction) const;
    // The points base + t * direction at the roots t of qa t^2 + qb t + qc,
    // each root named; answers the count of the quadratic.
    int32_t PointsAlongLine(const SymScalar& qa, const SymScalar& qb, const SymScalar& qc, const SymVector3D& base,
                            const SymVector3D& direction, SymVector3D& first, SymVector3D& second,
                            bool tolerant) const;
    // The rows on the cylinder (x - Q.x)^2 + (y - Q.y)^2 = rho^2.
    int32_t SolveOnCentreCircle(const SymVector3D& a1, const SymScalar& c1, const SymVector3D& a2,
                                const SymScalar& c2, const SymVector& centre, const SymScalar& rho,
                                SymVector3D& first, SymVector3D& second, bool tolerant) const;
    // The rows on the cone (x - Q.x)^2 + (y - Q.y)^2 = (r - Q.z)^2 + q^2.
    int32_t SolveOnDistanceCone(const SymVector3D& a1, const SymScalar& c1, const SymVector3D& a2,
                                const SymScalar& c2, const SymVector3D& apex, const SymScalar& q,
                                SymVector3D& first, SymVector3D& second, bool tolerant) const;
    // The rows on the cone |(x, y) - Q| = |r - p * Q.z| for a sense p other
    // than 0, else on the cylinder |(x, y) - Q| = sqrt(Q.z^2 + q^2).
    int32_t SolveRowsAndQuadric(const SymVector3D& a1, const SymScalar& c1, const SymVector3D& a2,
                                const SymScalar& c2, const SymVector3D& quadric, const SymScalar& q,
                                int32_t sense, SymVector3D& first, SymVector3D& second, bool tolerant) const;
    // The circle with |C - Pi| = |r - si * di| for each centre (si 0: the
    // point at the three distances, radius 0). Of two candidates with
    // positive radii the side of the circle orthogonal to the three,
    // times the configuration code, decides. Nothing when no candidate has
    // an admissible radius.
    std::optional<SymCircle> CircleFromThreeCentres(const SymPoint& p1, const SymScalar& d1, int32_t s1,
                                                    const SymPoint& p2, const SymScalar& d2, int32_t s2,
                                                    const SymPoint& p3, const SymScalar& d3, int32_t s3,
                                                    int32_t configuration, bool tolerant) const;
    // The circumcircle, its radius abc / (4 * area).
    SymCircle CircleThroughThreePoints(const SymPoint& p1, const SymPoint& p2, const SymPoint& p3) const;

    // Three-condition circles with lines. A line condition keeps the signed
    // distance of the centre from the line at side * (r + d), or side * d
    // without a free radius (TangencyRowForLine); a centre condition here
    // is |C - Pi| = |r + si * di|.
    struct LineCondition
    {
        SymLine line;
        SymScalar distance;
        int32_t radiusFree = 1;
        int32_t side = 1;
    };
    // Of two candidates the side of the line p1 -> p2 decides.
    std::optional<SymCircle> CircleFromTwoCentresAndLine(const SymPoint& p1, const SymScalar& d1, int32_t s1,
                                                         const SymPoint& p2, const SymScalar& d2, int32_t s2,
                                                         const LineCondition& third, int32_t configuration,
                                                         bool tolerant) const;
    // With all distances exactly 0 and the point on one of the lines, the
    // circle touching that line at the point; otherwise the general solver.
    // Of two candidates the side along the lines (SideAlongLines) decides.
    std::optional<SymCircle> CircleFromCentreAndTwoLines(const SymPoint& p1, const SymScalar& d1, int32_t s1,
                                                         const LineCondition& second, bool onSecond,
                                                         const LineCondition& third, bool onThird,
                                                         int32_t configuration, bool tolerant) const;
    // The circles through p touching the first line there and touching the
    // second (one per bisector) or, without two solutions, centred on it.
    // False, writing nothing, for lines parallel by their cached values.
    bool CircleTouchingLineAtPoint(const SymPoint& p, const SymLine& first, int32_t s1, const SymLine& second,
                                   int32_t s2, bool twoSolutions, SymCircle& circle1,
                                   SymCircle& circle2) const;
    SymCircle CircleFromThreeLines(const LineCondition& first, const LineCondition& second,
                                   const LineCondition& third) const;
    // Cramer's rule, the determinant named.
    SymVector3D SolveLinear3x3(const SymVector3D& a1, const SymScalar& c1, const SymVector3D& a2,
                               const SymScalar& c2, const SymVector3D& a3, const SymScalar& c3) const;
    // The circle through both points touching the line at the first.
    SymCircle CircleThroughTwoPointsTouchingLine(const SymPoint& p1, const SymPoint& p2,
                                                 const SymLine& line) const;

    // Circles in tangency chains; each answers nothing for the contacts it
    // does not handle. A sense of 1 means the new circle touches that circle
    // from outside, any other value from inside.
    // The circle touching three circles that touch each other pairwise
    // (Descartes): in their gap, around all three, or inside the one circle
    // touched from inside. The configuration code of the numeric
    // construction picks between two radii (1: the second) and reverses the
    // side (-1); current, the numeric centre, decides the side when the
    // centres are collinear.
    std::optional<SymCircle> CircleTouchingThreeCircles(const SymCircle& c1, int32_t s1, const SymCircle& c2,
                                                        int32_t s2, const SymCircle& c3, int32_t s3,
                                                        int32_t configuration, const s_vector& current,
                                                        int32_t& status) const;
    // The small circle in the gap of two circles touching each other from
    // outside and touching the line on the same side.
    std::optional<SymCircle> CircleTouchingTwoCirclesAndLine(const SymCircle& c1, int32_t s1,
                                                             const SymCircle& c2, int32_t s2,
                                                             const SymLine& line, int32_t& status) const;
    // The next circle of the chain inscribed between the two lines that the
    // circle touches, in the direction of the sense along the first line.
    SymCircle CircleTouchingCircleInAngle(const SymCircle& circle, const SymLine& first,
                                          const SymLine& second, int32_t sense) const;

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

    // Conics. A conic's coefficients c1 ... c6 describe
    // c1*x^2 + c2*y^2 + 2*c3*x*y + 2*c4*x + 2*c5*y + c6 = 0; the conics built
    // here carry this library as their context.
    // The central conic (type 0 ellipse, else hyperbola) with foci f1, f2 at
    // distance focal and semi-axis s along the focal axis: centre the
    // midpoint, axis point on f2's side, axis square s*s - (focal/2)^2 (b^2
    // of an ellipse, -b^2 of a hyperbola); s and the axis square are named.
    SymEllipse CentralConicFromFoci(const SymPoint& f1, const SymPoint& f2, const SymScalar& focal,
                                    const SymScalar& s, int32_t kind);
    // The same with the semi-axis from the distances d1, d2 of one of its
    // points from the foci: (d1 + d2)/2, or |d1 - d2|/2 for a non-zero
    // hyperbola flag, which is passed on as the type.
    SymEllipse CentralConicFromFocalDistances(const SymPoint& f1, const SymPoint& f2, const SymScalar& focal,
                                              const SymScalar& d1, const SymScalar& d2, int32_t hyperbola);
    // The parabola with focus a and vertex b.
    SymEllipse ParabolaFromPoints(const SymPoint& a, const SymPoint& b);
    // The coefficients of the line pair first * second = 0 (mixed and linear
    // terms halved). Names nothing.
    static void LinePairCoefficients(const SymLine& first, const SymLine& second, SymScalar& xx, SymScalar& yy,
                                     SymScalar& xy, SymScalar& x, SymScalar& y, SymScalar& constant);
    // The conic through the corners l1 l2, l2 l3, l3 l4, l4 l1 and through p:
    // the member t*(l1*l3) - o*(l2*l4) of the pencil with t = l2(p)*l4(p)
    // and o = l1(p)*l3(p). The line values at p, t, o and the six
    // coefficients are named.
    SymEllipse ConicThroughQuadrilateralAndPoint(const SymLine& l1, const SymLine& l2, const SymLine& l3,
                                                 const SymLine& l4, const SymPoint& p);
    // The quadrilateral p1 p2 p3 p4 and p5.
    SymEllipse ConicThroughFivePoints(const SymPoint& p1, const SymPoint& p2, const SymPoint& p3,
                                      const SymPoint& p4, const SymPoint& p5);
    // The member l1*l3 + t*(l2*l4) of the pencil whose numbers come nearest
    // the reference; t becomes a new parameter variable, as no exact
    // condition fixes it.
    SymEllipse ConicThroughQuadrilateralNearest(const SymLine& l1, const SymLine& l2, const SymLine& l3,
                                                const SymLine& l4, const quadratic_form& reference);
    SymEllipse ConicThroughFourPointsNearest(const SymPoint& p1, const SymPoint& p2, const SymPoint& p3,
                                             const SymPoint& p4, const quadratic_form& reference);
    // The conic with centre c through a, b, d and their mirror images in c.
    SymEllipse CentralConicThroughThreePoints(const SymPoint& c, const SymPoint& a, const SymPoint& b,
                                              const SymPoint& d);
    // The conic with centre c through a, b and their mirror images, nearest
    // the numeric conic.
    SymEllipse CentralConicThroughTwoPoints(const SymPoint& c, const SymPoint& a, const SymPoint& b,
                                            const s_ellipse& reference);
    // c1*q^2 + c2*p^2 - 2*p*q*c3 (the last term left out when c3 is exactly
    // 0): with (p, q) the normal of a line, the normal times the adjugate of
    // the conic's quadratic part times the normal.
    static SymScalar ConicDualQuadraticPart(const SymEllipse& conic, const SymScalar& p, const SymScalar& q);
    // The midpoint of the chord that the line cuts from the conic, s being
    // ConicDualQuadraticPart of the line's normal as the caller named it.
    SymPoint ConicChordMidpoint(const SymEllipse& conic, const SymLine& line, const SymScalar& s) const;
    // Half the chord's length over |n|: the meeting points are
    // midpoint +- t*perp(n). A line missing the conic (by the cached value)
    // sets the flag to 1 and answers 0.
    SymScalar ConicChordHalfWidth(const SymEllipse& conic, const SymLine& line, const SymScalar& s,
                                  int32_t& flag) const;
    // The two meeting points of the conic and the line; a line missing the
    // conic sets the flag to 1 and leaves the points alone.
    void IntersectConicWithLine(const SymEllipse& conic, const SymLine& line, SymPoint& p1, SymPoint& p2,
                                int32_t& flag) const;
    // The tangent a*x + b*y + c = 0 of the conic with the given normal; r is
    // ConicDualQuadraticPart of the normal (named) and s the conic's negated
    // determinant. A central conic has two, the branch (< 1 or not) picks
    // one; a tangent that does not exist sets the flag to 1 (the line is
    // still written). A parabola has at most one: none when the normal is
    // that of its axis direction or the conic is degenerate (flag 1, c = 0).
    SymLine TangentToConicWithNormal(const SymEllipse& conic, const SymScalar& a, const SymScalar& b,
                                     const SymScalar& r, const SymScalar& s, int32_t branch, int32_t& flag) const;

    // Lines from angle, direction and distance conditions. Where the
    // conditions leave the line a degree of freedom, the free quantity is a
    // new variable whose value keeps the line where it is drawn.
    // The line's normal turned by the angle; the constant a new d variable
    // holding c0 times the numeric length of the turned normal (c0 the
    // constant of the drawn line scaled to a unit normal).
    SymLine LineAtAngleWithFreeOffset(const SymLine& line, const SymScalar& angle, const ZRReal& c0) const;
    // The line's normal turned by the angle, at signed distance d from p.
    static SymLine LineAtAngleAndDistance(const SymLine& line, const SymScalar& angle, const SymPoint& p,
                                          const SymScalar& d);
    // The normal perp(v), not normalised; the constant a new d variable as
    // above.
    SymLine LineWithDirectionFreeOffset(const SymVector& v, const ZRReal& c0) const;
    // The unit normal of the direction, at signed distance d from p.
    static SymLine LineWithDirectionAndDistance(const SymVector& v, const SymPoint& p, const SymScalar& d);
    // The line through p whose normal is the unit polar vector at a new angle
    // variable holding the drawn line's normal angle in [0, 2*pi).
    SymLine LineThroughPointFreeDirection(const SymPoint& p, const s_line& drawn) const;
    // The same moved to signed distance d from p: a tangent of the circle
    // of radius d about p.
    SymLine LineAtDistanceFreeDirection(const SymPoint& p, const SymScalar& d, const s_line& drawn) const;
    // The line with signed distances d1 from p1 and d2 from p2, its normal
    // held as a unit vector: a common tangent of the circles about p1 and p2.
    // The order flag 1 gives one of the two mirror-image lines, any other
    // value the other. With d2 exactly 0 the line passes through p2 exactly.
    SymLine LineAtTwoDistances(const SymPoint& p1, const SymScalar& d1, const SymPoint& p2, const SymScalar& d2,
                               int32_t order) const;

private:
    // The candidate rule of the three-condition circles: one candidate
    // unless its radius is negative; of two with positive radii the first
    // when side * configuration >= 0; else the one with a positive radius.
    static std::optional<SymCircle> ChooseCandidate(int32_t count, const SymVector3D& first,
                                                    const SymVector3D& second, int32_t configuration,
                                                    const std::function<int32_t(const SymPoint&)>& side);
    // PointAtTwoDistances for distances that are the same expression.
    SymPoint PointAtEqualDistances(const SymPoint& p1, const SymPoint& p2, const SymScalar& d,
                                   const SymScalar& base, int32_t side, const SymVector& difference) const;
    // CircleTouchingThreeCircles with the enclosing circle first.
    std::optional<SymCircle> CircleInsideFirst(const SymCircle& c1, const SymCircle& c2, const SymCircle& c3,
                                               int32_t configuration, const s_vector& current,
                                               int32_t& status) const;
    // Cramer's rule with the given denominator, the cross product of the
    // normals.
    static SymPoint MeetingPoint(const SymLine& first, const SymLine& second, const SymScalar& denominator);

    // The tangent constant of a conic without a centre.
    SymScalar ParabolaTangentConstant(const SymEllipse& conic, const SymScalar& a, const SymScalar& b,
                                      int32_t& flag) const;

    ConstructionFormulas* formulas;
};

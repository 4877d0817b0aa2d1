#pragma once

#include "geometry/values/SymPoint.h"

#include <cstdint>

class ConstructionFormulas;
class SymLine;
class SymQuadraticForm;

// The exact formula library of one engine: the geometric formulas that the
// exact values and the constructions share. Its formulas name the values
// they reuse through the construction-formulas record.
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

private:
    // Cramer's rule with the given denominator, the cross product of the
    // normals.
    static SymPoint MeetingPoint(const SymLine& first, const SymLine& second, const SymScalar& denominator);

    ConstructionFormulas* formulas;
};

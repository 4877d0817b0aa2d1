// The three-condition circles of SymGeometryFormulas in which known lines
// take part: a line condition is a linear row in (x, y, r) of its own, so
// two centres and a line, or a centre and two lines, still give two rows
// and a quadric, and three lines a linear system.
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymMeasures.h"
#include "numeric/SymMatrix.h"

namespace
{
constexpr double ParallelTolerance = 1e-6;

// The line through p perpendicular to the line.
SymLine PerpendicularThrough(const SymLine& line, const SymPoint& p)
{
    return SymLine(line.CoefficientVector().Perpendicular(), p);
}

// The distance of the centre from the line, made nonnegative by its
// cached value.
SymScalar RadiusFromLine(const SymPoint& centre, const SymLine& line)
{
    const SymScalar distance = SignedDistance(centre, line);
    return distance.Value() < ZRReal(0) ? -distance : distance;
}
} // namespace

std::optional<SymCircle> SymGeometryFormulas::CircleFromTwoCentresAndLine(
    const SymPoint& p1, const SymScalar& d1, int32_t s1, const SymPoint& p2, const SymScalar& d2, int32_t s2,
    const LineCondition& third, int32_t configuration, bool tolerant) const
{
    // |C - Pi|^2 = (r + si*di)^2 for the two centres differ by a linear row.
    const SymScalar two(2);
    const SymScalar c1 =
        formulas->MakeIntermediate((d1 - d2) * (d1 + d2) + Dot(SymVector_Subtract(p2, p1), p2 + p1), 0);
    const SymVector3D a1(two * (p2.X() - p1.X()), two * (p2.Y() - p1.Y()),
                         two * (SymScalar(s2) * d2 - SymScalar(s1) * d1));
    SymVector3D a2(SymScalar(0), SymScalar(0), SymScalar(0));
    SymScalar c2;
    TangencyRowForLine(third.line, third.distance, third.radiusFree, third.side, a2, c2);
    SymVector3D first(SymScalar(0), SymScalar(0), SymScalar(0)), second = first;
    const int32_t count = SolveRowsAndQuadric(a1, c1, a2, c2, SymVector3D(p2.X(), p2.Y(), -d2), SymScalar(0),
                                              s2, first, second, tolerant);
    return ChooseCandidate(count, first, second, configuration,
                           [&](const SymPoint& centre) { return SideOfPoint(p1, p2, centre); });
}

std::optional<SymCircle> SymGeometryFormulas::CircleFromCentreAndTwoLines(
    const SymPoint& p1, const SymScalar& d1, int32_t s1, const LineCondition& second, bool onSecond,
    const LineCondition& third, bool onThird, int32_t configuration, bool tolerant) const
{
    const auto side = [&](const SymPoint& centre)
    { return SideAlongLines(p1, second.line, third.line, centre); };
    if (d1.IsZero() && second.distance.IsZero() && third.distance.IsZero() && (onSecond || onThird))
    {
        // The circle touches the line through p1 at p1.
        const LineCondition& touched = onSecond ? second : third;
        const LineCondition& other = onSecond ? third : second;
        SymCircle circle1(SymPoint(), SymScalar(0)), circle2 = circle1;
        if (!CircleTouchingLineAtPoint(p1, touched.line, touched.side, other.line, other.side,
                                       other.radiusFree != 0, circle1, circle2))
            return std::nullopt;
        return side(circle1.Center()) * configuration >= 0 ? circle1 : circle2;
    }
    SymVector3D a1(SymScalar(0), SymScalar(0), SymScalar(0)), a2 = a1;
    SymScalar c1, c2;
    TangencyRowForLine(second.line, second.distance, second.radiusFree, second.side, a1, c1);
    TangencyRowForLine(third.line, third.distance, third.radiusFree, third.side, a2, c2);
    SymVector3D first = a1, other = a1;
    const int32_t count = SolveRowsAndQuadric(a1, c1, a2, c2, SymVector3D(p1.X(), p1.Y(), -d1), SymScalar(0),
                                              s1, first, other, tolerant);
    return ChooseCandidate(count, first, other, configuration, side);
}

bool SymGeometryFormulas::CircleTouchingLineAtPoint(const SymPoint& p, const SymLine& first, int32_t s1,
                                                    const SymLine& second, int32_t s2, bool twoSolutions,
                                                    SymCircle& circle1, SymCircle& circle2) const
{
    const SymLine normal = PerpendicularThrough(first, p);
    const s_vector n1 = first.CoefficientVector().ToNumericVector();
    const s_vector n2 = second.CoefficientVector().ToNumericVector();
    if (fabs(s_vector_cross(n1, n2)) < ZRReal(ParallelTolerance))
        return false;
    if (!twoSolutions)
    {
        const SymPoint centre = IntersectLines(second, normal);
        circle1 = SymCircle(centre, RadiusFromLine(centre, first));
        circle2 = circle1;
        return true;
    }
    // The centres lie where the two bisectors of the lines meet the normal.
    const SymPoint centre1 = IntersectLines(BisectorOfLines(first, s1, second, s2, p, false), normal);
    circle1 = SymCircle(centre1, RadiusFromLine(centre1, first));
    const SymPoint centre2 = IntersectLines(BisectorOfLines(first, -s1, second, s2, p, false), normal);
    circle2 = SymCircle(centre2, RadiusFromLine(centre2, first));
    return true;
}

SymCircle SymGeometryFormulas::CircleFromThreeLines(const LineCondition& first, const LineCondition& second,
                                                    const LineCondition& third) const
{
    SymVector3D rows[3] = {SymVector3D(SymScalar(0), SymScalar(0), SymScalar(0)), rows[0], rows[0]};
    SymScalar constants[3];
    const LineCondition* conditions[3] = {&first, &second, &third};
    for (int i = 0; i < 3; ++i)
        TangencyRowForLine(conditions[i]->line, conditions[i]->distance, conditions[i]->radiusFree,
                           conditions[i]->side, rows[i], constants[i]);
    return SymCircle(SolveLinear3x3(rows[0], constants[0], rows[1], constants[1], rows[2], constants[2]));
}

SymVector3D SymGeometryFormulas::SolveLinear3x3(const SymVector3D& a1, const SymScalar& c1,
                                                const SymVector3D& a2, const SymScalar& c2,
                                                const SymVector3D& a3, const SymScalar& c3) const
{
    DenseMatrix matrix(3, 3);
    DenseMatrix constants(3, 1);
    const SymVector3D* rows[3] = {&a1, &a2, &a3};
    const SymScalar* rightSides[3] = {&c1, &c2, &c3};
    for (int32_t i = 0; i < 3; ++i)
    {
        for (int32_t j = 0; j < 3; ++j)
            matrix(i, j) = SymVector3D_Component(*rows[i], j);
        constants(i, 0) = *rightSides[i];
    }
    const SymScalar determinant = formulas->MakeIntermediate(matrix.Determinant(), 0);
    SymScalar solution[3];
    for (int32_t j = 0; j < 3; ++j)
        solution[j] =
            SymScalarDivide(ColumnReplacedMatrix(&matrix, j, &constants, 0).Determinant(), determinant);
    return SymVector3D(solution[0], solution[1], solution[2]);
}

SymCircle SymGeometryFormulas::CircleThroughTwoPointsTouchingLine(const SymPoint& p1, const SymPoint& p2,
                                                                  const SymLine& line) const
{
    const SymPoint centre = IntersectLines(PerpendicularBisector(p1, p2), PerpendicularThrough(line, p1));
    const SymScalar radius = formulas->MakeIntermediateAlt(SymVector_Subtract(p1, centre).Length(), 1);
    return SymCircle(centre, radius);
}

// The formulas of SymGeometryFormulas for circles in tangency chains: when
// the objects a new circle must touch already touch each other, its radius
// follows from a closed formula and its centre from the known centres, the
// side decided on the cached values.
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymLine.h"

namespace
{
constexpr double CollinearTolerance = 1e-8;

s_vector NumericDifference(const SymVector& to, const SymVector& from)
{
    s_vector difference = to.ToNumericVector();
    difference.subtract_in_place(from.ToNumericVector());
    return difference;
}

// +1 when the cross product is positive, else -1.
int32_t SideOfCross(const s_vector& a, const s_vector& b)
{
    return s_vector_cross(a, b) > ZRReal(0) ? 1 : -1;
}

// a * x + b * y + c of the line at the point, on the cached values.
ZRReal LineValueAt(const SymLine& line, const SymVector& p)
{
    return line.CoefficientX().Value() * p.X().Value() + line.CoefficientY().Value() * p.Y().Value() +
           line.Constant().Value();
}
} // namespace

std::optional<SymCircle> SymGeometryFormulas::CircleTouchingThreeCircles(
    const SymCircle& c1, int32_t s1, const SymCircle& c2, int32_t s2, const SymCircle& c3, int32_t s3,
    int32_t configuration, const s_vector& current, int32_t& status) const
{
    const int32_t outside = (s1 == 1 ? 1 : 0) + (s2 == 1 ? 2 : 0) + (s3 == 1 ? 4 : 0);
    const SymPoint p1 = c1.Center(), p2 = c2.Center();
    const SymScalar r1 = c1.Radius(), r2 = c2.Radius();
    const int32_t side = SideOfCross(NumericDifference(p2, p1), NumericDifference(c3.Center(), p1));
    SymScalar r;
    switch (outside)
    {
    case 7:
        DescartesInnerRadius(r1, r2, c3.Radius(), r);
        return SymCircle(PointAtTwoDistances(p1, r + r1, p2, r + r2, r1 + r2, side, status, current), r);
    case 0:
        DescartesEnclosingRadius(r1, r2, c3.Radius(), r);
        return SymCircle(PointAtTwoDistances(p1, r - r1, p2, r - r2, r1 + r2, side, status, current), r);
    case 6:
        return CircleInsideFirst(c1, c2, c3, configuration, current, status);
    case 3:
        return CircleInsideFirst(c3, c1, c2, configuration, current, status);
    case 5:
        return CircleInsideFirst(c2, c1, c3, configuration, current, status);
    default:
        // One circle touched from outside and two from inside: no circle of
        // the chain.
        return std::nullopt;
    }
}

std::optional<SymCircle> SymGeometryFormulas::CircleInsideFirst(const SymCircle& c1, const SymCircle& c2,
                                                                const SymCircle& c3, int32_t configuration,
                                                                const s_vector& current,
                                                                int32_t& status) const
{
    const SymScalar r2 = c2.Radius(), r3 = c3.Radius();
    SymScalar first, second;
    const int32_t count = DescartesRadiiInsideFirst(c1.Radius(), r2, r3, first, second);
    const SymScalar r = count == 2 && configuration == 1 ? second : first;

    const SymPoint p2 = c2.Center(), p3 = c3.Center();
    const s_vector along = NumericDifference(p3, p2);
    const s_vector towardsFirst = NumericDifference(c1.Center(), p2);
    int32_t side;
    if (fabs(s_vector_cross(along, towardsFirst)) < ZRReal(CollinearTolerance))
    {
        // Collinear centres give no preferred side: keep the drawn one.
        s_vector towardsCurrent = current;
        towardsCurrent.subtract_in_place(p2.ToNumericVector());
        side = SideOfCross(along, towardsCurrent);
    }
    else
    {
        side = SideOfCross(along, towardsFirst);
        if (configuration == -1)
            side = -side;
    }
    return SymCircle(PointAtTwoDistances(p2, r + r2, p3, r + r3, r2 + r3, side, status, current), r);
}

std::optional<SymCircle> SymGeometryFormulas::CircleTouchingTwoCirclesAndLine(const SymCircle& c1, int32_t s1,
                                                                              const SymCircle& c2, int32_t s2,
                                                                              const SymLine& line,
                                                                              int32_t& status) const
{
    const SymPoint p1 = c1.Center(), p2 = c2.Center();
    const ZRReal at1 = LineValueAt(line, p1);
    if (s1 != 1 || s2 != 1 || !(at1 * LineValueAt(line, p2) > ZRReal(0)))
        return std::nullopt;
    const int32_t sense = at1 < ZRReal(0) ? -1 : 1;
    const SymScalar r1 = c1.Radius(), r2 = c2.Radius();
    const SymScalar one(1);
    const SymScalar curvatures =
        (SymScalarDivide(one, r1) + SymScalarDivide(one, r2)) + SymScalarDivide(SymScalar(2), sqrt(r1 * r2));
    const SymScalar r = formulas->MakeIntermediateAlt(SymScalarDivide(one, curvatures), 1);
    const s_vector normal = line.CoefficientVector().ToNumericVector();
    const int32_t side = -SideOfCross(NumericDifference(p2, p1), normal);
    const SymScalar signedSense(sense);
    const SymPoint centre =
        PointAtDistancesFromPointAndLine(p1, r + r1, line, signedSense * r, signedSense * r1, side, status);
    if (status != 0)
        return std::nullopt;
    return SymCircle(centre, r);
}

SymCircle SymGeometryFormulas::CircleTouchingCircleInAngle(const SymCircle& circle, const SymLine& first,
                                                           const SymLine& second, int32_t sense) const
{
    const SymPoint centre = circle.Center();
    const SymScalar r = circle.Radius();
    const SymVector normal = first.CoefficientVector();
    SymVector direction = normal.Perpendicular();
    direction.Representation().Normalize();
    if (fabs(s_vector_cross(normal.ToNumericVector(), second.CoefficientVector().ToNumericVector())) <
        ZRReal(CollinearTolerance))
    {
        // Between parallel lines the chain steps by a diameter.
        const SymScalar step = SymScalar(2 * sense) * r;
        return SymCircle(centre + SymVector_Scale(step, direction), r);
    }
    const SymPoint apex = IntersectLines(first, second);
    const SymScalar d = formulas->MakeIntermediateAlt(SymVector_Subtract(centre, apex).Length(), 1);
    const s_vector towardsApex = NumericDifference(apex, centre);
    const s_vector unit = direction.ToNumericVector().unit();
    const ZRReal along = (towardsApex.x * unit.x + towardsApex.y * unit.y) * ZRReal(sense);
    // The dilation about the apex carries the circle to its neighbour.
    const SymScalar ratio = along > ZRReal(0) ? SymScalarDivide(d - r, d + r) : SymScalarDivide(d + r, d - r);
    const SymVector offset = SymVector_Scale(ratio, SymVector_Subtract(centre, apex));
    return SymCircle(apex + offset, ratio * r);
}

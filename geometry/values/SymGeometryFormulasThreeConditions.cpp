// The three-condition circle solver of SymGeometryFormulas: a circle (x, y)
// with radius r fixed by three distance-type conditions. Two conditions
// subtract to a linear row in (x, y, r), so the circle lies on the line
// common to two rows and on one quadric; the quadratic along that line is
// solved exactly, and the cached values choose between the candidates.
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "numeric/circles_from_three.h"

namespace
{
s_vector3D NumericCircle(const SymPoint& centre, const SymScalar& radius)
{
    return s_vector3D(centre.X().Value(), centre.Y().Value(), radius.Value());
}

SymPoint CentreOf(const SymVector3D& circle)
{
    return SymPoint(circle.X(), circle.Y());
}
} // namespace

void SymGeometryFormulas::SolveLinearPair(const SymVector3D& a1, const SymScalar& c1, const SymVector3D& a2,
                                          const SymScalar& c2, SymVector3D& base,
                                          SymVector3D& direction) const
{
    direction = Cross(a1, a2);
    direction = SymVector3D(formulas->MakeIntermediate(direction.X(), 0),
                            formulas->MakeIntermediate(direction.Y(), 0),
                            formulas->MakeIntermediate(direction.Z(), 0));
    const SymScalar g11 = formulas->MakeIntermediate(Dot(a1, a1), 0);
    const SymScalar g22 = formulas->MakeIntermediate(Dot(a2, a2), 0);
    const SymScalar g12 = formulas->MakeIntermediate(Dot(a1, a2), 0);
    const SymScalar determinant = formulas->MakeIntermediate(g11 * g22 - pow(g12, SymScalar(2)), 0);
    const SymScalar alpha = formulas->MakeIntermediate(SymScalarDivide(g22 * c1 - g12 * c2, determinant), 0);
    const SymScalar beta = formulas->MakeIntermediate(SymScalarDivide(g11 * c2 - g12 * c1, determinant), 0);
    base = alpha * a1 + beta * a2;
    base = SymVector3D(formulas->MakeIntermediate(base.X(), 0), formulas->MakeIntermediate(base.Y(), 0),
                       formulas->MakeIntermediate(base.Z(), 0));
}

int32_t SymGeometryFormulas::PointsAlongLine(const SymScalar& qa, const SymScalar& qb, const SymScalar& qc,
                                             const SymVector3D& base, const SymVector3D& direction,
                                             SymVector3D& first, SymVector3D& second, bool tolerant) const
{
    SymScalar t1, t2;
    const int32_t count = SolveQuadratic(qa, qb, qc, t1, t2, tolerant);
    t1 = formulas->MakeIntermediate(t1, 0);
    t2 = formulas->MakeIntermediate(t2, 0);
    first = base + t1 * direction;
    second = base + t2 * direction;
    return count;
}

int32_t SymGeometryFormulas::SolveOnDistanceCone(const SymVector3D& a1, const SymScalar& c1,
                                                 const SymVector3D& a2, const SymScalar& c2,
                                                 const SymVector3D& apex, const SymScalar& q,
                                                 SymVector3D& first, SymVector3D& second, bool tolerant) const
{
    SymVector3D base(SymScalar(0), SymScalar(0), SymScalar(0)), direction = base;
    SolveLinearPair(a1, c1, a2, c2, base, direction);
    const SymScalar dx = formulas->MakeIntermediate(base.X() - apex.X(), 0);
    const SymScalar dy = formulas->MakeIntermediate(base.Y() - apex.Y(), 0);
    const SymScalar dz = formulas->MakeIntermediate(base.Z() - apex.Z(), 0);
    const SymScalar ux = direction.X(), uy = direction.Y(), uz = direction.Z();
    const SymScalar qa = formulas->MakeIntermediate((ux * ux + uy * uy) - uz * uz, 0);
    const SymScalar qb =
        formulas->MakeIntermediate((dx * ux + dy * uy) * SymScalar(2) - (uz * dz) * SymScalar(2), 0);
    const SymScalar qc = formulas->MakeIntermediate(((dx * dx + dy * dy) - dz * dz) - q * q, 0);
    return PointsAlongLine(qa, qb, qc, base, direction, first, second, tolerant);
}

int32_t SymGeometryFormulas::SolveOnCentreCircle(const SymVector3D& a1, const SymScalar& c1,
                                                 const SymVector3D& a2, const SymScalar& c2,
                                                 const SymVector& centre, const SymScalar& rho,
                                                 SymVector3D& first, SymVector3D& second, bool tolerant) const
{
    SymVector3D base(SymScalar(0), SymScalar(0), SymScalar(0)), direction = base;
    SolveLinearPair(a1, c1, a2, c2, base, direction);
    const SymScalar dx = base.X() - centre.X();
    const SymScalar dy = base.Y() - centre.Y();
    const SymScalar ux = direction.X(), uy = direction.Y();
    const SymScalar qa = formulas->MakeIntermediate(ux * ux + uy * uy, 0);
    const SymScalar qb = formulas->MakeIntermediate((dx * ux + dy * uy) * SymScalar(2), 0);
    const SymScalar qc = formulas->MakeIntermediate((dx * dx + dy * dy) - rho * rho, 0);
    return PointsAlongLine(qa, qb, qc, base, direction, first, second, tolerant);
}

int32_t SymGeometryFormulas::SolveRowsAndQuadric(const SymVector3D& a1, const SymScalar& c1,
                                                 const SymVector3D& a2, const SymScalar& c2,
                                                 const SymVector3D& quadric, const SymScalar& q,
                                                 int32_t sense, SymVector3D& first, SymVector3D& second,
                                                 bool tolerant) const
{
    if (sense != 0)
    {
        const SymVector3D apex(quadric.X(), quadric.Y(), SymScalar(sense) * quadric.Z());
        return SolveOnDistanceCone(a1, c1, a2, c2, apex, SymScalar(0), first, second, tolerant);
    }
    const SymScalar rho = sqrt(formulas->MakeIntermediate(quadric.Z() * quadric.Z() + q * q, 0));
    return SolveOnCentreCircle(a1, c1, a2, c2, SymVector(quadric.X(), quadric.Y()), rho, first, second,
                               tolerant);
}

std::optional<SymCircle> SymGeometryFormulas::CircleFromThreeCentres(
    const SymPoint& p1, const SymScalar& d1, int32_t s1, const SymPoint& p2, const SymScalar& d2, int32_t s2,
    const SymPoint& p3, const SymScalar& d3, int32_t s3, int32_t configuration, bool tolerant) const
{
    // |C - Pi|^2 = (r - si*di)^2 for two centres differ by a linear row.
    const auto row = [this](const SymPoint& a, const SymScalar& da, int32_t sa, const SymPoint& b,
                            const SymScalar& db, int32_t sb, SymScalar& constant)
    {
        const SymScalar two(2);
        constant =
            formulas->MakeIntermediate((da - db) * (da + db) + Dot(SymVector_Subtract(b, a), b + a), 0);
        return SymVector3D(two * (b.X() - a.X()), two * (b.Y() - a.Y()),
                           two * (SymScalar(sa) * da - SymScalar(sb) * db));
    };
    SymScalar c1, c2;
    const SymVector3D a1 = row(p1, d1, s1, p2, d2, s2, c1);
    const SymVector3D a2 = row(p2, d2, s2, p3, d3, s3, c2);
    SymVector3D first(SymScalar(0), SymScalar(0), SymScalar(0)), second = first;
    const SymVector3D quadric(p2.X(), p2.Y(), -d2);
    const int32_t count =
        SolveRowsAndQuadric(a1, c1, a2, c2, quadric, SymScalar(0), -s2, first, second, tolerant);
    const auto side = [&](const SymPoint& centre)
    {
        return s_circle_side_of_orthogonal_circle(NumericCircle(p1, d1), NumericCircle(p2, d2),
                                                  NumericCircle(p3, d3), centre.ToNumericPoint());
    };
    return ChooseCandidate(count, first, second, configuration, side);
}

std::optional<SymCircle>
SymGeometryFormulas::ChooseCandidate(int32_t count, const SymVector3D& first, const SymVector3D& second,
                                     int32_t configuration,
                                     const std::function<int32_t(const SymPoint&)>& side)
{
    if (count == 1)
    {
        // A radius of exactly 0 is the point that three distances fix.
        if (first.Z().Value() < ZRReal(0))
            return std::nullopt;
        return SymCircle(first);
    }
    const bool firstValid = first.Z().Value().Value() > 0;
    const bool secondValid = second.Z().Value().Value() > 0;
    if (firstValid && secondValid)
        return side(CentreOf(first)) * configuration >= 0 ? SymCircle(first) : SymCircle(second);
    if (firstValid)
        return SymCircle(first);
    if (secondValid)
        return SymCircle(second);
    return std::nullopt;
}

SymCircle SymGeometryFormulas::CircleThroughThreePoints(const SymPoint& p1, const SymPoint& p2,
                                                        const SymPoint& p3) const
{
    const SymPoint centre = IntersectLines(PerpendicularBisector(p1, p3), PerpendicularBisector(p2, p3));
    const SymScalar twiceArea = formulas->MakeIntermediate(TwiceTriangleArea(p1, p2, p3) * SymScalar(2), 0);
    const SymScalar product =
        (SymPoint_Distance(p1, p2) * SymPoint_Distance(p2, p3)) * SymPoint_Distance(p1, p3);
    return SymCircle(centre, SymScalarDivide(product, twiceArea));
}

// The formulas of SymGeometryFormulas that give points, radii and sides.
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymCircle.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymLine.h"

#include <utility>

namespace
{
int32_t SignOf(const SymScalar& value)
{
    return value.Value() < ZRReal(0) ? -1 : 1;
}

SymScalar Curvature(const SymScalar& radius)
{
    return SymScalarDivide(SymScalar(1), radius);
}

// sqrt(k1*k2 + k1*k3 + k2*k3), the root shared by the Descartes formulas.
SymScalar DescartesRoot(const SymScalar& k1, const SymScalar& k2, const SymScalar& k3)
{
    return sqrt((k1 * k2 + k1 * k3) + k2 * k3);
}
}

SymPoint SymGeometryFormulas::FootOfPerpendicular(const SymPoint& p, const SymLine& line)
{
    return FootOfPerpendicularOver(p, line, line.CoefficientVector().Representation().LengthSquared());
}

SymPoint SymGeometryFormulas::FootOfPerpendicularOver(const SymPoint& p, const SymLine& line, const SymScalar& q)
{
    const SymScalar a = line.CoefficientX();
    const SymScalar b = line.CoefficientY();
    const SymScalar c = line.Constant();
    const SymScalar x = ((b * b) * p.X() - (a * b) * p.Y()) - a * c;
    const SymScalar y = ((a * a) * p.Y() - (a * b) * p.X()) - b * c;
    return SymPoint(SymScalarDivide(x, q), SymScalarDivide(y, q));
}

SymPoint SymGeometryFormulas::IntersectLines(const SymLine& first, const SymLine& second) const
{
    const SymScalar cross = Cross(first.CoefficientVector(), second.CoefficientVector());
    return MeetingPoint(first, second, formulas->MakeIntermediate(cross, 0));
}

SymPoint SymGeometryFormulas::IntersectLinesUnnamed(const SymLine& first, const SymLine& second)
{
    return MeetingPoint(first, second, Cross(first.CoefficientVector(), second.CoefficientVector()));
}

SymPoint SymGeometryFormulas::MeetingPoint(const SymLine& first, const SymLine& second,
                                           const SymScalar& denominator)
{
    const SymScalar c1 = first.Constant();
    const SymScalar c2 = second.Constant();
    const SymScalar x = (-second.CoefficientY()) * c1 + first.CoefficientY() * c2;
    const SymScalar y = second.CoefficientX() * c1 - first.CoefficientX() * c2;
    return SymPoint(SymScalarDivide(x, denominator), SymScalarDivide(y, denominator));
}

SymPoint SymGeometryFormulas::OffsetAlongNormal(const SymPoint& p, const SymLine& line, const SymScalar& k) const
{
    const SymVector n = line.CoefficientVector();
    const SymScalar t = SymScalarDivide(k, n.Length());
    return SymPoint(SymVector_Subtract(p, SymVector_Scale(t, n)));
}

SymPoint SymGeometryFormulas::TouchPointOfCircles(const SymCircle& first, const SymCircle& second) const
{
    const SymCircle* larger = &first;
    const SymCircle* smaller = &second;
    if (first.Radius().Value() < second.Radius().Value())
        std::swap(larger, smaller);
    const SymPoint centre = larger->Center();
    SymVector towards = SymVector_Subtract(smaller->Center(), centre);
    towards.Representation().Normalize();
    return SymPoint(centre + SymVector_Scale(larger->Radius(), towards));
}

SymPoint SymGeometryFormulas::IntersectCircleWithLine(const SymPoint& centre, const SymScalar& radius,
                                                      const SymLine& line, const SymScalar& h, int32_t side,
                                                      int32_t& flag) const
{
    // A line farther from the centre than the radius misses the circle;
    // rounding may leave a touching line a little beyond it.
    const ZRReal square = radius.Value() * radius.Value();
    const ZRReal excess = h.Value() * h.Value() - square;
    flag = excess > ZRReal(1e-8) * (square > ZRReal(1) ? square : ZRReal(1)) ? 1 : 0;
    const SymVector n = line.CoefficientVector();
    SymPoint foot = centre;
    SymScalar t;
    if (h.IsZero())
        t = SymScalarDivide(radius, n.Length());
    else
    {
        foot = OffsetAlongNormal(centre, line, h);
        t = formulas->MakeIntermediateAlt(SymScalarDivide(sqrt(radius * radius - h * h), n.Length()), 0);
    }
    if (side < 0)
        t = -t;
    return SymPoint(foot + SymVector_Scale(t, n.Perpendicular()));
}

SymPoint SymGeometryFormulas::PointAtDistancesFromLines(const SymLine& first, const SymScalar& d1,
                                                        const SymLine& second, const SymScalar& d2) const
{
    return IntersectLines(ParallelAtDistance(first, d1), ParallelAtDistance(second, d2));
}

SymPoint SymGeometryFormulas::PointAtDistancesFromPointAndLine(const SymPoint& p, const SymScalar& r,
                                                               const SymLine& line, const SymScalar& d,
                                                               const SymScalar& e, int32_t side,
                                                               int32_t& flag) const
{
    return IntersectCircleWithLine(p, r, ParallelAtDistance(line, d), e - d, side, flag);
}

int32_t SymGeometryFormulas::DescartesInnerRadius(const SymScalar& r1, const SymScalar& r2, const SymScalar& r3,
                                                  SymScalar& radius) const
{
    const SymScalar k1 = Curvature(r1), k2 = Curvature(r2), k3 = Curvature(r3);
    const SymScalar root = formulas->MakeIntermediate(DescartesRoot(k1, k2, k3), 0);
    const SymScalar sum = ((k1 + k2) + k3) + SymScalar(2) * root;
    radius = formulas->MakeIntermediate(SymScalarDivide(SymScalar(1), sum), 0);
    return 1;
}

int32_t SymGeometryFormulas::DescartesRadiiInsideFirst(const SymScalar& r1, const SymScalar& r2,
                                                       const SymScalar& r3, SymScalar& radius1,
                                                       SymScalar& radius2) const
{
    // The enclosing circle's curvature enters with the opposite sign.
    const SymScalar k1 = Curvature(r1), k2 = Curvature(r2), k3 = Curvature(r3);
    const SymScalar root = formulas->MakeIntermediate(sqrt(((-k1) * k2 - k1 * k3) + k2 * k3), 0);
    const SymScalar base = (-k1 + k2) + k3;
    const SymScalar twiceRoot = SymScalar(2) * root;
    radius1 = formulas->MakeIntermediate(SymScalarDivide(SymScalar(1), base + twiceRoot), 0);
    radius2 = formulas->MakeIntermediate(SymScalarDivide(SymScalar(1), base - twiceRoot), 0);
    return radius2.Value() < ZRReal(0) ? 1 : 2;
}

int32_t SymGeometryFormulas::DescartesEnclosingRadius(const SymScalar& r1, const SymScalar& r2,
                                                      const SymScalar& r3, SymScalar& radius) const
{
    const SymScalar k1 = Curvature(r1), k2 = Curvature(r2), k3 = Curvature(r3);
    const SymScalar root = formulas->MakeIntermediate(DescartesRoot(k1, k2, k3), 0);
    const SymScalar sum = ((-k1 - k2) - k3) + SymScalar(2) * root;
    radius = formulas->MakeIntermediate(SymScalarDivide(SymScalar(1), sum), 0);
    return 1;
}

int32_t SymGeometryFormulas::SideOfPoint(const SymPoint& a, const SymPoint& b, const SymPoint& c) const
{
    const SymLine line = LineThroughPoints(a, b);
    return SignOf(Dot(line.CoefficientVector(), SymVector_Subtract(c, a)));
}

int32_t SymGeometryFormulas::SideAlongLines(const SymPoint& p, const SymLine& first, const SymLine& second,
                                            const SymPoint& q) const
{
    const SymPoint meeting = IntersectLines(first, second);
    return SignOf(Dot(SymVector_Subtract(meeting, p), SymVector_Subtract(q, p)));
}

SymScalar SymGeometryFormulas::TwiceTriangleArea(const SymPoint& a, const SymPoint& b, const SymPoint& c)
{
    const SymScalar x1 = a.X(), y1 = a.Y();
    const SymScalar x2 = b.X(), y2 = b.Y();
    const SymScalar x3 = c.X(), y3 = c.Y();
    const SymScalar area = ((((y1 * x2 - y1 * x3) - y2 * x1) + y2 * x3) + y3 * x1) - y3 * x2;
    return area.Value() < ZRReal(0) ? -area : area;
}

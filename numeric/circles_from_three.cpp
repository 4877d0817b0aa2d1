#include "numeric/circles_from_three.h"

#include "numeric/LinearSolve.h"
#include "numeric/intersections.h"
#include "numeric/linear_quadratic.h"

namespace
{
const ZRReal tolerance = 1e-12;

// A plane V . X = b of the space of centres and radii.
struct Plane
{
    s_vector3D V;
    ZRReal b;
};

// A circle as the three-vector (centre x, centre y, radius).
s_vector3D CircleVector(const s_point& centre, ZRReal radius)
{
    return s_vector3D(centre.x, centre.y, radius);
}

s_point Centre(const s_vector3D& X)
{
    return s_point(X.x, X.y);
}

// The line of two planes, X0 + t*D, seen from the vertical axis through a point C: across is the part
// of D in the plane of x and y, offset the part of X0 - C.
struct LineAboutAxis
{
    s_vector3D X0;
    s_vector3D D;
    s_vector across;
    s_vector offset;
};

LineAboutAxis LineOfPlanesAbout(const s_vector3D& U, ZRReal bu, const s_vector3D& W, ZRReal bw,
                                const s_point& C, int& flag)
{
    s_vector3D X0(0.0, 0.0, 0.0);
    s_vector3D D(0.0, 0.0, 0.0);
    s_vector3D_plane_intersection(U, bu, W, bw, X0, D, flag);
    return {X0, D, s_vector(D.x, D.y), s_vector_sub(Centre(X0), C)};
}

// The points X0 + t*D of a line for the roots t of a*t^2 + b*t + c = 0, and their number.
int PointsAtRoots(const s_vector3D& X0, const s_vector3D& D, ZRReal a, ZRReal b, ZRReal c, s_vector3D& X1,
                  s_vector3D& X2)
{
    ZRReal t1 = 0.0;
    ZRReal t2 = 0.0;
    const int count = quadratic_roots(a, b, c, t1, t2);
    X1 = s_vector3D_add(X0, s_vector3D_scale_left(t1, D));
    X2 = s_vector3D_add(X0, s_vector3D_scale_left(t2, D));
    return count;
}

// The difference of the condition surfaces |X - Pi|^2 = (z + fi)^2 + ri^2 - fi^2 of two circle conditions,
// with fi = ei * ri.
Plane PlaneOfCirclePair(const s_point& P1, ZRReal r1, ZRReal f1, const s_point& P2, ZRReal r2, ZRReal f2)
{
    const s_vector delta = s_vector_sub(P2, P1);
    return {s_vector3D(delta.x * 2, delta.y * 2, (f2 - f1) * 2),
            (r1 - r2) * (r1 + r2) + s_vector_dot(delta, s_vector_add(P2, P1))};
}

// a*x + b*y - k*z = k*d - c, or a*x + b*y = k*d - c when s is 0.
Plane PlaneOfLineCondition(const s_line& L, ZRReal d, int s, int k)
{
    const ZRReal zCoefficient = s != 0 ? ZRReal(-k) : ZRReal(0.0);
    return {s_vector3D(L.normal.x, L.normal.y, zCoefficient), ZRReal(k) * d - L.constant};
}

// The admissible one of count candidates, or null: a single one needs a radius that is not negative, two
// need radii above the threshold (value-only). When both pass, sideOfFirst() is the side test of the first
// centre and the second candidate is taken when that side disagrees with choice.
template <class SideTest>
const s_vector3D* AdmissibleCandidate(int count, const s_vector3D& X1, const s_vector3D& X2, ZRReal threshold,
                                      int choice, SideTest sideOfFirst)
{
    if (count == 1)
        return X1.z < 0.0 ? nullptr : &X1;
    if (count < 2)
        return nullptr;
    const bool firstPositive = X1.z > threshold;
    const bool secondPositive = X2.z > threshold;
    if (firstPositive && secondPositive)
        return sideOfFirst() * choice < 0 ? &X2 : &X1;
    if (firstPositive)
        return &X1;
    return secondPositive ? &X2 : nullptr;
}

// The circle on the line of two planes that meets the circle condition (P, r, e) and is admissible; the
// unit circle and result 1 when there is none. sideOf(centre) is the side test that choice refers to.
template <class SideTest>
s_circle CircleOnPlanesAndCircleCondition(const Plane& first, const Plane& second, const s_point& P, ZRReal r,
                                          int e, ZRReal threshold, int choice, SideTest sideOf, int& result)
{
    s_vector3D X1(0.0, 0.0, 0.0);
    s_vector3D X2(0.0, 0.0, 0.0);
    const int count = s_vector3D_line_meets_circle_condition(first.V, first.b, second.V, second.b, P,
                                                             r.Negated(), 0.0, e, X1, X2, result);
    const s_vector3D* chosen =
        AdmissibleCandidate(count, X1, X2, threshold, choice, [&] { return sideOf(Centre(X1)); });
    if (chosen == nullptr)
    {
        result = 1;
        return s_circle();
    }
    return s_circle(Centre(*chosen), chosen->z);
}
} // namespace

s_vector3D s_vector3D_solve3(s_vector3D V1, ZRReal b1, s_vector3D V2, ZRReal b2, s_vector3D V3, ZRReal b3,
                             int& flag)
{
    ZRReal matrix[9] = {V1.x, V1.y, V1.z, V2.x, V2.y, V2.z, V3.x, V3.y, V3.z};
    ZRReal rightSide[3] = {b1, b2, b3};
    ZRReal solution[3];
    SolveLinearSystem(3, matrix, rightSide, solution, flag, 3);
    return s_vector3D(solution[0], solution[1], solution[2]);
}

void s_vector3D_plane_intersection(s_vector3D U, ZRReal bu, s_vector3D W, ZRReal bw, s_vector3D& point,
                                   s_vector3D& direction, int& flag)
{
    direction = s_vector3D_cross(U, W);
    // The plane through the origin perpendicular to the line picks the line's point nearest the origin.
    point = s_vector3D_solve3(U, bu, W, bw, direction, 0.0, flag);
}

int s_vector3D_line_meets_cylinder(s_vector3D U, ZRReal bu, s_vector3D W, ZRReal bw, s_point C, ZRReal r,
                                   s_vector3D& X1, s_vector3D& X2, int& flag)
{
    const LineAboutAxis line = LineOfPlanesAbout(U, bu, W, bw, C, flag);
    if (flag != 0)
        return 0;
    const ZRReal a = s_vector_dot(line.across, line.across);
    const ZRReal b = s_vector_dot(line.offset, line.across) * 2;
    const ZRReal c = s_vector_dot(line.offset, line.offset) - r * r;
    return PointsAtRoots(line.X0, line.D, a, b, c, X1, X2);
}

int s_vector3D_line_meets_cone(s_vector3D U, ZRReal bu, s_vector3D W, ZRReal bw, s_point C, ZRReal z0,
                               ZRReal r, s_vector3D& X1, s_vector3D& X2, int& flag)
{
    const LineAboutAxis line = LineOfPlanesAbout(U, bu, W, bw, C, flag);
    if (flag != 0)
        return 0;
    const ZRReal w = line.X0.z - z0;
    const ZRReal a = s_vector_dot(line.across, line.across) - line.D.z * line.D.z;
    const ZRReal b = s_vector_dot(line.offset, line.across) * 2 - (line.D.z * w) * 2;
    const ZRReal c = (s_vector_dot(line.offset, line.offset) - w * w) - r * r;
    return PointsAtRoots(line.X0, line.D, a, b, c, X1, X2);
}

int s_vector3D_line_meets_circle_condition(s_vector3D U, ZRReal bu, s_vector3D W, ZRReal bw, s_point C,
                                           ZRReal rho, ZRReal delta, int k, s_vector3D& X1, s_vector3D& X2,
                                           int& flag)
{
    if (k != 0)
        return s_vector3D_line_meets_cone(U, bu, W, bw, C, ZRReal(k) * rho, 0.0, X1, X2, flag);
    const ZRReal q = rho * rho + delta * delta;
    const ZRReal radius = q > tolerance ? sqrt(q) : q;
    return s_vector3D_line_meets_cylinder(U, bu, W, bw, C, radius, X1, X2, flag);
}

int s_circle_side_of_orthogonal_circle(s_vector3D A, s_vector3D B, s_vector3D C, s_point q)
{
    const s_point a = Centre(A);
    const s_vector ab = s_vector_sub(Centre(B), a);
    const s_vector ac = s_vector_sub(Centre(C), a);
    const s_vector aq = s_vector_sub(q, a);
    if (fabs(s_vector_cross(ab, ac)) < 1e-6)
    {
        const s_vector& alongCentres = fabs(ab.max_abs()) < tolerance ? ac : ab;
        return s_vector_cross(alongCentres, aq) > 0.0 ? 1 : -1;
    }
    // The orthogonal circle about (x0, y0) with radius rho satisfies 2*Ai . (x0, y0) - w = |Ai|^2 - ri^2
    // for each circle, where w = x0^2 + y0^2 - rho^2.
    const auto row = [](const s_vector3D& circle) { return s_vector3D(circle.x * 2, circle.y * 2, -1); };
    const auto power = [](const s_vector3D& circle)
    { return circle.x * circle.x + circle.y * circle.y - circle.z * circle.z; };
    int singular = 0;
    const s_vector3D X = s_vector3D_solve3(row(A), power(A), row(B), power(B), row(C), power(C), singular);
    if (singular != 0)
        return 1;
    const ZRReal radiusSquared = X.x * X.x + X.y * X.y - X.z;
    const s_vector fromCentre = s_vector_sub(q, Centre(X));
    return s_vector_dot(fromCentre, fromCentre) > fabs(radiusSquared) ? 1 : -1;
}

int s_point_side_of_line_pair(s_point p, s_line line1, s_line line2, s_point q)
{
    int parallel = 0;
    const s_point X = s_line_intersect(line1, line2, parallel, s_point(0.0, 0.0));
    const s_vector pq = s_vector_sub(q, p);
    if (parallel != 0)
        return s_vector_cross(line1.normal, pq) < 0.0 ? -1 : 1;
    return s_vector_dot(s_vector_sub(X, p), pq) < 0.0 ? -1 : 1;
}

s_circle s_circle_from_three_circle_conditions(s_point P1, ZRReal r1, int s1, s_point P2, ZRReal r2, int s2,
                                               s_point P3, ZRReal r3, int s3, int choice, int& result)
{
    const int e1 = -s1;
    const int e2 = -s2;
    const int e3 = -s3;
    const ZRReal f1 = ZRReal(e1) * r1;
    const ZRReal f2 = ZRReal(e2) * r2;
    const ZRReal f3 = ZRReal(e3) * r3;
    const Plane first = PlaneOfCirclePair(P1, r1, f1, P2, r2, f2);
    const Plane second = PlaneOfCirclePair(P2, r2, f2, P3, r3, f3);
    const auto side = [&](const s_point& centre)
    {
        return s_circle_side_of_orthogonal_circle(CircleVector(P1, r1), CircleVector(P2, r2),
                                                  CircleVector(P3, r3), centre);
    };
    return CircleOnPlanesAndCircleCondition(first, second, P2, r2, e2, 0.0, choice, side, result);
}

s_circle s_circle_from_two_circle_and_line_conditions(s_point P1, ZRReal r1, int s1, s_point P2, ZRReal r2,
                                                      int s2, s_line L, ZRReal d, int sL, int kL, int choice,
                                                      int& result)
{
    const Plane first = PlaneOfCirclePair(P1, r1, ZRReal(s1) * r1, P2, r2, ZRReal(s2) * r2);
    const Plane second = PlaneOfLineCondition(L, d, sL, kL);
    const auto side = [&](const s_point& centre) { return s_point_side_of_line(P1, P2, centre); };
    return CircleOnPlanesAndCircleCondition(first, second, P2, r2, s2, tolerance, choice, side, result);
}

s_circle s_circle_from_circle_and_two_line_conditions(s_point P, ZRReal r, int s, s_line L1, ZRReal d1,
                                                      int s1, int k1, s_line L2, ZRReal d2, int s2, int k2,
                                                      int choice, int& result)
{
    const Plane first = PlaneOfLineCondition(L1, d1, s1, k1);
    const Plane second = PlaneOfLineCondition(L2, d2, s2, k2);
    const auto side = [&](const s_point& centre) { return s_point_side_of_line_pair(P, L1, L2, centre); };
    return CircleOnPlanesAndCircleCondition(first, second, P, r, s, 0.0, choice, side, result);
}

s_circle s_circle_from_three_line_conditions(s_line L1, ZRReal d1, int s1, int k1, s_line L2, ZRReal d2,
                                             int s2, int k2, s_line L3, ZRReal d3, int s3, int k3,
                                             int& result)
{
    const Plane first = PlaneOfLineCondition(L1, d1, s1, k1);
    const Plane second = PlaneOfLineCondition(L2, d2, s2, k2);
    const Plane third = PlaneOfLineCondition(L3, d3, s3, k3);
    const s_vector3D X = s_vector3D_solve3(first.V, first.b, second.V, second.b, third.V, third.b, result);
    return s_circle(Centre(X), X.z);
}

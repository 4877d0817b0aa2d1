#include "geometry/engine/SymGCircle.h"

#include "geometry/engine/SymGSegment.h"
#include "geometry/engine/gobjectVisitor.h"
#include "geometry/symedges/SymIncidence.h"
#include "geometry/values/SymLine.h"
#include "geometry/values/SymTransform.h"

#include <cmath>

SymGCircle::SymGCircle(SymGeometryFormulas* context, gobject* centre, gobject* circumference_point)
    : gcircle(centre, circumference_point), SymGCirc(context, CircleType)
{
    const SymPoint c = SymGSegment::ExactPointOf(centre);
    SetCircle(SymCircle(c, SymPoint_Distance(c, SymGSegment::ExactPointOf(circumference_point))));
}

bool SymGCircle::try_construct(std::unique_ptr<construction>& out, bool build)
{
    return TryConstructPointOrCircle(*this, out, build);
}

void SymGCircle::accept(gobjectVisitor& visitor)
{
    visitor.visit_circle(*this);
}

gcircle* SymGCircle::new_from_points(gobject* centre, gobject* circumference_point) const
{
    return new SymGCircle(Context(), centre, circumference_point);
}

edge* SymGCircle::create_incidence(gobject* circumference_point)
{
    return new SymIncidence(circumference_point, this);
}

SymPoint SymGCircle::PointAt(const SymScalar& t) const
{
    SymScalar x, y;
    GetCircle().PointAtAngle(t, x, y);
    return SymPoint(x, y);
}

SymScalar SymGCircle::ParameterOf(const SymPoint& p) const
{
    const SymScalar angle = SymVector_Subtract(p, GetPoint()).Angle();
    if (angle.Value() < ZRReal(0))
        return angle + SymScalar(2) * SymScalar::Pi();
    return angle;
}

SymLine SymGCircle::TangentAtPoint(const SymPoint& p) const
{
    return SymLine(SymVector_Subtract(p, GetPoint()), static_cast<const SymVector&>(p));
}

bool SymGCircle::GetParametricEquations(SymScalar& x, SymScalar& y) const
{
    GetCircle().PointAtAngle(EquationVariable(L"T"), x, y);
    return true;
}

bool SymGCircle::GetImplicitEquation(SymScalar& equation) const
{
    equation = GetCircle().EquationExpression();
    return true;
}

bool SymGCircle::GetParametricEquations(SymScalar& x, SymScalar& y, bool) const
{
    return GetParametricEquations(x, y);
}

bool SymGCircle::GetImplicitEquation(SymScalar& equation, bool) const
{
    return GetImplicitEquation(equation);
}

bool SymGCircle::has_given_radius() const
{
    return has_status(GivenValueStatus) && HoldsConstant(GetRadius());
}

void SymGCircle::Transform(const SymTransform& map)
{
    apply_sym_transform(map);
}

void SymGCircle::apply_sym_transform(const SymTransform& map)
{
    ApplyTransform(map);
    apply_transform(map.ToNumeric());
}

void SymGCircle::assign_value(const SymGCircle& other)
{
    copy_value_from(other);
    SymBasicGeomObj::operator=(other);
}

bool SymGCircle::EvaluateAtVariable(const SymScalar& variable, const ZRReal& value, s_point& centre,
                                    s_point& on) const
{
    // The exact circle, not its defining points, carries a given radius: a
    // radius constraint on r makes the radius r while the circumference
    // point keeps the exact position it was solved at.
    const SymPoint exact_centre = GetPoint();
    centre = s_point(exact_centre.X().EvaluateAt(variable, value), exact_centre.Y().EvaluateAt(variable, value));
    const ZRReal radius = GetRadius().EvaluateAt(variable, value);
    if (!centre.x.IsFinite() || !centre.y.IsFinite() || !radius.IsFinite())
        return false;
    // The point at that radius in the direction of the circumference
    // point, or to the right where that direction is lost.
    double dx = 1;
    double dy = 0;
    s_point towards(0, 0);
    if (SymGSegment::EvaluatePointAtVariable(gcircle::circumference_point(), variable, value, towards))
    {
        const double length = s_point_distance(centre, towards).Value();
        if (length > 0)
        {
            dx = (towards.x - centre.x).Value() / length;
            dy = (towards.y - centre.y).Value() / length;
        }
    }
    const double size = std::fabs(radius.Value());
    on = s_point(centre.x + ZRReal(dx * size), centre.y + ZRReal(dy * size));
    return true;
}

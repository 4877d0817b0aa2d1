#include "geometry/mechanics/MechanicsCoordinates.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/gobject.h"
#include "geometry/values/SymMeasures.h"

#include <numbers>

SymVector MechanicsCoordinates::Position(gobject* point)
{
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(point);
    return exact ? SymVector(exact->GetPoint()) : SymVector();
}

s_point MechanicsCoordinates::NumericPosition(const gobject* point)
{
    return point ? point->get_point() : s_point(0, 0);
}

SymScalar MechanicsCoordinates::LineAngle(gobject* line)
{
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(line);
    if (!exact)
        return SymScalar(0);
    const SymLine value = exact->GetLine();
    const SymScalar angle = atan2(value.CoefficientY(), value.CoefficientX());
    if (angle.Value().Value() < 0)
        return angle + SymScalar(2) * SymScalar::Pi();
    return angle;
}

ZRReal MechanicsCoordinates::NumericLineAngle(const gobject* line)
{
    return line ? line->get_line().normal.angle() : ZRReal(0);
}

SymScalar MechanicsCoordinates::Distance(gobject* first, gobject* second)
{
    SymVector difference = Position(first);
    difference -= Position(second);
    return difference.Length();
}

ZRReal MechanicsCoordinates::NumericDistance(const gobject* first, const gobject* second)
{
    return s_point_distance(NumericPosition(first), NumericPosition(second));
}

SymScalar MechanicsCoordinates::AngleBetween(gobject* first, gobject* second)
{
    const SymBasicGeomObj* a = SymBasicGeomObj::FromGobject(first);
    const SymBasicGeomObj* b = SymBasicGeomObj::FromGobject(second);
    if (!a || !b)
        return SymScalar(0);
    return Angle(a->GetLine(), b->GetLine());
}

ZRReal MechanicsCoordinates::NumericAngleBetween(const gobject* first, const gobject* second)
{
    if (!first || !second)
        return ZRReal(0);
    return s_vector_angle_between(first->get_line().normal, second->get_line().normal);
}

SymVector MechanicsCoordinates::UnitFrom(gobject* q, gobject* p)
{
    SymVector u = Position(p);
    u -= Position(q);
    u.Representation().Normalize();
    return u;
}

s_vector MechanicsCoordinates::NumericUnitFrom(const gobject* q, const gobject* p)
{
    return s_vector_sub(NumericPosition(p), NumericPosition(q)).unit();
}

SymScalar MechanicsCoordinates::Derivative(const SymScalar& x, const SymScalar& variable)
{
    return x.Derivative(variable);
}

SymVector MechanicsCoordinates::Derivative(const SymVector& v, const SymScalar& variable)
{
    return SymVector(v.X().Derivative(variable), v.Y().Derivative(variable));
}

ZRReal MechanicsCoordinates::Evaluated(const SymScalar& x)
{
    SymScalar copy = x;
    copy.Reevaluate();
    return copy.Value();
}

s_vector MechanicsCoordinates::Evaluated(const SymVector& v)
{
    return s_vector(Evaluated(v.X()), Evaluated(v.Y()));
}

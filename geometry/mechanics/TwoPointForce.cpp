#include "geometry/mechanics/TwoPointForce.h"

#include "geometry/mechanics/MechanicsCoordinates.h"

SymScalar TwoPointForce::generalized_force(const SymScalar& variable, const MechanicsContext& context)
{
    return force(context) * MechanicsCoordinates::Derivative(
                                MechanicsCoordinates::Distance(attached_object(), second_object()), variable);
}

ZRReal TwoPointForce::work_numeric(const MechanicsContext& context)
{
    return force_numeric(context) * MechanicsCoordinates::NumericDistance(attached_object(), second_object());
}

void TwoPointForce::capture_geometry()
{
    distance = MechanicsCoordinates::Distance(attached_object(), second_object());
}

void TwoPointForce::capture_geometry_numeric()
{
    numericDistance = MechanicsCoordinates::NumericDistance(attached_object(), second_object());
}

void TwoPointForce::substitute_in_geometry(const SymScalar& old, const SymScalar& replacement)
{
    distance = distance.Substitute(old, replacement, 0);
}

bool TwoPointForce::propagate_delete_mark()
{
    return TakeDeleteMarkFrom(attached_object(), second_object());
}

gobject* TwoPointForce::ExternalOtherEnd(gobject* point, gobject* body) const
{
    if (!point || (point != attached_object() && point != second_object()))
        return nullptr;
    gobject* other = point == attached_object() ? second_object() : attached_object();
    return BodyHolds(body, other) ? nullptr : other;
}

bool TwoPointForce::force_on(const MechanicsContext& context, gobject* point, gobject* body, SymVector& out)
{
    gobject* other = ExternalOtherEnd(point, body);
    if (!other)
        return false;
    out = MechanicsCoordinates::UnitFrom(other, point) * force(context);
    return true;
}

bool TwoPointForce::force_on_numeric(const MechanicsContext& context, gobject* point, gobject* body,
                                     s_vector& out)
{
    gobject* other = ExternalOtherEnd(point, body);
    if (!other)
        return false;
    out = s_vector_scale_left(force_numeric(context), MechanicsCoordinates::NumericUnitFrom(other, point));
    return true;
}

SymScalar TwoPointForce::force(const MechanicsContext&)
{
    return SymScalar(0);
}

ZRReal TwoPointForce::force_numeric(const MechanicsContext&)
{
    return ZRReal(0);
}

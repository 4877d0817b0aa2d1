#include "geometry/mechanics/PointForce.h"

#include "geometry/mechanics/MechanicsCoordinates.h"

SymScalar PointForce::generalized_force(const SymScalar& variable, const MechanicsContext& context)
{
    const SymVector moved =
        MechanicsCoordinates::Derivative(MechanicsCoordinates::Position(attached_object()), variable);
    return Dot(force(context), moved);
}

ZRReal PointForce::work_numeric(const MechanicsContext& context)
{
    return s_vector_dot(force_numeric(context), MechanicsCoordinates::NumericPosition(attached_object()));
}

void PointForce::capture_geometry()
{
    position = MechanicsCoordinates::Position(attached_object());
}

void PointForce::capture_geometry_numeric()
{
    numericPosition = MechanicsCoordinates::NumericPosition(attached_object());
}

void PointForce::substitute_in_geometry(const SymScalar& old, const SymScalar& replacement)
{
    position.Representation().Substitute(old, replacement, 0);
}

SymScalar PointForce::mass_matrix_entry(const MechanicsContext& context, const SymScalar& qi,
                                        const SymScalar& qj)
{
    const SymVector moved =
        MechanicsCoordinates::Derivative(MechanicsCoordinates::Position(attached_object()), qi);
    return Dot(moved, inertia_term(context, qj));
}

bool PointForce::force_on(const MechanicsContext& context, gobject* point, gobject*, SymVector& out)
{
    if (point != attached_object())
        return false;
    out = force(context);
    return true;
}

bool PointForce::force_on_numeric(const MechanicsContext& context, gobject* point, gobject*, s_vector& out)
{
    if (point != attached_object())
        return false;
    out = force_numeric(context);
    return true;
}

SymVector PointForce::force(const MechanicsContext&)
{
    return SymVector();
}

s_vector PointForce::force_numeric(const MechanicsContext&)
{
    return s_vector(0, 0);
}

SymVector PointForce::inertia_term(const MechanicsContext&, const SymScalar&)
{
    return SymVector();
}

#include "geometry/solver/gcoordinates.h"

bool vectors_agree(const s_vector& a, const s_vector& b, double tolerance)
{
    const s_vector d = s_vector_sub(a, b);
    return fabs(d.x) <= ZRReal(tolerance) && fabs(d.y) <= ZRReal(tolerance);
}

gcoordinates::gcoordinates(gobject* point, ZRReal x, ZRReal y) : edge(point, nullptr), target(x, y)
{
    set_dof(2);
}

bool gcoordinates::is_satisfied(double tolerance) const
{
    return vectors_agree(first()->get_point(), target, tolerance);
}

gvector_difference::gvector_difference(gobject* first, gobject* second, ZRReal dx, ZRReal dy)
    : edge(first, second), target(dx, dy)
{
    set_dof(2);
}

bool gvector_difference::is_satisfied(double tolerance) const
{
    return vectors_agree(s_vector_sub(second()->get_point(), first()->get_point()), target, tolerance);
}

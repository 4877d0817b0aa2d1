#include "geometry/solver/gconcentric.h"

bool gconcentric::is_satisfied(double tolerance) const
{
    return s_point_distance(first()->get_point(), second()->get_point()) < ZRReal(tolerance);
}

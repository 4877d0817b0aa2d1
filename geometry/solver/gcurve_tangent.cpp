#include "geometry/solver/gcurve_tangent.h"

#include "geometry/constructions/construct_curve_tangent.h"
#include "geometry/solver/edge.h"

bool gcurve_tangent::propagate_delete_mark()
{
    if (!grelation::propagate_delete_mark())
        return false;
    for (int32_t i = 0; i < 3; ++i)
        if (edge* dependent = dependency(i))
            dependent->set_flag(DeleteMark);
    member(2)->set_flag(DeleteMark);
    return true;
}

std::unique_ptr<construction> gcurve_tangent::make_construction()
{
    return std::make_unique<construct_curve_tangent>(member(0), member(1), member(2));
}

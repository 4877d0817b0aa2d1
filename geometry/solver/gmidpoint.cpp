#include "geometry/solver/gmidpoint.h"

#include "geometry/constructions/construct_mid_point.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gline.h"

bool gmidpoint::others_lie_on(const edge& constraint) const
{
    const gobject* on = constraint.second();
    const gobject* other_end = constraint.first() == member(0) ? member(1) : member(0);
    return lies_on(*other_end, on) && lies_on(*member(2), on);
}

std::unique_ptr<construction> gmidpoint::construction_for(int32_t peeled)
{
    switch (peeled)
    {
    case 2:
        return std::make_unique<construct_mid_point>(member(0), member(1), member(2), 1);
    case 1:
        return std::make_unique<construct_mid_point>(member(2), member(0), member(1), 0);
    default:
        return std::make_unique<construct_mid_point>(member(2), member(1), member(0), 0);
    }
}

std::unique_ptr<construction> gproportionalpoint::construction_for(int32_t peeled)
{
    switch (peeled)
    {
    case 2:
        return std::make_unique<construct_proportional_point>(member(0), member(1), member(2), this, 2);
    case 1:
        return std::make_unique<construct_proportional_point>(member(2), member(0), member(1), this, 1);
    default:
        return std::make_unique<construct_proportional_point>(member(2), member(1), member(0), this, 0);
    }
}

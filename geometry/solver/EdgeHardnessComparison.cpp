#include "geometry/solver/EdgeHardnessComparison.h"

#include "geometry/solver/edge.h"
#include "geometry/solver/gob_list.h"

int EdgeHardnessComparison::operator()(void* first, void* second) const
{
    const auto hardness = [](void* element) {
        return static_cast<edge*>(as_gobject(gob_list_handle::of(element)))->hardness();
    };
    const int32_t a = hardness(first);
    const int32_t b = hardness(second);
    return a < b ? 2 : a > b ? 1 : 0;
}

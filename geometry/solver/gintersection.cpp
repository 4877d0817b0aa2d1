#include "geometry/solver/gintersection.h"

#include "geometry/solver/grelation.h"

gintersection::gintersection(gobject* first, gobject* second, gobject* point)
    : members{RefCountPtr(first), RefCountPtr(second), RefCountPtr(point)}
{
}

bool gintersection::propagate_delete_mark()
{
    return follow_deleted_member(*this, members);
}

gobject* gintersection::intersection_of(const gobject* first, const gobject* second) const
{
    const bool in_order = member(0) == first && member(1) == second;
    const bool reversed = member(0) == second && member(1) == first;
    return in_order || reversed ? member(2) : nullptr;
}

bool gintersection::replace_member(gobject* old_member, gobject* new_member)
{
    bool replaced = false;
    for (RefCountPtr& held : members)
    {
        if (as_gobject(held) == old_member)
        {
            held = RefCountPtr(new_member);
            replaced = true;
        }
    }
    return replaced;
}

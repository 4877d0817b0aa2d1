#include "geometry/constructions/construct_congruence_midpoint.h"

#include "geometry/solver/gcongruence.h"

construct_congruence_midpoint::construct_congruence_midpoint(gobject* first_far_end, gobject* second_far_end,
                                                             gobject* congruence)
    : gcirc_construction(congruence, 0), first_end(first_far_end), second_end(second_far_end)
{
}

bool construct_congruence_midpoint::ready() const
{
    return far_end(0)->is_defined() && far_end(1)->is_defined();
}

void construct_congruence_midpoint::evaluate()
{
    record_defined();
    static_cast<gcongruence*>(target())->become_bisector(far_end(0), far_end(1));
}

#pragma once

#include "geometry/constructions/gcirc_construction.h"

// Makes a congruence of two segments from a common apex the perpendicular
// bisector of their far ends, so that the apex is later placed on it.
class construct_congruence_midpoint : public gcirc_construction
{
public:
    construct_congruence_midpoint(gobject* first_far_end, gobject* second_far_end, gobject* congruence);

    bool ready() const override;
    void evaluate() override;

    gobject* far_end(int index) const { return as_gobject(index == 0 ? first_end : second_end); }

private:
    RefCountPtr first_end;
    RefCountPtr second_end;
};

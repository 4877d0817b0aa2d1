#pragma once

#include "geometry/constructions/gcirc_construction.h"

// Places a congruence on the point its peeled end point must keep a length
// from: the length between the two sources becomes the distance edge's value,
// and the congruence stands on the centre, so that the end point is later
// placed on the circle of that radius about it.
class construct_congruence_endpoint : public gcirc_construction
{
public:
    construct_congruence_endpoint(gobject* length_source1, gobject* length_source2, gobject* centre,
                                  gobject* distance_edge, gobject* congruence);

    bool ready() const override;
    void evaluate() override;

    gobject* centre() const { return as_gobject(centre_object); }
    gobject* distance_edge() const { return as_gobject(distance); }
    gobject* length_source(int index) const { return as_gobject(index == 0 ? source1 : source2); }

private:
    RefCountPtr source1;
    RefCountPtr source2;
    RefCountPtr centre_object;
    RefCountPtr distance;
};

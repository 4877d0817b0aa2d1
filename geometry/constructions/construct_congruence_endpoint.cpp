#include "geometry/constructions/construct_congruence_endpoint.h"

#include "geometry/solver/gcongruence.h"

construct_congruence_endpoint::construct_congruence_endpoint(gobject* length_source1, gobject* length_source2,
                                                             gobject* centre, gobject* distance_edge,
                                                             gobject* congruence)
    : gcirc_construction(congruence, 0), source1(length_source1), source2(length_source2), centre_object(centre),
      distance(distance_edge)
{
}

bool construct_congruence_endpoint::ready() const
{
    return length_source(0)->is_defined() && length_source(1)->is_defined() && centre()->is_defined();
}

void construct_congruence_endpoint::evaluate()
{
    const ZRReal length = s_point_distance(length_source(0)->get_point(), length_source(1)->get_point());
    distance_edge()->set_numeric_value(length);
    record_defined();
    static_cast<gcongruence*>(target())->stand_on(centre());
}

#include "geometry/solver/gcongruence3.h"

#include "geometry/constructions/construction.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gsegment.h"
#include "numeric/line_builders.h"

namespace
{
// The end of the segment that is not the apex.
gobject* far_end_of(const gsegment& segment, const gobject* apex)
{
    return segment.first_end_point() == apex ? segment.second_end_point() : segment.first_end_point();
}
} // namespace

gcongruence3::gcongruence3(gobject* first_segment, gobject* second_segment, gobject* apex)
    : gcongruence(first_segment, second_segment), apex_point(apex),
      far_ends{far_end_of(*this->first_segment(), apex), far_end_of(*this->second_segment(), apex)}
{
}

void gcongruence3::on_added(constraint_engine& engine)
{
    gcongruence::on_added(engine);
    add_edge(engine, new_incidence_edge(apex_point));
    add_edge(engine, new_distance_edge(far_ends[0]));
    add_edge(engine, new_distance_edge(far_ends[1]));
}

void gcongruence3::bind_for_edge(edge* link)
{
    if (!link)
        return;
    if (link == joining_edge(0))
        set_geometry(s_line_perpendicular_bisector(far_ends[0]->get_point(), far_ends[1]->get_point(), get_line()));
    else if (link == joining_edge(1) || link == joining_edge(2))
        set_point(apex_point->get_point());
}

gobject* gcongruence3::partner_of(const gobject* point) const
{
    return point == apex_point ? far_ends[0] : apex_point;
}

gcongruence* gcongruence3::make_congruence(gobject* first, gobject* second, gobject* apex) const
{
    return new gcongruence3(first, second, apex);
}

std::unique_ptr<construction> gcongruence3::make_construction()
{
    switch (first_done_edge())
    {
    case 0:
        return new_midpoint_construction(far_ends[0], far_ends[1]);
    case 1:
        return new_endpoint_construction(apex_point, far_ends[1], apex_point, joining_edge(1));
    default:
        return new_endpoint_construction(apex_point, far_ends[0], apex_point, joining_edge(2));
    }
}

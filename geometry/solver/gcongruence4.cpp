#include "geometry/solver/gcongruence4.h"

#include "geometry/constructions/construction.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gsegment.h"

namespace
{
// The partner of each end point: A and B, C and D.
constexpr int32_t Partner[4] = {1, 0, 3, 2};
} // namespace

gobject* gcongruence4::end_point(int32_t index) const
{
    const gsegment* segment = index < 2 ? first_segment() : second_segment();
    return index % 2 == 0 ? segment->first_end_point() : segment->second_end_point();
}

void gcongruence4::on_added(constraint_engine& engine)
{
    gcongruence::on_added(engine);
    for (int32_t i = 0; i < 4; ++i)
        add_edge(engine, new_distance_edge(end_point(i)));
}

void gcongruence4::bind_for_edge(edge* link)
{
    for (size_t i = 0; i < edge_count(); ++i)
        if (joining_edge(i) == link)
            set_point(end_point(Partner[i])->get_point());
}

gobject* gcongruence4::partner_of(const gobject* point) const
{
    for (int32_t i = 0; i < 4; ++i)
        if (end_point(i) == point)
            return end_point(Partner[i]);
    return nullptr;
}

gcongruence* gcongruence4::make_congruence(gobject* first, gobject* second, gobject*) const
{
    return new gcongruence4(first, second);
}

std::unique_ptr<construction> gcongruence4::make_construction()
{
    const int32_t peeled = first_done_edge();
    // The length comes from the other segment.
    const int32_t other = peeled < 2 ? 2 : 0;
    return new_endpoint_construction(end_point(other), end_point(other + 1), end_point(Partner[peeled]),
                                     joining_edge(peeled));
}

bool gcongruence4::joins_segment_end_points(const gobject* a, const gobject* b) const
{
    for (int32_t s = 0; s < 4; s += 2)
        if ((end_point(s) == a && end_point(s + 1) == b) || (end_point(s) == b && end_point(s + 1) == a))
            return true;
    return false;
}

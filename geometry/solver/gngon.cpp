#include "geometry/solver/gngon.h"

#include "geometry/constructions/construct_ngon.h"
#include "geometry/constructions/null_construction.h"
#include "geometry/solver/gngon_links.h"
#include "geometry/solver/vertex_choice.h"
#include "numeric/transform.h"

#include <numbers>

using namespace vertex_choice;

ZRReal ngon_turn(int32_t k, int32_t n)
{
    const double pi = std::numbers::pi;
    return ZRReal(static_cast<double>(k) * (pi + pi) / static_cast<double>(n));
}

gngon::gngon(gobject* centre, gobject* first_vertex, int32_t sides)
    : centre_point(centre), first_vertex_point(first_vertex), side_count(sides)
{
}

bool gngon::try_construct(std::unique_ptr<construction>& out, bool build)
{
    const pending_triple e(*this);
    switch (pending_weight())
    {
    case 0:
        return offer(out, build, [this] { return std::make_unique<null_construction>(this); });
    case 2:
        if (category_of(e.p) == NgonCenterCategory)
            return offer(out, build, [this] { return std::make_unique<null_construction>(this); });
        return category_of(e.p) == NgonPointCategory &&
               offer(out, build, [&] { return std::make_unique<construct_ngon_p>(this, e.p); });
    case 4:
        // With the centre given by its own link, the centre point stays and
        // only the corner's link places the n-gon.
        if (category_of(e.p) == NgonCenterCategory)
            return category_of(e.q) == NgonPointCategory &&
                   offer(out, build, [&] { return std::make_unique<construct_ngon_p>(this, e.q); });
        return category_of(e.p) == NgonPointCategory && category_of(e.q) == NgonPointCategory &&
               offer(out, build, [&] { return std::make_unique<construct_ngon_p_p>(this, e.p, e.q); });
    default:
        return false;
    }
}

bool gngon::propagate_delete_mark()
{
    if (has_flag(DeleteMark))
        return false;
    bool follows = centre()->has_flag(DeleteMark) || first_vertex()->has_flag(DeleteMark);
    for (edge* link : live_edges())
        if (link->kind_code() == graph_kind::gngon_point &&
            is_valid_index(static_cast<const gngon_point*>(link)->index()) && link->first()->has_flag(DeleteMark))
            follows = true;
    if (follows)
        set_flag(DeleteMark);
    return follows;
}

bool gngon::propagate_delete_mark_from_edges()
{
    if (!has_flag(DeleteMark) || centre()->has_flag(OrphanMark))
        return false;
    centre()->set_flag(OrphanMark);
    return true;
}

gobject* gngon::PointAt(int32_t k) const
{
    for (edge* link : live_edges())
        if (link->kind_code() == graph_kind::gngon_point && static_cast<const gngon_point*>(link)->index() == k)
            return link->first();
    return nullptr;
}

bool gngon::moves_with_selection() const
{
    bool any = false;
    for (edge* link : live_edges())
    {
        if (link->kind_code() != graph_kind::gngon_point)
            continue;
        any = true;
        if (!link->first()->has_status(SelectedStatus | MovesWithSelectionStatus))
            return false;
    }
    return any;
}

ZRReal gngon::circumradius() const
{
    return s_point_distance(first_vertex()->get_point(), centre()->get_point());
}

ZRReal gngon::area() const
{
    const ZRReal r = circumradius();
    return ZRReal(side_count) * ZRReal(0.5) * (r * r) * sin(ngon_turn(1, side_count));
}

ZRReal gngon::perimeter() const
{
    return ZRReal(side_count) * ZRReal(2) * circumradius() * sin(ZRReal(std::numbers::pi / side_count));
}

s_point gngon::vertex_position(int32_t k) const
{
    const transform turn = transform_rotation_about_point(ngon_turn(k, side_count).Negated(), centre()->get_point());
    return turn.apply_to_point(first_vertex()->get_point());
}

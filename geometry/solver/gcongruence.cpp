#include "geometry/solver/gcongruence.h"

#include "geometry/constructions/construct_congruence_endpoint.h"
#include "geometry/constructions/construct_congruence_midpoint.h"
#include "geometry/constructions/construction.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gsegment.h"
#include "numeric/line_builders.h"

gcongruence::gcongruence(gobject* first_segment, gobject* second_segment)
    : first(first_segment), second(second_segment)
{
}

bool gcongruence::propagate_delete_mark()
{
    if (has_flag(DeleteMark))
        return false;
    if (!first_segment()->has_flag(DeleteMark) && !second_segment()->has_flag(DeleteMark))
        return false;
    set_flag(DeleteMark);
    return true;
}

void gcongruence::propagate_selection()
{
    const auto moves = [](const gobject* segment)
    { return segment->is_selected() || segment->has_status(MovesWithSelectionStatus); };
    if (moves(first_segment()) && moves(second_segment()))
        set_status(MovesWithSelectionStatus);
}

void gcongruence::on_removed()
{
    for (RefCountPtr& held : edges)
        held = RefCountPtr();
    gbasic_geomobj::on_removed();
}

void gcongruence::mark_orphan()
{
    set_flag(DeleteMark);
    for (const RefCountPtr& held : edges)
        if (held)
            as_gobject(held)->set_flag(DeleteMark);
}

gobject* gcongruence::make_image(constraint_engine& engine, gobject* transformation, image_listener* listener)
{
    if (gobject* found = engine.find_image(transformation, this))
        return found;
    const auto image_of = [&](gobject* segment)
    {
        gobject* found = engine.find_image(transformation, segment);
        return found ? found : segment->make_image(engine, transformation, listener);
    };
    gobject* first_image = image_of(first_segment());
    gobject* second_image = image_of(second_segment());
    if (!first_image || !second_image || first_image->kind_code() != graph_kind::gsegment ||
        second_image->kind_code() != graph_kind::gsegment)
        return nullptr;
    gobject* apex = static_cast<gsegment*>(first_image)->common_end_point(*static_cast<gsegment*>(second_image));
    gcongruence* image = make_congruence(first_image, second_image, apex);
    image->clear_flag(0xffff);
    image->set_flag(flags());
    image->clear_status(0xffff);
    image->set_status(status());
    image->clear_lock(0xffff);
    image->set_lock(locks());
    return engine.register_image(transformation, this, image, listener, false);
}

bool gcongruence::try_construct(std::unique_ptr<construction>& out, bool build)
{
    if (pending_weight() != construct_weight())
        return false;
    if (build)
        out = make_construction();
    return true;
}

gobject* gcongruence::congruence_segment(int index) const
{
    return index == 0 ? as_gobject(first) : index == 1 ? as_gobject(second) : nullptr;
}

gsegment* gcongruence::first_segment() const
{
    return static_cast<gsegment*>(as_gobject(first));
}

gsegment* gcongruence::second_segment() const
{
    return static_cast<gsegment*>(as_gobject(second));
}

int32_t gcongruence::first_class_index() const
{
    return first_segment()->congruence_class();
}

void gcongruence::stand_on(gobject* point)
{
    set_point(point->get_point());
    centre = point;
}

void gcongruence::become_bisector(const gobject* a, const gobject* b)
{
    set_geometry(s_line_perpendicular_bisector(a->get_point(), b->get_point(), get_line()));
    centre = nullptr;
}

edge* gcongruence::joining_edge(size_t index) const
{
    return index < edges.size() ? static_cast<edge*>(edges[index].Get()) : nullptr;
}

edge* gcongruence::new_distance_edge(gobject* end_point)
{
    return new gdistance(end_point, this, ZRReal(0));
}

edge* gcongruence::new_incidence_edge(gobject* end_point)
{
    return new gincidence(end_point, this);
}

void gcongruence::add_edge(constraint_engine& engine, edge* made)
{
    edges.emplace_back(made);
    engine.add_object(made, true);
}

int32_t gcongruence::first_done_edge() const
{
    for (size_t i = 0; i < edges.size(); ++i)
        if (joining_edge(i) && joining_edge(i)->is_done())
            return static_cast<int32_t>(i);
    return static_cast<int32_t>(edges.size()) - 1;
}

std::unique_ptr<construction> gcongruence::new_endpoint_construction(gobject* a, gobject* b, gobject* centre,
                                                                     edge* carrier)
{
    return std::make_unique<construct_congruence_endpoint>(a, b, centre, carrier, this);
}

std::unique_ptr<construction> gcongruence::new_midpoint_construction(gobject* a, gobject* b)
{
    return std::make_unique<construct_congruence_midpoint>(a, b, this);
}

#include "geometry/solver/gcentral_conic.h"

#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/ganimation.h"
#include "geometry/solver/gconic_focus.h"
#include "numeric/conic_constructions.h"

gcentral_conic::gcentral_conic(gobject* first, gobject* second, gobject* curve_point, int32_t type)
    : gellipse(s_ellipse_from_foci_and_point(first->get_point(), second->get_point(), curve_point->get_point(),
                                             type)),
      first_member(first), second_member(second), curve_member(curve_point), conic_type(type)
{
    set_status(EvaluatedStatus);
    set_flag(DefinedFlag);
}

gcentral_conic::gcentral_conic(gobject* focus, gobject* vertex)
    : gellipse(s_ellipse::from_axis_and_centre(focus->get_point(), vertex->get_point())), first_member(vertex),
      second_member(focus), curve_member(focus), conic_type(s_ellipse::parabola)
{
    set_status(EvaluatedStatus);
    set_flag(DefinedFlag);
}

edge* gcentral_conic::focus_edge(int32_t index) const
{
    return static_cast<edge*>(focus_edges[index].Get());
}

edge* gcentral_conic::on_curve_edge() const
{
    return static_cast<edge*>(on_curve.Get());
}

void gcentral_conic::on_added(constraint_engine& engine)
{
    gellipse::on_added(engine);
    focus_edges[0] = RefCountPtr(new gconic_focus(first_point(), this, 0));
    focus_edges[1] = RefCountPtr(new gconic_focus(second_point(), this, 1));
    engine.add_object(focus_edge(0), true);
    engine.add_object(focus_edge(1), true);
    if (is_parabola())
        return;
    on_curve = RefCountPtr(new gon_curve(curve_point(), this, ganimation::AnimationCode));
    engine.add_object(on_curve_edge(), true);
}

void gcentral_conic::on_removed()
{
    focus_edges[0] = RefCountPtr();
    focus_edges[1] = RefCountPtr();
    on_curve = RefCountPtr();
    gellipse::on_removed();
}

bool gcentral_conic::propagate_delete_mark()
{
    if (has_flag(DeleteMark))
        return false;
    for (const gobject* member : {first_point(), second_point(), curve_point()})
        if (member->has_flag(DeleteMark))
        {
            set_flag(DeleteMark);
            return true;
        }
    return false;
}

bool gcentral_conic::propagate_delete_mark_from_edges()
{
    if (!has_flag(DeleteMark))
        return false;
    bool marked = false;
    for (gobject* part : {static_cast<gobject*>(focus_edge(0)), static_cast<gobject*>(focus_edge(1)),
                          static_cast<gobject*>(on_curve_edge()), first_point(), second_point(), curve_point()})
        if (part && !part->has_flag(OrphanMark))
        {
            part->set_flag(OrphanMark);
            marked = true;
        }
    return marked;
}

void gcentral_conic::release_orphans()
{
    if (has_flag(DeleteMark))
        return;
    for (gobject* member : {first_point(), second_point(), curve_point()})
        member->clear_flag(OrphanMark);
}

void gcentral_conic::release_parts()
{
    for (gobject* part : {static_cast<gobject*>(focus_edge(0)), static_cast<gobject*>(focus_edge(1)),
                          static_cast<gobject*>(on_curve_edge())})
        if (part)
            part->clear_flag(OrphanMark);
}

void gcentral_conic::select_parts()
{
    if (!is_selected())
        return;
    for (gobject* member : {first_point(), second_point(), curve_point()})
        member->set_status(MovesWithSelectionStatus);
}

bool gcentral_conic::is_defining_point(const gobject* object) const
{
    return !is_parabola() && object == curve_point();
}

gcentral_conic* gcentral_conic::create_from_members(gobject* first, gobject* second, gobject* curve_point) const
{
    if (is_parabola())
        return new gcentral_conic(second, first);
    return new gcentral_conic(first, second, curve_point, conic_type);
}

gobject* gcentral_conic::make_image(constraint_engine& engine, gobject* transformation, image_listener* listener)
{
    if (gobject* found = engine.find_image(transformation, this))
        return found;
    gobject* first = engine.make_image(transformation, first_point(), listener, true);
    gobject* second = engine.make_image(transformation, second_point(), listener, true);
    gobject* through = engine.make_image(transformation, curve_point(), listener, true);
    if (!first || !second || !through)
        return nullptr;
    return engine.register_image(transformation, this, create_from_members(first, second, through), listener, true);
}

void gcentral_conic::update_from_points()
{
    const s_ellipse previous = get_conic();
    s_point f1(0, 0);
    s_point f2(0, 0);
    previous.foci(f1, f2);
    s_point p1 = first_point()->get_point();
    s_point p2 = second_point()->get_point();
    // The members keep their roles; only the computation follows the foci.
    if (s_vector_dot(s_vector_sub(p2, p1), s_vector_sub(f2, f1)) < ZRReal(0))
        std::swap(p1, p2);
    if (!is_parabola())
    {
        set_conic(s_ellipse_from_foci_and_point(p1, p2, curve_point()->get_point(), conic_type));
        return;
    }
    s_ellipse next = s_ellipse::from_axis_and_centre(p2, p1);
    next.scale_coefficients(previous.coefficient_ratio(next));
    set_conic(next);
}

bool carries_point(const gobject& object, const gobject* point)
{
    for (int32_t kind : {graph_kind::gincidence, graph_kind::gon_curve, graph_kind::ganimation})
        if (object.is_joined_by(kind, point))
            return true;
    const auto* conic = dynamic_cast<const gcentral_conic*>(&object);
    if (!conic || !conic->is_parabola())
        return false;
    const auto* vertex =
        static_cast<const gconic_focus*>(object.find_edge_of_kind_to(graph_kind::gconic_focus, point));
    return vertex && vertex->focus_index() == 0;
}

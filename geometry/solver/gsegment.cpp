#include "geometry/solver/gsegment.h"

#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gdistance.h"
#include "numeric/intersections.h"
#include "numeric/line_builders.h"
#include "numeric/s_region.h"

#include <utility>

gsegment::gsegment(gobject* first_end_point, gobject* second_end_point)
    : first_end(first_end_point), second_end(second_end_point)
{
    update_from_end_points();
}

bool gsegment::is_evaluated() const
{
    return has_status(EvaluatedStatus) && second_end_point()->is_evaluated();
}

bool gsegment::propagate_delete_mark()
{
    if (has_flag(DeleteMark))
        return false;
    if (!first_end_point()->has_flag(DeleteMark) && !second_end_point()->has_flag(DeleteMark))
        return false;
    set_flag(DeleteMark);
    return true;
}

bool gsegment::propagate_delete_mark_from_edges()
{
    if (!has_flag(DeleteMark))
        return false;
    if (first_end_point()->has_flag(OrphanMark) && second_end_point()->has_flag(OrphanMark))
        return false;
    first_end_point()->set_flag(OrphanMark);
    second_end_point()->set_flag(OrphanMark);
    return true;
}

void gsegment::release_orphans()
{
    if (has_flag(DeleteMark))
        return;
    first_end_point()->clear_flag(OrphanMark);
    second_end_point()->clear_flag(OrphanMark);
}

void gsegment::select_parts()
{
    if (!is_selected())
        return;
    first_end_point()->set_status(MovesWithSelectionStatus);
    second_end_point()->set_status(MovesWithSelectionStatus);
}

void gsegment::on_added(constraint_engine& engine)
{
    gline::on_added(engine);
    first_incidence = RefCountPtr(create_incidence(first_end_point()));
    second_incidence = RefCountPtr(create_incidence(second_end_point()));
    engine.add_object(as_gobject(first_incidence), true);
    engine.add_object(as_gobject(second_incidence), true);
}

void gsegment::on_removed()
{
    first_incidence = RefCountPtr();
    second_incidence = RefCountPtr();
    gline::on_removed();
}

s_point gsegment::numeric_point_at(const ZRReal& t) const
{
    return s_vector_add(s_vector_scale_left(ZRReal(1) - t, first_end_point()->get_point()),
                        s_vector_scale_left(t, second_end_point()->get_point()));
}

bool gsegment::project_point(const s_point& p, s_point& out, ZRReal& parameter) const
{
    const s_point a = first_end_point()->get_point();
    const s_vector ab = s_vector_sub(second_end_point()->get_point(), a);
    out = s_point_project_onto_line(p, line_value());
    const ZRReal length_squared = s_vector_dot(ab, ab);
    parameter = fabs(length_squared) < ZRReal(1e-8)
                    ? ZRReal(0)
                    : s_vector_dot(s_vector_sub(out, a), ab) * length_squared.Reciprocal();
    return true;
}

bool gsegment::bounding_region(s_region& region) const
{
    region = s_region::from_points(first_end_point()->get_point(), second_end_point()->get_point());
    return true;
}

gobject* gsegment::make_image(constraint_engine& engine, gobject* transformation, image_listener* listener)
{
    return make_image_between_images(engine, transformation, listener, false);
}

gobject* gsegment::make_image_between_images(constraint_engine& engine, gobject* transformation,
                                             image_listener* listener, bool primed_name)
{
    gobject* first = engine.make_image(transformation, first_end_point(), listener, true);
    gobject* second = engine.make_image(transformation, second_end_point(), listener, true);
    if (!first || !second)
        return nullptr;
    if (gsegment* found = find_between(first, second))
        return found;
    gobject* image = create_from_points(first, second);
    if (primed_name)
        image->set_name(name().Primed());
    engine.register_image(transformation, this, image, listener, false);
    return image;
}

s_point gsegment::reference_point() const
{
    return numeric_midpoint();
}

s_point gsegment::numeric_midpoint() const
{
    return s_point::midpoint_of(first_end_point()->get_point(), second_end_point()->get_point());
}

s_line gsegment::line_value() const
{
    return s_line_through_points(first_end_point()->get_point(), second_end_point()->get_point(), get_line());
}

s_vector gsegment::direction_vector() const
{
    return s_vector_sub(second_end_point()->get_point(), first_end_point()->get_point());
}

gsegment* gsegment::create_from_points(gobject* first_end_point, gobject* second_end_point) const
{
    return new gsegment(first_end_point, second_end_point);
}

edge* gsegment::create_incidence(gobject* end_point)
{
    return new gincidence(end_point, this);
}

gsegment* gsegment::find_between(gobject* first_end_point, gobject* second_end_point) const
{
    if (!first_end_point || !second_end_point)
        return nullptr;
    for (edge* incidence : first_end_point->live_edges())
    {
        gobject* other = incidence->second();
        if (incidence->kind_code() != graph_kind::gincidence || !other || other->kind_code() != kind_code())
            continue;
        auto* segment = static_cast<gsegment*>(other);
        if (segment->first_end_point() == first_end_point && segment->second_end_point() == second_end_point)
            return segment;
    }
    return nullptr;
}

void gsegment::update_from_end_points()
{
    set_geometry(s_line_through_points(first_end_point()->get_point(), second_end_point()->get_point(),
                                       s_line(1, 0, 0)));
}

void gsegment::swap_end_points()
{
    std::swap(first_end, second_end);
    std::swap(first_incidence, second_incidence);
}

gobject* gsegment::common_end_point(const gsegment& other) const
{
    if (other.is_defining_point(first_end_point()))
        return first_end_point();
    if (other.is_defining_point(second_end_point()))
        return second_end_point();
    return nullptr;
}

bool gsegment::is_defining_point(const gobject* object) const
{
    return object && (object == first_end_point() || object == second_end_point());
}

#include "geometry/solver/gcircle.h"

#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gconcentric.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gtransform.h"


gcircle::gcircle(gobject* centre, gobject* circumference_point)
    : centre_vertex(centre), circumference_vertex(circumference_point)
{
    const s_point c = centre->get_point();
    set_circle(s_circle(c, s_point_distance(c, circumference_point->get_point())));
    clear_status(GivenValueStatus);
}

bool gcircle::propagate_delete_mark()
{
    if (has_flag(DeleteMark))
        return false;
    if (!centre_object()->has_flag(DeleteMark) && !circumference_point()->has_flag(DeleteMark))
        return false;
    set_flag(DeleteMark);
    return true;
}

bool gcircle::propagate_delete_mark_from_edges()
{
    if (!has_flag(DeleteMark))
        return false;
    if (centre_object()->has_flag(OrphanMark) && circumference_point()->has_flag(OrphanMark))
        return false;
    centre_object()->set_flag(OrphanMark);
    circumference_point()->set_flag(OrphanMark);
    return true;
}

void gcircle::release_orphans()
{
    if (has_flag(DeleteMark))
        return;
    centre_object()->clear_flag(OrphanMark);
    circumference_point()->clear_flag(OrphanMark);
}

void gcircle::select_parts()
{
    if (!is_selected())
        return;
    centre_object()->set_status(MovesWithSelectionStatus);
    circumference_point()->set_status(MovesWithSelectionStatus);
}

void gcircle::on_added(constraint_engine& engine)
{
    gbasic_circle::on_added(engine);
    incidence_edge = RefCountPtr(create_incidence(circumference_point()));
    concentricity_edge = RefCountPtr(new gconcentric(centre_object(), this));
    engine.add_object(as_gobject(incidence_edge), true);
    engine.add_object(as_gobject(concentricity_edge), true);
}

void gcircle::on_removed()
{
    incidence_edge = RefCountPtr();
    concentricity_edge = RefCountPtr();
    gbasic_circle::on_removed();
}

void gcircle::update_from_points()
{
    MoveTo(centre_object()->get_point());
    keep_previous();
    value_record().values[2] = s_point_distance(centre_object()->get_point(), circumference_point()->get_point());
}

gobject* gcircle::make_image(constraint_engine& engine, gobject* transformation, image_listener* listener)
{
    if (!is_transformation(transformation) || !static_cast<const gtransform*>(transformation)->keeps_circles())
        return nullptr;
    gobject* centre = engine.make_image(transformation, centre_object(), listener, true);
    gobject* on = engine.make_image(transformation, circumference_point(), listener, true);
    if (!centre || !on)
        return nullptr;
    if (gcircle* found = find_between(centre, on))
        return found;
    return engine.register_image(transformation, this, new_from_points(centre, on), listener, false);
}

gcircle* gcircle::new_from_points(gobject* centre, gobject* circumference_point) const
{
    return new gcircle(centre, circumference_point);
}

edge* gcircle::create_incidence(gobject* circumference_point)
{
    return new gincidence(circumference_point, this);
}

gcircle* gcircle::find_between(gobject* centre, gobject* circumference_point) const
{
    if (!centre || !circumference_point)
        return nullptr;
    for (edge* incidence : circumference_point->live_edges())
    {
        gobject* other = incidence->second();
        if (incidence->kind_code() != graph_kind::gincidence || !other || other->kind_code() != kind_code())
            continue;
        auto* circle = static_cast<gcircle*>(other);
        if (circle->centre_object() == centre && circle->circumference_point() == circumference_point)
            return circle;
    }
    return nullptr;
}

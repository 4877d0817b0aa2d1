#include "geometry/solver/gline.h"

#include "geometry/constructions/construct_l_single_edge.h"
#include "geometry/constructions/construct_l_two_edges.h"
#include "geometry/constructions/construct_transformation_image.h"
#include "geometry/constructions/construct_ob_definition.h"
#include "geometry/constructions/null_construction.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/gtransform.h"
#include "geometry/solver/vertex_choice.h"
#include "numeric/intersections.h"

using namespace vertex_choice;

namespace
{
s_line unit(s_line line)
{
    line.normalize();
    return line;
}

bool construct_with_one(gline& line, std::unique_ptr<construction>& out, bool build, edge* p)
{
    switch (category_of(p))
    {
    case DistanceCategory:
        return offer(out, build, [&] { return std::make_unique<construct_l_d>(&line, p); });
    case AngleCategory:
        return offer(out, build, [&] { return std::make_unique<construct_l_a>(&line, p); });
    case DirectionCategory:
        return offer(out, build, [&] { return std::make_unique<construct_l_dir>(&line, p); });
    default:
        return false;
    }
}

// Two distance-type edges, or one and an angle or direction edge; the
// incident list puts the distance-type edge first.
bool construct_with_distance(gline& line, std::unique_ptr<construction>& out, bool build, edge* p, edge* q)
{
    // A distance to a parallel line takes both degrees of freedom alone.
    if (p->dof() == 2)
        return offer(out, build, [&] { return std::make_unique<construct_l_parallel_d>(&line, p); });
    switch (category_of(q))
    {
    case DistanceCategory:
        return offer(out, build, [&] { return std::make_unique<construct_l_d_d>(&line, p, q); });
    case AngleCategory:
        return offer(out, build, [&] { return std::make_unique<construct_l_a_d>(&line, q, p); });
    case DirectionCategory:
        return offer(out, build, [&] { return std::make_unique<construct_l_dir_d>(&line, q, p); });
    default:
        return false;
    }
}

bool construct_with_two(gline& line, std::unique_ptr<construction>& out, bool build, edge* p, edge* q)
{
    if (line.has_lock(gobject::HardFixLock | gobject::DrawnPositionLock))
        return offer(out, build, [&] { return std::make_unique<null_construction>(&line); });
    switch (category_of(p))
    {
    case DistanceCategory:
        return construct_with_distance(line, out, build, p, q);
    case DependencyCategory:
        return !q && p->second() == &line &&
               offer(out, build, [&] { return std::make_unique<null_construction>(&line); });
    case ImageCategory:
        return !q && offer(out, build, [&] { return make_transformation_image(line, *p); });
    case DefinitionCategory:
        return !q && offer(out, build, [&] { return std::make_unique<construct_ob_definition>(p, &line); });
    case EquationCategory:
        return !q && offer(out, build, [&] { return std::make_unique<construct_l_equation>(&line, p); });
    default:
        return false;
    }
}
}

gline::gline() : gline(s_line(0, 1, 0)) {}

gline::gline(const s_line& line)
{
    set_geometry(unit(line));
}

bool gline::try_construct(std::unique_ptr<construction>& out, bool build)
{
    // A line has two degrees of freedom: a third constraint waits until a
    // neighbour is peeled.
    if (pending_weight() < 0 || pending_weight() > 2)
        return false;
    if (pending_weight() == 0)
        return offer(out, build, [this] { return std::make_unique<null_construction>(this); });
    const pending_triple pending(*this);
    if (pending_weight() == 1)
        return construct_with_one(*this, out, build, pending.p);
    return construct_with_two(*this, out, build, pending.p, pending.q);
}

s_point gline::numeric_point_at(const ZRReal& t) const
{
    const s_line line = get_line();
    const s_vector along(line.normal.y, line.normal.x.Negated());
    return s_vector_add(line.point_nearest_origin(), s_vector_scale_left(t, along));
}

bool gline::project_point(const s_point& p, s_point& out, ZRReal& parameter) const
{
    const s_line line = unit(get_line());
    const s_vector along(line.normal.y, line.normal.x.Negated());
    parameter = s_vector_dot(p, along);
    out = s_vector_add(line.point_nearest_origin(), s_vector_scale_left(parameter, along));
    return true;
}

gobject* gline::make_image(constraint_engine& engine, gobject* transformation, image_listener* listener)
{
    if (gobject* found = engine.find_image(transformation, this))
        return found;
    if (!is_transformation(transformation))
        return nullptr;
    gobject* image = new_image_object(static_cast<gtransform*>(transformation)->current_transform());
    engine.register_image(transformation, this, image, listener, true);
    return image;
}

gobject* gline::new_image_object(const transform& map) const
{
    return new gline(map.apply_to_line(get_line()));
}

s_point gline::reference_point() const
{
    return s_point_project_onto_line(anchor, unit(get_line()));
}

void gline::select_parts()
{
    if (!is_selected())
        return;
    for (edge* incidence : live_edges())
        if (incidence->kind_code() == graph_kind::gincidence && incidence->first() != this)
            incidence->first()->set_status(MovesWithSelectionStatus);
}

s_vector gline::direction_vector() const
{
    return get_line().normal.unit_perpendicular().negated();
}

gobject* gline::common_point(const gobject* other) const
{
    for (edge* incidence : live_edges())
    {
        if (incidence->kind_code() != graph_kind::gincidence)
            continue;
        gobject* point = incidence->first();
        if (point && point->kind_code() == graph_kind::gpoint && lies_on(*point, other))
            return point;
    }
    return nullptr;
}

bool lies_on(const gobject& object, const gobject* other)
{
    for (edge* incidence : object.live_edges())
        if (incidence->kind_code() == graph_kind::gincidence && incidence->second() == other)
            return true;
    return false;
}

#include "geometry/solver/gcurve_approximation.h"

#include "geometry/constructions/construct_curve_approximation.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/ganimation.h"
#include "geometry/solver/gconcentric.h"
#include "geometry/solver/gcurve_approximation_point.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/vertex_choice.h"

using namespace vertex_choice;

namespace
{
int32_t index_of(const edge* link)
{
    return static_cast<const gcurve_approximation_point*>(link)->index();
}
}

gcurve_approximation::gcurve_approximation(gobject* curve, int32_t segments, ZRReal t0, ZRReal dt, bool closed,
                                           bool arc)
    : curve_object(curve), segment_count(segments), t0(t0), dt(dt), closed(closed), arc(arc)
{
}

gcurve_approximation::gcurve_approximation(gobject* curve, int32_t segments, bool closed, bool arc)
    : gcurve_approximation(curve, segments, ZRReal(0), ZRReal(0), closed, arc)
{
}

edge* gcurve_approximation::dependency() const
{
    return static_cast<edge*>(dependency_edge.Get());
}

void gcurve_approximation::on_added(constraint_engine& engine)
{
    vertex::on_added(engine);
    dependency_edge = RefCountPtr(new gdependency(curve(), this));
    engine.add_object(dependency(), true);
}

void gcurve_approximation::on_removed()
{
    dependency_edge = RefCountPtr();
    vertex::on_removed();
}

bool gcurve_approximation::try_construct(std::unique_ptr<construction>& out, bool build)
{
    const pending_triple e(*this);
    if (category_of(e.p) != DependencyCategory || e.p->OtherEnd(this) != curve())
        return false;
    // The dependency's own weight comes first; each sample link adds one.
    switch (pending_weight() - e.p->dof())
    {
    case 0:
        return offer(out, build, [this] { return std::make_unique<construct_curve_approximation>(this); });
    case 1:
        return category_of(e.q) == CurveApproximationPointCategory &&
               offer(out, build, [&] { return std::make_unique<construct_curve_approximation_p>(this, e.q); });
    case 2:
        return category_of(e.q) == CurveApproximationPointCategory && category_of(e.r) == CurveApproximationPointCategory && !closed &&
               offer(out, build,
                     [&] { return std::make_unique<construct_curve_approximation_p_p>(this, e.q, e.r); });
    default:
        return false;
    }
}

bool gcurve_approximation::propagate_delete_mark()
{
    if (has_flag(DeleteMark))
        return false;
    bool follows = curve()->has_flag(DeleteMark);
    for (edge* link : live_edges())
        if (link->kind_code() == graph_kind::gcurve_approximation_point && is_valid_index(index_of(link)) &&
            link->first()->has_flag(DeleteMark))
            follows = true;
    if (follows)
        set_flag(DeleteMark);
    return follows;
}

void gcurve_approximation::release_orphans()
{
    if (!has_flag(DeleteMark))
        curve()->clear_flag(OrphanMark);
}

int32_t gcurve_approximation::normalised_index(int32_t i) const
{
    if (i >= 0)
        return i;
    return closed ? i + segment_count : i + segment_count + 1;
}

edge* gcurve_approximation::other_point_link(int32_t index) const
{
    for (edge* link : live_edges())
        if (link->kind_code() == graph_kind::gcurve_approximation_point && index_of(link) != index)
            return link;
    return nullptr;
}

bool gcurve_approximation::extreme_samples(edge*& smallest, edge*& largest) const
{
    smallest = nullptr;
    largest = nullptr;
    for (edge* link : live_edges())
    {
        if (link->kind_code() != graph_kind::gcurve_approximation_point)
            continue;
        const int32_t j = normalised_index(index_of(link));
        if (!smallest || j < normalised_index(index_of(smallest)))
            smallest = link;
        if (!largest || j > normalised_index(index_of(largest)))
            largest = link;
    }
    return smallest && largest && normalised_index(index_of(smallest)) != normalised_index(index_of(largest));
}

bool gcurve_approximation::is_periodic() const
{
    const int32_t kind = curve()->kind_code();
    if (kind == graph_kind::gcircle || kind == graph_kind::gbasic_circle)
        return true;
    if (!gellipse::is_conic_kind(kind))
        return false;
    const int32_t type = curve()->get_conic().conicType;
    return type == s_ellipse::ellipse || type == s_ellipse::hyperbola;
}

s_point gcurve_approximation::sample_position(int32_t i) const
{
    return curve()->numeric_point_at(t0 + ZRReal(normalised_index(i)) * dt);
}

void gcurve_approximation::set_parameters(ZRReal start, ZRReal step)
{
    t0 = start;
    dt = step;
}

ZRReal locate_point(const gobject& curve, const gobject& point)
{
    if (const edge* animation = point.find_edge_of_kind_to(graph_kind::ganimation, &curve))
        return static_cast<const ganimation*>(animation)->parameter();
    ZRReal parameter(0);
    s_point projection(0, 0);
    curve.project_point(point.get_point(), projection, parameter);
    return parameter;
}

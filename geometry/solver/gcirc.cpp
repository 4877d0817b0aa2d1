#include "geometry/solver/gcirc.h"

#include "geometry/constructions/construct_c_concentric.h"
#include "geometry/constructions/construct_c_concentric_d.h"
#include "geometry/constructions/construct_c_d.h"
#include "geometry/constructions/construct_c_d_d.h"
#include "geometry/constructions/construct_c_d_d_d.h"
#include "geometry/constructions/construct_c_single_edge.h"
#include "geometry/constructions/construct_conic_points.h"
#include "geometry/constructions/construct_curve_approximation.h"
#include "geometry/constructions/construct_ngon.h"
#include "geometry/constructions/construct_ob_definition.h"
#include "geometry/constructions/construct_transform_definition.h"
#include "geometry/constructions/construct_p_on_curve.h"
#include "geometry/constructions/construct_p_vector_difference.h"
#include "geometry/constructions/construct_transformation_image.h"
#include "geometry/constructions/null_construction.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/object_shape.h"
#include "geometry/solver/vertex_choice.h"

#include <vector>

using namespace vertex_choice;

namespace
{
// Whether two line-like objects share two points, and so coincide.
bool lines_share_two_points(const gobject* a, const gobject* b)
{
    int32_t shared = 0;
    for (edge* incidence : a->live_edges())
    {
        if (incidence->kind_code() != graph_kind::gincidence)
            continue;
        const gobject* point = incidence->OtherEnd(a);
        if (point && point->is_joined_by(graph_kind::gincidence, b))
            ++shared;
    }
    return shared >= 2;
}
}

bool gcirc::try_construct(std::unique_ptr<construction>& out, bool build)
{
    // Above three nothing fits; the answer must not cost a walk over the
    // edges, since a vertex with many constraints is asked again after each
    // neighbour is placed.
    if (pending_weight() < 0 || pending_weight() > 3)
        return false;
    const std::vector<edge*> pending = pending_edges();
    edge* p = pending.size() > 0 ? pending[0] : nullptr;
    edge* q = pending.size() > 1 ? pending[1] : nullptr;
    edge* r = pending.size() > 2 ? pending[2] : nullptr;
    switch (pending_weight())
    {
    case 0:
        return offer(out, build, [this] { return std::make_unique<null_construction>(this); });
    case 1:
        return construct_with_one(out, build, p);
    case 2:
        return construct_with_two(out, build, p, q, r);
    case 3:
        return construct_with_three(out, build, p, q, r);
    default:
        return false;
    }
}

bool gcirc::construct_with_one(std::unique_ptr<construction>& out, bool build, edge* p)
{
    switch (category_of(p))
    {
    case DistanceCategory:
        return offer(out, build, [&] { return std::make_unique<construct_c_d>(this, p); });
    case RadiusCategory:
        return offer(out, build, [&] { return std::make_unique<construct_c_radius>(this, p); });
    case OnCurveCategory:
        return offer(out, build, [&] { return std::make_unique<construct_p_on_curve>(this, p); });
    case AnimationCategory:
        return kind_code() == graph_kind::gpoint &&
               offer(out, build, [&] { return std::make_unique<construct_p_animation>(this, p); });
    case gellipse::AxisCategory:
        return offer(out, build, [&] { return std::make_unique<construct_c_ellipse_special_point>(this, p, 0); });
    case CurveApproximationPointCategory:
        return offer(out, build,
                     [&] { return std::make_unique<construct_c_curve_approximation_point>(this, p); });
    default:
        return false;
    }
}

bool gcirc::construct_with_two(std::unique_ptr<construction>& out, bool build, edge* p, edge* q, edge* r)
{
    if (has_lock(HardFixLock | DrawnPositionLock))
        return offer(out, build, [this] { return std::make_unique<null_construction>(this); });
    switch (category_of(p))
    {
    case ConcentricCategory:
        return !q && offer(out, build, [&] { return std::make_unique<construct_c_concentric>(this, p); });
    case DistanceCategory:
        if (category_of(q) == RadiusCategory)
            return offer(out, build, [&] { return std::make_unique<construct_c_d_radius>(this, p, q); });
        if (category_of(q) != DistanceCategory || !independent_distance_pair(*this, p, q))
            return false;
        if (has_status(GivenValueStatus))
            return offer(out, build, [&] { return std::make_unique<construct_c_d_d>(this, p, q, r); });
        return offer(out, build, [&] { return std::make_unique<construct_c_d_d_free_radius>(this, p, q); });
    case DependencyCategory:
        return !q && p->second() == this &&
               offer(out, build, [this] { return std::make_unique<null_construction>(this); });
    case ImageCategory:
        return !q && offer(out, build, [&] { return make_transformation_image(*this, *p); });
    case TransformDefinitionCategory:
        // Only a point can stand on a transformation's centre: a circle
        // given the centre's point would lose its radius.
        return !q && kind_code() == graph_kind::gpoint &&
               offer(out, build,
                     [&] { return std::make_unique<construct_p_central_transform>(p->first(), p->second()); });
    case DefinitionCategory:
        return !q && offer(out, build, [&] { return std::make_unique<construct_ob_definition>(p, this); });
    case VectorDifferenceCategory:
        return !q && offer(out, build, [&] { return std::make_unique<construct_p_vector_difference>(this, p); });
    case OnCurveCategory:
        if (category_of(q) == CurveApproximationPointCategory)
            return offer(out, build,
                         [&] { return std::make_unique<construct_c_curve_approximation_point>(this, q); });
        return category_of(q) == AnimationCategory && kind_code() == graph_kind::gpoint &&
               offer(out, build, [&] { return std::make_unique<construct_p_animation>(this, q); });
    case NgonCenterCategory:
        return !q && offer(out, build, [this] { return std::make_unique<null_construction>(this); });
    case NgonPointCategory:
        return !q && offer(out, build,
                           [&] { return std::make_unique<construct_c_ngon_special_point>(this, p, false); });
    case ConicFocusCategory:
        return !q && offer(out, build, [&] { return std::make_unique<construct_c_conic_focus>(this, p); });
    case gellipse::CentreCategory:
        return !q && offer(out, build,
                           [&] { return std::make_unique<construct_c_ellipse_special_point>(this, p, 1); });
    case gellipse::AxisCategory:
        return category_of(q) == DistanceCategory &&
               offer(out, build, [&] { return std::make_unique<construct_c_ellipse_special_point>(this, p, 0); });
    case CoordinatesCategory:
        return !q && offer(out, build, [&] { return std::make_unique<construct_c_coordinates>(this, p); });
    default:
        return false;
    }
}

bool gcirc::construct_with_three(std::unique_ptr<construction>& out, bool build, edge* p, edge* q, edge* r)
{
    if (has_lock(DrawnPositionLock) || has_lock(HardFixLock) || has_status(GivenValueStatus))
        return false;
    switch (category_of(p))
    {
    case ConcentricCategory:
        if (category_of(q) == DistanceCategory && p->OtherEnd(this) != q->OtherEnd(this))
            return offer(out, build, [&] { return std::make_unique<construct_c_concentric_d>(this, p, q); });
        if (category_of(q) == RadiusCategory)
            return offer(out, build,
                         [&] { return std::make_unique<construct_c_concentric_radius>(this, p, q); });
        return false;
    case DistanceCategory:
        if (category_of(q) != DistanceCategory)
            return false;
        if (category_of(r) == DistanceCategory)
            return offer(out, build, [&] { return std::make_unique<construct_c_d_d_d>(this, p, q, r); });
        // Two distance-type constraints and a given radius fix the circle:
        // its centre lies on both loci of that radius.
        if (category_of(r) == RadiusCategory)
            return offer(out, build, [&] { return std::make_unique<construct_c_d_d_radius>(this, p, q, r); });
        return false;
    case DefinitionCategory:
        return !q && offer(out, build, [&] { return std::make_unique<construct_ob_definition>(p, this); });
    case EquationCategory:
        return !q && offer(out, build, [&] { return std::make_unique<construct_c_equation>(this, p); });
    default:
        return false;
    }
}

bool gcirc::independent_distance_pair(const gobject& vertex, const edge* first, const edge* second)
{
    const gobject* a = first->OtherEnd(&vertex);
    const gobject* b = second->OtherEnd(&vertex);
    // Without both far ends there is nothing to place the vertex between.
    if (!a || !b)
        return false;
    // A concentricity edge is in the incident lists of both its ends; the
    // search goes through the shorter list, since a far end such as the hub
    // of a fan may carry an edge to every other point.
    const bool concentric = a->incident_count() <= b->incident_count()
                                ? a->is_joined_by(graph_kind::gconcentric, b)
                                : b->is_joined_by(graph_kind::gconcentric, a);
    if (concentric)
        return false;
    if (object_shape::is_line_like_kind(*a) && object_shape::is_line_like_kind(*b))
        return !lines_share_two_points(a, b);
    return true;
}

#include "geometry/solver/gcirc.h"

#include "geometry/constructions/construct_c_concentric.h"
#include "geometry/constructions/construct_c_concentric_d.h"
#include "geometry/constructions/construct_c_d.h"
#include "geometry/constructions/construct_c_d_d.h"
#include "geometry/constructions/construct_c_d_d_d.h"
#include "geometry/constructions/construct_c_single_edge.h"
#include "geometry/constructions/null_construction.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/object_shape.h"

#include <vector>

namespace
{
constexpr int32_t ConcentricCategory = 21;
constexpr int32_t DistanceCategory = 25;
constexpr int32_t DependencyCategory = 28;
constexpr int32_t RadiusCategory = 31;
constexpr int32_t NgonCenterCategory = 37;
constexpr int32_t CoordinatesCategory = 41;
constexpr int32_t EquationCategory = 42;

int32_t category_of(const edge* e)
{
    return e ? e->construction_category() : -1;
}

// Answers true, building the construction only when asked to.
template <typename Make>
bool offer(std::unique_ptr<construction>& out, bool build, Make make)
{
    if (build)
        out = make();
    return true;
}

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
    case NgonCenterCategory:
        return !q && offer(out, build, [this] { return std::make_unique<null_construction>(this); });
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

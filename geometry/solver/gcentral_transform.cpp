#include "geometry/solver/gcentral_transform.h"

#include "geometry/constructions/construct_transform_definition.h"
#include "geometry/constructions/null_construction.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/vertex_choice.h"
#include "numeric/intersections.h"

#include <numbers>
#include <utility>

using namespace vertex_choice;

namespace
{
constexpr double FullTurn = 2 * std::numbers::pi;

ZRReal polar_angle(const s_vector& v)
{
    return v.angle();
}

ZRReal into_one_turn(ZRReal angle)
{
    return angle < ZRReal(0) ? angle + ZRReal(FullTurn) : angle;
}

// How a source and an image pair reads: as two points, as lines, or not.
enum class pair_reading
{
    Points,
    Lines,
    Unreadable
};

pair_reading read_pair(const gobject& source, const gobject& image)
{
    const int32_t s = source.kind_code();
    const int32_t i = image.kind_code();
    if (s == graph_kind::gpoint && i == graph_kind::gpoint)
        return pair_reading::Points;
    if (i == graph_kind::gline && (s == graph_kind::gpoint || s == graph_kind::gline))
        return pair_reading::Lines;
    return pair_reading::Unreadable;
}
}

gcentral_transform::gcentral_transform(const s_point& centre, ZRReal parameter)
    : centre_point(centre), parameter_value(parameter)
{
}

bool gcentral_transform::try_construct(std::unique_ptr<construction>& out, bool build)
{
    if (pending_weight() == 0)
        return gtransform::try_construct(out, build);
    if (pending_weight() != 2)
        return false;
    const pending_triple pending(*this);
    if (category_of(pending.p) != TransformDefinitionCategory)
        return false;
    gobject* point = pending.p->second();
    return offer(out, build, [this, point] { return make_centre_construction(point); });
}

std::unique_ptr<construction> gcentral_transform::make_centre_construction(gobject* point)
{
    return std::make_unique<construct_central_transform_p>(point, this);
}

void gcentral_transform::save_state()
{
    gtransform::save_state();
    saved_centre = centre_point;
    saved_parameter = parameter_value;
}

void gcentral_transform::swap_saved_state()
{
    gtransform::swap_saved_state();
    std::swap(centre_point, saved_centre);
    std::swap(parameter_value, saved_parameter);
}

ZRReal gcentral_transform::mean_parameter_from_images() const
{
    ZRReal sum(0);
    int32_t count = 0;
    for (edge* incident : live_edges())
    {
        if (incident->kind_code() != graph_kind::gimage)
            continue;
        const auto* source_edge = static_cast<const gimage*>(incident);
        const gimage* partner = source_edge->partner();
        if (!source_edge->is_source() || !partner)
            continue;
        bool success = false;
        const ZRReal value = parameter_from_pair(*source_edge->second(), *partner->second(), success);
        if (success)
        {
            sum += value;
            ++count;
        }
    }
    return count == 0 ? parameter_value : sum * ZRReal(count).Reciprocal();
}

grotation::grotation(const s_point& centre, ZRReal angle) : gcentral_transform(centre, angle)
{
    compute_transform();
}

void grotation::compute_transform()
{
    set_transform(transform_rotation_about_point(parameter(), centre()));
}

ZRReal grotation::parameter_from_pair(const gobject& source, const gobject& image, bool& success) const
{
    success = false;
    switch (read_pair(source, image))
    {
    case pair_reading::Points:
        success = true;
        return into_one_turn(polar_angle(s_vector_sub(image.get_point(), centre())) -
                             polar_angle(s_vector_sub(source.get_point(), centre())));
    case pair_reading::Lines:
        success = true;
        return into_one_turn(polar_angle(image.get_line().normal) - polar_angle(source.get_line().normal));
    default:
        return ZRReal(0);
    }
}

gdilatation::gdilatation(const s_point& centre, ZRReal factor) : gcentral_transform(centre, factor)
{
    compute_transform();
}

void gdilatation::compute_transform()
{
    set_transform(transform_scaling_about_point(parameter(), centre()));
}

ZRReal gdilatation::parameter_from_pair(const gobject& source, const gobject& image, bool& success) const
{
    success = false;
    s_vector u(0, 0);
    s_vector v(0, 0);
    switch (read_pair(source, image))
    {
    case pair_reading::Points:
        u = s_vector_sub(source.get_point(), centre());
        v = s_vector_sub(image.get_point(), centre());
        break;
    case pair_reading::Lines:
        u = s_vector_sub(s_point_project_onto_line(centre(), source.get_line()), centre());
        v = s_vector_sub(s_point_project_onto_line(centre(), image.get_line()), centre());
        break;
    default:
        return ZRReal(1);
    }
    success = true;
    const ZRReal uu = s_vector_dot(u, u);
    if (fabs(uu) < ZRReal(1e-8))
        return ZRReal(1);
    return s_vector_dot(u, v) * uu.Reciprocal();
}

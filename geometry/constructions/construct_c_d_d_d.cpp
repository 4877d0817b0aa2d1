#include "geometry/constructions/construct_c_d_d_d.h"

#include "geometry/constructions/circle_construction_terms.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/object_shape.h"
#include "numeric/circles_from_three.h"
#include "numeric/intersections.h"

#include <algorithm>
#include <vector>

using object_shape::unit_line;

namespace
{
s_vector3D circle_vector(const gobject& neighbour, ZRReal radius)
{
    const s_point c = neighbour.get_point();
    return s_vector3D(c.x, c.y, radius);
}
}

construct_c_d_d_d::construct_c_d_d_d(gobject* target, edge* first, edge* second, edge* third)
    : gcirc_construction(target, 0), edges{RefCountPtr(first), RefCountPtr(second), RefCountPtr(third)}
{
    bind();
}

void construct_c_d_d_d::bind()
{
    for (int i = 0; i < 3; ++i)
    {
        edge* constraint = static_cast<edge*>(edges[i].Get());
        neighbours[i] = constraint->OtherEnd(target());
        if (neighbours[i])
            neighbours[i]->bind_for_edge(constraint);
    }
    for (int i = 0; i < 3; ++i)
        sides[i] = edge_side(*static_cast<edge*>(edges[i].Get()));
    if (ready())
        choose_configuration();
}

std::vector<construct_c_d_d_d::condition> construct_c_d_d_d::conditions() const
{
    std::vector<condition> found;
    for (int i = 0; i < 3; ++i)
    {
        const edge& constraint = *static_cast<edge*>(edges[i].Get());
        found.push_back({neighbours[i], constraint_offset(constraint, *target(), *neighbours[i], sides[i]),
                         radius_coefficient(constraint, *target(), sides[i]), sides[i],
                         object_shape::is_line_like(*neighbours[i])});
    }
    // The solvers take the circle conditions first.
    std::stable_sort(found.begin(), found.end(),
                     [](const condition& a, const condition& b) { return !a.line && b.line; });
    return found;
}

// The configuration is the side test that each solver applies to its
// candidates, here applied to the current centre.
void construct_c_d_d_d::choose_configuration()
{
    const std::vector<condition> c = conditions();
    const s_point q = target()->get_point();
    const int32_t lines = static_cast<int32_t>(std::count_if(c.begin(), c.end(), [](auto& x) { return x.line; }));
    switch (lines)
    {
    case 0:
        configuration_code =
            s_circle_side_of_orthogonal_circle(circle_vector(*c[0].neighbour, c[0].offset),
                                               circle_vector(*c[1].neighbour, c[1].offset),
                                               circle_vector(*c[2].neighbour, c[2].offset), q);
        break;
    case 1:
        configuration_code = s_point_side_of_line(c[0].neighbour->get_point(), c[1].neighbour->get_point(), q);
        break;
    case 2:
        configuration_code =
            s_point_side_of_line_pair(c[0].neighbour->get_point(), unit_line(*c[1].neighbour), unit_line(*c[2].neighbour), q);
        break;
    default:
        configuration_code = 1;
        break;
    }
}

s_circle construct_c_d_d_d::solve(int32_t choice, int32_t& result) const
{
    const std::vector<condition> c = conditions();
    const int32_t lines = static_cast<int32_t>(std::count_if(c.begin(), c.end(), [](auto& x) { return x.line; }));
    int code = 0;
    s_circle circle;
    // A line condition keeps the centre on the side where it is now.
    auto k = [](const condition& x) { return -x.side; };
    auto centre = [](const condition& x) { return x.neighbour->get_point(); };
    auto line = [](const condition& x) { return unit_line(*x.neighbour); };
    switch (lines)
    {
    case 0:
        circle = s_circle_from_three_circle_conditions(centre(c[0]), c[0].offset, -c[0].coefficient, centre(c[1]),
                                                       c[1].offset, -c[1].coefficient, centre(c[2]), c[2].offset,
                                                       -c[2].coefficient, choice, code);
        break;
    case 1:
        circle = s_circle_from_two_circle_and_line_conditions(centre(c[0]), c[0].offset, c[0].coefficient, centre(c[1]),
                                                              c[1].offset, c[1].coefficient, line(c[2]), c[2].offset,
                                                              c[2].coefficient, k(c[2]), choice, code);
        break;
    case 2:
        circle = s_circle_from_circle_and_two_line_conditions(centre(c[0]), c[0].offset, c[0].coefficient, line(c[1]),
                                                              c[1].offset, c[1].coefficient, k(c[1]), line(c[2]),
                                                              c[2].offset, c[2].coefficient, k(c[2]), choice, code);
        break;
    default:
        circle = s_circle_from_three_line_conditions(line(c[0]), c[0].offset, c[0].coefficient, k(c[0]), line(c[1]),
                                                     c[1].offset, c[1].coefficient, k(c[1]), line(c[2]), c[2].offset,
                                                     c[2].coefficient, k(c[2]), code);
        break;
    }
    result = code;
    return circle;
}

int32_t construct_c_d_d_d::compute(s_circle& out) const
{
    for (const condition& c : conditions())
        if (!c.offset.IsFinite())
            return 2;
    int32_t result = 0;
    out = solve(configuration_code, result);
    return result;
}

bool construct_c_d_d_d::ready() const
{
    return is_defined_object(neighbours[0]) && is_defined_object(neighbours[1]) && is_defined_object(neighbours[2]);
}

void construct_c_d_d_d::reset()
{
    const int32_t before[3] = {sides[0], sides[1], sides[2]};
    const int32_t before_configuration = configuration_code;
    bind();
    bool changed = false;
    for (int i = 0; i < 3; ++i)
        changed = changed || (!is_incidence(*static_cast<edge*>(edges[i].Get())) && sides[i] != before[i]);
    if (changed || configuration_code != before_configuration)
        flagged = true;
}

void construct_c_d_d_d::evaluate()
{
    s_circle circle;
    if (compute(circle) != 0)
    {
        carry_pending();
        return;
    }
    record_defined();
    write_circle(circle);
}

bool construct_c_d_d_d::trial()
{
    s_circle scratch;
    return ready() && compute(scratch) == 0;
}

edge& construct_c_d_d_d::edge_at(int32_t i) const
{
    return *static_cast<edge*>(edges[i].Get());
}

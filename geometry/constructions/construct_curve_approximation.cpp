#include "geometry/constructions/construct_curve_approximation.h"

#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gcurve_approximation_point.h"

#include <numbers>

namespace
{
// 2 pi, formed as pi + pi in doubles.
constexpr double FullTurn = std::numbers::pi + std::numbers::pi;

int32_t index_of(const edge* link)
{
    return static_cast<const gcurve_approximation_point*>(link)->index();
}

// The step between two samples and the start that puts the first on its
// parameter.
void fit_through(ZRReal s1, int32_t j1, ZRReal s2, int32_t j2, ZRReal& t0, ZRReal& dt)
{
    dt = (s2 - s1) * ZRReal(j2 - j1).Reciprocal();
    t0 = s1 - ZRReal(j1) * dt;
}
}

void curve_approximation_fit::evaluate()
{
    ZRReal t0(0);
    ZRReal dt(0);
    if (!fit(t0, dt))
    {
        carry_pending();
        return;
    }
    approximation().set_parameters(t0, dt);
    mark_target_defined();
}

gcurve_approximation& curve_approximation_fit::approximation() const
{
    return *static_cast<gcurve_approximation*>(target());
}

ZRReal curve_approximation_fit::parameter_of(const gobject& point) const
{
    return locate_point(*approximation().curve(), point);
}

int32_t curve_approximation_fit::index_of_link(std::size_t i) const
{
    return index_of(link(i));
}

bool construct_curve_approximation::fit(ZRReal& t0, ZRReal& dt) const
{
    const gcurve_approximation& a = approximation();
    const edge* first = a.other_point_link(a.segments());
    if (!first)
        return false;
    const edge* second = a.other_point_link(index_of(first));
    if (!second)
        return false;
    fit_through(parameter_of(*first->first()), a.normalised_index(index_of(first)), parameter_of(*second->first()),
                a.normalised_index(index_of(second)), t0, dt);
    return true;
}

bool construct_curve_approximation_p::fit(ZRReal& t0, ZRReal& dt) const
{
    const gcurve_approximation& a = approximation();
    const int32_t index = index_of_link(0);
    const ZRReal s = parameter_of(*far_end(0));
    const int32_t j = a.normalised_index(index);
    if (a.is_closed())
    {
        dt = ZRReal(FullTurn / a.segments());
        t0 = s - ZRReal(j) * dt;
        return true;
    }
    const edge* other = a.other_point_link(index);
    if (!other)
        return false;
    fit_through(s, j, parameter_of(*other->first()), a.normalised_index(index_of(other)), t0, dt);
    return true;
}

bool construct_curve_approximation_p_p::fit(ZRReal& t0, ZRReal& dt) const
{
    const gcurve_approximation& a = approximation();
    const int32_t j1 = a.normalised_index(index_of_link(0));
    const int32_t j2 = a.normalised_index(index_of_link(1));
    ZRReal s1 = parameter_of(*far_end(0));
    ZRReal s2 = parameter_of(*far_end(1));
    // On a periodic curve the parameter grows with the index.
    if (a.is_periodic())
    {
        if (j2 < j1 && s1 < s2 + ZRReal(1e-8))
            s1 += ZRReal(FullTurn);
        else if (j2 > j1 && s2 < s1 + ZRReal(1e-8))
            s2 += ZRReal(FullTurn);
    }
    fit_through(s1, j1, s2, j2, t0, dt);
    return true;
}

void construct_c_curve_approximation_point::reset()
{
    linked_construction::reset();
    far_end(0)->bind_for_edge(link(0));
}

void construct_c_curve_approximation_point::evaluate()
{
    const auto* a = static_cast<const gcurve_approximation*>(far_end(0));
    static_cast<gbasic_geomobj*>(target())->set_point(a->sample_position(index_of(link(0))));
}

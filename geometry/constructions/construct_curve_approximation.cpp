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

void clear_target(gobject& target)
{
    target.clear_flag(gobject::DefinedFlag);
    target.clear_status(gobject::EvaluatedStatus);
}

// The step between two samples and the start that puts the first on its
// parameter.
void fit_through(ZRReal s1, int32_t j1, ZRReal s2, int32_t j2, ZRReal& t0, ZRReal& dt)
{
    dt = (s2 - s1) * ZRReal(j2 - j1).Reciprocal();
    t0 = s1 - ZRReal(j1) * dt;
}
}

void curve_approximation_fit::carry_pending()
{
    clear_target(*target());
    construction::carry_pending();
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
    target()->set_flag(gobject::DefinedFlag);
    target()->set_status(gobject::EvaluatedStatus);
    record_defined();
}

gcurve_approximation& curve_approximation_fit::approximation() const
{
    return *static_cast<gcurve_approximation*>(target());
}

ZRReal curve_approximation_fit::parameter_of(const gobject& point) const
{
    return locate_point(*approximation().curve(), point);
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

construct_curve_approximation_p::construct_curve_approximation_p(gobject* target, edge* sample)
    : curve_approximation_fit(target, 1), sample_link(sample)
{
}

bool construct_curve_approximation_p::ready() const
{
    return point && point->is_defined();
}

void construct_curve_approximation_p::reset()
{
    const auto* link = static_cast<const edge*>(sample_link.Get());
    point = link->OtherEnd(target());
    index = index_of(link);
    flagged = false;
}

bool construct_curve_approximation_p::fit(ZRReal& t0, ZRReal& dt) const
{
    const gcurve_approximation& a = approximation();
    const ZRReal s = parameter_of(*point);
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

construct_curve_approximation_p_p::construct_curve_approximation_p_p(gobject* target, edge* first, edge* second)
    : curve_approximation_fit(target, 0), first_link(first), second_link(second)
{
}

bool construct_curve_approximation_p_p::ready() const
{
    return first_point && first_point->is_defined() && second_point && second_point->is_defined();
}

void construct_curve_approximation_p_p::reset()
{
    const auto* first = static_cast<const edge*>(first_link.Get());
    const auto* second = static_cast<const edge*>(second_link.Get());
    first_point = first->OtherEnd(target());
    second_point = second->OtherEnd(target());
    i1 = index_of(first);
    i2 = index_of(second);
    flagged = false;
}

bool construct_curve_approximation_p_p::fit(ZRReal& t0, ZRReal& dt) const
{
    const gcurve_approximation& a = approximation();
    const int32_t j1 = a.normalised_index(i1);
    const int32_t j2 = a.normalised_index(i2);
    ZRReal s1 = parameter_of(*first_point);
    ZRReal s2 = parameter_of(*second_point);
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

construct_c_curve_approximation_point::construct_c_curve_approximation_point(gobject* target, edge* sample)
    : sample_link(sample), target_object(target)
{
}

bool construct_c_curve_approximation_point::ready() const
{
    return approximation && approximation->is_defined();
}

void construct_c_curve_approximation_point::carry_pending()
{
    clear_target(*target());
    construction::carry_pending();
}

void construct_c_curve_approximation_point::reset()
{
    auto* link = static_cast<edge*>(sample_link.Get());
    approximation = link->OtherEnd(target());
    approximation->bind_for_edge(link);
    flagged = false;
}

void construct_c_curve_approximation_point::evaluate()
{
    const auto* a = static_cast<const gcurve_approximation*>(approximation);
    const s_point p = a->sample_position(index_of(static_cast<const edge*>(sample_link.Get())));
    static_cast<gbasic_geomobj*>(target())->set_point(p);
}

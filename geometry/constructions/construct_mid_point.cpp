#include "geometry/constructions/construct_mid_point.h"

#include "geometry/solver/gmidpoint.h"

namespace
{
constexpr double RatioTolerance = 1e-8;

// a x + b y.
s_point combination(ZRReal a, const s_point& x, ZRReal b, const s_point& y)
{
    return s_vector_add(s_vector_scale_left(a, x), s_vector_scale_left(b, y));
}
}

construct_mid_point::construct_mid_point(gobject* x, gobject* y, gobject* target, int32_t mode)
    : gcirc_construction(target, 0), x_object(x), y_object(y), mode(mode)
{
}

bool construct_mid_point::ready() const
{
    return as_gobject(x_object)->is_defined() && as_gobject(y_object)->is_defined();
}

void construct_mid_point::evaluate()
{
    if (mode != 0)
        store(combination(ZRReal(0.5), x_point(), ZRReal(0.5), y_point()));
    else
        store(combination(ZRReal(2), x_point(), ZRReal(-1), y_point()));
}

void construct_mid_point::store(const s_point& p)
{
    record_defined();
    geometry().set_point(p);
}

construct_proportional_point::construct_proportional_point(gobject* x, gobject* y, gobject* target,
                                                           gobject* proportional, int32_t mode)
    : construct_mid_point(x, y, target, mode == 2 ? 1 : 0), proportional_vertex(proportional), proportional_mode(mode)
{
}

void construct_proportional_point::evaluate()
{
    const ZRReal t = static_cast<gproportionalpoint*>(as_gobject(proportional_vertex))->ratio();
    if (!t.IsFinite())
    {
        carry_pending();
        return;
    }
    const ZRReal one(1);
    switch (proportional_mode)
    {
    case 2:
        store(combination(one - t, x_point(), t, y_point()));
        return;
    case 1:
        // B from P and A: P = (1 - t) A + t B.
        if (fabs(t) < ZRReal(RatioTolerance))
            break;
        store(combination(t.Reciprocal(), x_point(), ((one - t) * t.Reciprocal()).Negated(), y_point()));
        return;
    default:
    {
        // A from P and B.
        if (fabs(one - t) < ZRReal(RatioTolerance))
            break;
        const ZRReal s = (one - t).Reciprocal();
        store(combination(s, x_point(), (s * t).Negated(), y_point()));
        return;
    }
    }
    carry_pending();
}

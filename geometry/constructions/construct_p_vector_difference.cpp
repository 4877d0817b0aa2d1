#include "geometry/constructions/construct_p_vector_difference.h"

#include "geometry/solver/edge.h"

construct_p_vector_difference::construct_p_vector_difference(gobject* target, edge* difference)
    : gcirc_construction(target, 0), difference_edge(difference), neighbour(difference->OtherEnd(target)),
      reversed(difference->second() != target ? 1 : 0)
{
}

edge* construct_p_vector_difference::difference() const
{
    return static_cast<edge*>(as_gobject(difference_edge));
}

void construct_p_vector_difference::evaluate()
{
    s_vector v = as_gobject(difference_edge)->get_vector();
    if (!v.x.IsFinite() || !v.y.IsFinite())
    {
        carry_pending();
        return;
    }
    if (reversed)
        v = v.negated();
    // The target is defined again: a point that an earlier pass left
    // undefined must not stay so once the vector is known.
    record_defined();
    geometry().set_point(s_vector_add(neighbour->get_point(), v));
}

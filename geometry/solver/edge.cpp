#include "geometry/solver/edge.h"

edge::edge(gobject* first, gobject* second) : first_end(first), second_end(second)
{
    set_dof(1);
}

void edge::on_added(constraint_engine&)
{
    attach();
}

void edge::attach()
{
    first_end->insert_incident_edge(this);
    if (second_end)
        second_end->insert_incident_edge(this);
}

void edge::on_removed()
{
    // Holding the edge keeps it alive while the endpoints let go of it.
    RefCountPtr keep(this);
    first_end->remove_incident_edge(this);
    if (second_end)
        second_end->remove_incident_edge(this);
}

bool edge::propagate_delete_mark()
{
    if (has_flag(DeleteMark))
        return false;
    if (!first_end->has_flag(DeleteMark) && !(second_end && second_end->has_flag(DeleteMark)))
        return false;
    set_flag(DeleteMark);
    return true;
}

void edge::release_orphans()
{
    if (has_flag(DeleteMark))
        return;
    first_end->clear_flag(OrphanMark);
    if (second_end)
        second_end->clear_flag(OrphanMark);
}

void edge::mark_orphan()
{
    set_flag(OrphanMark);
}

gobject* edge::OtherEnd(const gobject* end) const
{
    return end == first_end ? second_end : first_end;
}

#include "geometry/solver/gimage.h"

gimage::gimage(gobject* transformation, gobject* object, bool source, int32_t weight)
    : edge(transformation, object), source_side(source)
{
    set_dof(weight);
}

void gimage::pair(gimage& source, gimage& image)
{
    source.partner_edge = &image;
    image.partner_edge = &source;
    source.insert_incident_edge(&image);
    image.insert_incident_edge(&source);
}

bool gimage::propagate_delete_mark()
{
    bool changed = edge::propagate_delete_mark();
    if (has_flag(DeleteMark) && partner_edge && !partner_edge->has_flag(DeleteMark))
    {
        partner_edge->set_flag(DeleteMark);
        changed = true;
    }
    return changed;
}

void gimage::on_removed()
{
    // Each edge of the pair holds the other in its incident list: letting go
    // of the partner here breaks the cycle of counted handles.
    RefCountPtr keep(this);
    if (partner_edge)
    {
        gimage* other = partner_edge;
        partner_edge = nullptr;
        remove_incident_edge(other);
        if (other->partner_edge == this)
        {
            other->partner_edge = nullptr;
            other->remove_incident_edge(this);
        }
    }
    edge::on_removed();
}

#include "geometry/constructions/gcirc_construction.h"

#include "geometry/solver/gbasic_circle.h"

void gcirc_construction::carry_pending()
{
    target()->clear_flag(gobject::DefinedFlag);
    target()->clear_status(gobject::EvaluatedStatus);
    construction::carry_pending();
}

bool is_defined_object(const gobject* object)
{
    return object && object->is_defined();
}

void gcirc_construction::write_circle(const s_circle& circle) const
{
    static_cast<gbasic_circle*>(target())->set_circle(circle);
}

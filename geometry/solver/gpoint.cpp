#include "geometry/solver/gpoint.h"

#include "geometry/solver/constraint_engine.h"
#include "numeric/s_region.h"

gpoint::gpoint() : gpoint(s_point(0, 0)) {}

gpoint::gpoint(const s_point& position)
{
    value_record().set_point(position);
    clear_lock(HardFixLock);
    set_lock(LockableLock | DrawnPositionLock);
    clear_status(0x6000);
    set_status(0x1020);
}

void gpoint::SetPosition(const s_vector& position)
{
    value_record().set_point(s_point(position));
}

void gpoint::move_by(const s_vector& shift)
{
    SetPosition(s_vector_add(get_point(), shift));
}

bool gpoint::bounding_region(s_region& region) const
{
    region = s_region::from_points(get_point(), get_point());
    return true;
}

gobject* gpoint::make_image(constraint_engine& engine, gobject* transformation, image_listener* listener)
{
    return engine.make_image(transformation, this, listener, true);
}

gobject* gpoint::new_image_object(const transform& map) const
{
    return new gpoint(map.apply_to_point(get_point()));
}

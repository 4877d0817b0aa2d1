#pragma once

#include "geometry/solver/gobject.h"

#include <cstdint>

// The registration state of an object the document took out of the solve
// for a while: every walk of the engine passes it by, as it passes deleted
// objects, but a purge of the deleted objects keeps it, so that it can take
// part again. The deletion protocol still counts it as part of the figure.
inline constexpr uint16_t gobject_disabled_state = 3;

inline bool gobject_is_disabled(const gobject& object)
{
    return object.state() == gobject_disabled_state;
}

// Taken by the engine's walks: neither deleted nor disabled.
inline bool gobject_is_live(const gobject& object)
{
    return !object.is_deleted() && !gobject_is_disabled(object);
}

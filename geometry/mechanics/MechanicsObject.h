#pragma once

#include "geometry/solver/gobject.h"

// The base of the mechanics objects (springs, dampers, forces, torques,
// motors). In the constraint graph they serve as constraint managers: when
// the peeling is stuck the engine asks them to take responsibility for a
// vertex.
class MechanicsObject : public gobject
{
public:
    // Whether the manager takes responsibility for the vertex.
    virtual bool manager_accept(gobject* vertex) = 0;
    // Drops what the last accept prepared.
    virtual void manager_undo() = 0;
    // Makes the last accept permanent; it may queue objects in the engine.
    virtual void manager_commit(constraint_engine& engine) = 0;
    // Clears the manager's state before a solve.
    virtual void manager_reset() = 0;
};

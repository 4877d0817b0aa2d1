#pragma once

#include "geometry/solver/gdistance.h"
#include "geometry/symedges/SymEdge.h"

// The exact twin of a tangency: the facade makes it wherever two curves
// must touch. The touching keeps no value of its own; its scalar value is
// the exact 0.
class SymTangency : public gtangency, public SymEdge
{
public:
    SymTangency(gobject* first, gobject* second) : gtangency(first, second) {}

    void accept(gobjectVisitor& visitor) override;
};

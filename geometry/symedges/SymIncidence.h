#pragma once

#include "geometry/solver/gdistance.h"
#include "geometry/symedges/SymEdge.h"

// The exact twin of an incidence: symbolic graphs use it wherever the
// numeric graph has an incidence. Its scalar value is the exact 0.
class SymIncidence : public gincidence, public SymEdge
{
public:
    SymIncidence(gobject* first, gobject* second) : gincidence(first, second) {}

    void accept(gobjectVisitor& visitor) override;
};

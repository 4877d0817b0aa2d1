#pragma once

#include "geometry/solver/gdistance.h"
#include "geometry/symedges/MeasuredSymEdge.h"

// A distance between two objects with an exact value. A distance made
// without an exact value of its own (a congruence's) keeps the exact 0 and
// takes no part in the variable protocol.
class SymDistance : public MeasuredSymEdge<gdistance>
{
public:
    SymDistance(gobject* first, gobject* second, const SymScalar& value, bool has_exact_value);
    SymDistance(gobject* first, gobject* second, bool has_exact_value);

    void accept(gobjectVisitor& visitor) override;
    bool has_exact_value() const { return exact_flag; }

protected:
    bool TakesPartInVariables() const override { return exact_flag; }

private:
    bool exact_flag;
};

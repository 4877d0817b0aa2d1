#pragma once

#include "geometry/engine/SymGeomObj.h"
#include "geometry/solver/gmidpoint.h"

// The midpoint relation of the exact figure: once two of its three points
// are known it computes the third exactly.
class SymGMidpoint : public gmidpoint, public SymGeomObj
{
public:
    SymGMidpoint(SymGeometryFormulas* context, gobject* first_end, gobject* second_end, gobject* midpoint)
        : gmidpoint(first_end, second_end, midpoint), SymGeomObj(context)
    {
    }

    void accept(gobjectVisitor& visitor) override;

protected:
    std::unique_ptr<construction> construction_for(int32_t peeled) override;
};

#pragma once

#include "geometry/engine/SymGeomObj.h"
#include "geometry/solver/gcurve_tangent.h"

// The tangent relation of the exact figure: binds a curve, a point of
// contact and the tangent line, which it computes exactly.
class SymGCurveTangent : public gcurve_tangent, public SymGeomObj
{
public:
    SymGCurveTangent(SymGeometryFormulas* context, gobject* curve, gobject* point, gobject* line)
        : gcurve_tangent(curve, point, line), SymGeomObj(context)
    {
    }

    void accept(gobjectVisitor& visitor) override;

protected:
    // Only the line is ever computed.
    std::unique_ptr<construction> construction_for(int32_t peeled) override;
};

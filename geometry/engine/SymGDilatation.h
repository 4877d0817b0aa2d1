#pragma once

#include "geometry/engine/SymGCentralTransform.h"

// The dilatation by an exact factor about an exact centre.
class SymGDilatation : public SymGCentralTransformOf<gdilatation>
{
public:
    SymGDilatation(SymGeometryFormulas* library, const SymPoint& centre, const SymScalar& factor);

    bool is_dilation() const override { return true; }
    // The numeric factor and transform follow the exact map.
    void update_exact_transform() override;
    // A (nearly) zero numeric factor answers the exact factor's number, so
    // that the variables are not driven towards a degenerate factor.
    ZRReal NumericValue() const override;
};

#pragma once

#include "geometry/engine/SymGCentralTransform.h"

// The rotation by an exact angle about an exact centre.
class SymGRotation : public SymGCentralTransformOf<grotation>
{
public:
    SymGRotation(SymGeometryFormulas* library, const SymPoint& centre, const SymScalar& angle);

    // About the origin when the centre is exactly (0, 0), else about the
    // centre; the numeric angle and transform follow.
    void update_exact_transform() override;
};

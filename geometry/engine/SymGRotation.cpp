#include "geometry/engine/SymGRotation.h"

SymGRotation::SymGRotation(SymGeometryFormulas* library, const SymPoint& centre, const SymScalar& angle)
    : SymGCentralTransformOf<grotation>(library, centre, angle)
{
    update_exact_transform();
}

void SymGRotation::update_exact_transform()
{
    const SymScalar angle = ExactValue();
    TakeExactParameter(CentredAtOrigin() ? MakeRotationByAngle(angle) : MakeRotationAbout(Centre(), angle));
}

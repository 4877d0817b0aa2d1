#pragma once

#include "geometry/constructions/construct_ellipse.h"
#include "geometry/symconstructions/SymConstructionTwin.h"

// A conic from its equation constraint: the exact conic of the equation,
// of the drawn type and orientation, which the drawn conic then takes.
class SymConstructConicEquation : public SymConstructionTwin<construct_ellipse_equation>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    void evaluate() override;
};

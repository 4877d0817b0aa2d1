#pragma once

#include "geometry/engine/SymGTransform.h"
#include "geometry/solver/greflection.h"
#include "geometry/values/SymLine.h"

// The reflection in an exact mirror line. It is constructed as the numeric
// reflection is: from its mirror line, or from a point and its image.
class SymGReflection : public greflection, public SymGTransform
{
public:
    SymGReflection(SymGeometryFormulas* library, const SymLine& mirror);

    bool is_reflection() const override { return true; }
    void update_exact_transform() override;

    SymLine Mirror() const { return mirror; }

private:
    SymLine mirror;
};

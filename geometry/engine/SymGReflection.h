#pragma once

#include "geometry/engine/SymGTransform.h"
#include "geometry/solver/greflection.h"
#include "geometry/values/SymLine.h"

// The reflection in an exact axis line. It is constructed as the numeric
// reflection is, from its axis line or from a point and its image, by the
// exact twins of those constructions.
class SymGReflection : public greflection, public SymGTransform
{
public:
    SymGReflection(SymGeometryFormulas* library, const SymLine& axis);

    bool is_reflection() const override { return true; }
    void update_exact_transform() override;

    SymLine Axis() const { return axis; }
    // A new exact axis; the exact map follows at the next update.
    void SetAxis(const SymLine& value) { axis = value; }

protected:
    std::unique_ptr<construction> make_axis_construction(gobject* line) override;
    std::unique_ptr<construction> make_point_pair_construction(gobject* source, gobject* image) override;

private:
    SymLine axis;
};

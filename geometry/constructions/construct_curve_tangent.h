#pragma once

#include "geometry/constructions/gline_construction.h"

// The tangent line of a curve at a point of contact, at the curve
// parameter the point holds.
class construct_curve_tangent : public gline_construction
{
public:
    construct_curve_tangent(gobject* curve, gobject* point, gobject* target);

    bool ready() const override;
    void evaluate() override;

protected:
    gobject* curve() const { return as_gobject(curve_object); }
    gobject* point() const { return as_gobject(point_object); }

private:
    RefCountPtr curve_object;
    RefCountPtr point_object;
};

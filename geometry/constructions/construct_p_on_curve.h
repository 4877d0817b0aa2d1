#pragma once

#include "geometry/constructions/gcirc_construction.h"

class edge;

// A point kept on a curve: the point of the curve nearest where it is,
// searched from the curve parameter it holds, which it keeps for the next
// evaluation.
class construct_p_on_curve : public gcirc_construction
{
public:
    construct_p_on_curve(gobject* target, edge* on_curve);

    bool ready() const override;
    void evaluate() override;
    // Binds the curve.
    void reset() override;

protected:
    edge& curve_edge() const;
    gobject* curve_object() const { return curve; }
    gobject* curve = nullptr;

private:
    RefCountPtr on_curve_edge;
};

// A point that an animation moves along its curve: the curve's point at the
// animation's parameter.
class construct_p_animation : public construct_p_on_curve
{
public:
    construct_p_animation(gobject* target, edge* animation) : construct_p_on_curve(target, animation) {}

    void evaluate() override;
};

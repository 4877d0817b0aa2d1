#pragma once

#include "geometry/mechanics/MechanicsBinding.h"
#include "geometry/mechanics/MechanicsScaling.h"
#include "geometry/mechanics/MechanicsVariables.h"

class VariableEngine;

// The settings every mechanics object reads while it builds its force: the
// time variable (or the alternative one), the gravitational acceleration g,
// the inclination of the drawing against the horizontal, and whether masses
// are given as weights.
//
// The time record keeps the time variable as its first tracked scalar and
// the alternative time variable as its third; the scaling record keeps g as
// its scalar, the inclination as its angle and the masses-are-weights flag.
class MechanicsContext
{
public:
    // Time "____TIME" at 0 (also the alternative time), g = 9.81, the drawing
    // upright (inclination pi/2, so gravity acts fully downwards), masses in
    // mass units.
    MechanicsContext();

    // The variable that velocities and accelerations differentiate by.
    SymScalar Time() const { return times.Time(); }
    // An inertia value in the units the forces use: x / g when masses are
    // weights, else x.
    SymScalar Scaled(const SymScalar& x) const { return gravity.ScaledValue(x); }
    ZRReal Scaled(const ZRReal& x) const { return gravity.ScaledValue(x); }
    // The weight of the mass: (0, 0) in a horizontal drawing, else
    // (0, w sin inclination) with w = -m (weights) or -m g.
    SymVector Weight(const SymScalar& m) const { return gravity.SineComponent(m); }
    s_vector Weight(const ZRReal& m) const { return gravity.SineComponent(m); }

    void SetTimeVariable(const SymScalar& t) { times.first = t; }
    void SetAlternativeTime(const SymScalar& t, bool use);
    void SetGravity(const SymScalar& g) { gravity.m = g; }
    void SetInclination(const SymScalar& angle) { gravity.t = angle; }
    void SetMassesAreWeights(bool weights) { gravity.flag = weights; }
    const SymScalar& Gravity() const { return gravity.m; }
    const SymScalar& Inclination() const { return gravity.t; }

    // Ties g, the time variable and the inclination to the variable engine.
    void BindValues(VariableEngine& engine);
    // Takes the numbers the variable engine solved for them.
    void PullValues();

private:
    MechanicsVariables times;
    MechanicsScaling gravity;
    MechanicsBinding gravityBinding;
    MechanicsBinding timeBinding;
    MechanicsBinding inclinationBinding;
};

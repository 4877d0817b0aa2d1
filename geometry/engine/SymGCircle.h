#pragma once

#include "geometry/engine/SymGCirc.h"
#include "geometry/engine/SymGCurve.h"
#include "geometry/solver/gcircle.h"

class SymTransform;

// A circle of the figure inside the engine: a circle vertex about a centre
// point through a circumference point, with its exact circle. It places
// points on itself by angle and answers its equations. As a curve it has
// the base curve kind: no graph object stands behind its curve interface.
class SymGCircle : public gcircle, public SymGCirc, public SymGCurve
{
public:
    // The exact circle about the centre's exact point whose radius is the
    // exact distance to the circumference point, unsimplified.
    SymGCircle(SymGeometryFormulas* context, gobject* centre, gobject* circumference_point);

    bool try_construct(std::unique_ptr<construction>& out, bool build) override;
    void accept(gobjectVisitor& visitor) override;
    gcircle* new_from_points(gobject* centre, gobject* circumference_point) const override;
    edge* create_incidence(gobject* circumference_point) override;

    // (cx + r cos t, cy + r sin t).
    SymPoint PointAt(const SymScalar& t) const override;
    // The angle of p seen from the centre, in [0, 2 pi): atan2, plus 2 pi
    // where its cached value is negative.
    SymScalar ParameterOf(const SymPoint& p) const;
    // The line through p whose normal points from the centre to p.
    SymLine TangentAtPoint(const SymPoint& p) const override;
    // x and y of the point at a new variable "T" of value 1.
    bool GetParametricEquations(SymScalar& x, SymScalar& y) const;
    // The circle's equation in "X" and "Y".
    bool GetImplicitEquation(SymScalar& equation) const;
    // The same through the curve interface; a circle has one form only.
    bool GetParametricEquations(SymScalar& x, SymScalar& y, bool keep_symbolic) const override;
    bool GetImplicitEquation(SymScalar& equation, bool keep_symbolic) const override;
    SymGeometryFormulas* CurveContext() const override { return Context(); }
    // The radius was given (the given-value bit) and is free of variables.
    bool has_given_radius() const;

    // Maps the exact circle and, with it, the numeric one.
    void Transform(const SymTransform& map) override;
    void apply_sym_transform(const SymTransform& map);
    void assign_value(const SymGCircle& other);
    // The centre and a circumference point of the exact circle for another
    // value of one variable: its radius follows the variable where the
    // radius holds it. False when the centre or radius is not finite there.
    bool EvaluateAtVariable(const SymScalar& variable, const ZRReal& value, s_point& centre,
                            s_point& circumference_point) const;
};

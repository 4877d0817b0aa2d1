#pragma once

#include "geometry/engine/SymDraggableCurve.h"
#include "geometry/engine/SymGParametricCurve.h"

// The polar graph r = f(phi) for phi in a numeric range, held as the
// parametric curve (r*cos phi', r*sin phi') in phi, where phi' is phi in
// radians (phi*pi/180 when phi is measured in degrees). The other variables
// of r are its parameters, which dragging moves.
class SymGPolarFunction : public SymGParametricCurve, public SymDraggableCurve
{
public:
    SymGPolarFunction(SymGeometryFormulas* context, const SymScalar& r, const SymScalar& phi, ZRReal lower,
                      ZRReal upper, bool degrees);

    // The curve is drawn over its parameter.
    SymScalar OwnVariable() const override { return ParameterVariable(); }
    int32_t kind_code() const override { return 19; }
    // Given by its expression at weight 0; otherwise only an equation edge
    // at weight 1 determines it.
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;

    // The constructor's expression steps on this object.
    void SetExpression(const SymScalar& r, const SymScalar& phi, bool degrees);
    // The radius expression in the form the degree flag asks for.
    const SymScalar& CurrentDefiningExpression() const { return degrees ? degreeForm : radianForm; }
    bool InDegrees() const { return degrees; }

    // E[phi := a] - b: the target as angle a and radius b.
    SymScalar Residual(ZRReal a, ZRReal b) override;
    // The Cartesian target turned into the angle of the nearest curve point
    // and the distance from the origin first.
    ZRReal Solve(int i, ZRReal z0, ZRReal a, ZRReal b, int& status) override;
    ZRReal SolveFresh(int i, ZRReal a, ZRReal b, int& status) override;

private:
    void UpdateParameters();
    // The nearest curve point's angle and the target's distance from the
    // origin.
    void PolarTarget(ZRReal a, ZRReal b, ZRReal& angle, ZRReal& radius) const;

    SymScalar working;
    SymScalar degreeForm;
    SymScalar radianForm;
    bool degrees = false;
};

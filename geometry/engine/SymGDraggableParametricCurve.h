#pragma once

#include "geometry/engine/SymDraggableCurve.h"
#include "geometry/engine/SymGParametricCurve.h"

// A parametric curve (x(t), y(t)) whose other variables are parameters that
// dragging moves: the given curve answers every curve question, and a
// working copy with named functions replaced by their definitions serves the
// parameters and the drag.
class SymGDraggableParametricCurve : public SymGParametricCurve, public SymDraggableCurve
{
public:
    SymGDraggableParametricCurve(SymGeometryFormulas* context, const SymScalar& x, const SymScalar& y,
                                 const SymScalar& t, ZRReal lower, ZRReal upper);

    // The curve is drawn over its parameter.
    SymScalar OwnVariable() const override { return ParameterVariable(); }
    int32_t kind_code() const override { return 26; }
    // Given at weight 0, an equation edge at weight 1, an image edge at
    // weight 2.
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;

    // A new given curve; the working curve and the parameters follow.
    void SetCurve(const SymScalar& x, const SymScalar& y, const SymScalar& t);
    // A new given curve alone (an exact image): working curve and parameters
    // stay.
    using SymGParametricCurve::SetCurve;
    const SymParametricCurve& WorkingCurve() const { return working; }

    // Newton's method in the curve parameter and parameter i together, from
    // the parameter of the curve point nearest (a, b) and z0; status 2 when
    // it converged, else 1 and z0.
    ZRReal Solve(int i, ZRReal z0, ZRReal a, ZRReal b, int& status) override;
    // Solve from the parameter's current value.
    ZRReal SolveFresh(int i, ZRReal a, ZRReal b, int& status) override;
    // s is a value of the curve parameter: the parameter that moves the
    // curve point there most across the curve.
    int ChooseParameter(ZRReal s, const SymScalarList& excluded) override;

private:
    void UpdateParameters();

    SymParametricCurve working;
};

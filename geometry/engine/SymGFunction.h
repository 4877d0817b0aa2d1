#pragma once

#include "geometry/engine/SymDraggableCurve.h"
#include "geometry/engine/SymGAbstractParametricCurve.h"
#include "geometry/values/SymVector.h"

#include <functional>

class SymGDraggableParametricCurve;
class SymTransform;
class image_listener;

// The graph y = f(x) of an expression in its variable x, for x in a numeric
// range. The other variables of f are its parameters, which dragging moves.
// As a curve it is (x, f(x)) in the parameter x.
class SymGFunction : public SymGAbstractParametricCurve, public SymDraggableCurve
{
public:
    SymGFunction(SymGeometryFormulas* context, const SymScalar& f, const SymScalar& x, ZRReal lower, ZRReal upper);
    // Over the range [0, 0].
    SymGFunction(SymGeometryFormulas* context, const SymScalar& f, const SymScalar& x);

    int32_t kind_code() const override { return 18; }
    void accept(gobjectVisitor& visitor) override;
    // Given by its expression at weight 0; an equation edge at weight 1; an
    // image edge at weight 2, where a function graph computed from its image
    // must be the image of a translation or dilatation; nothing else.
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;

    void SetDefiningExpression(const SymScalar& f);
    void SetExpressionAndVariable(const SymScalar& x, const SymScalar& f);
    const SymScalar& DefiningExpression() const { return defining; }
    const SymScalar& Working() const { return working; }

    SymScalar XExpression() const override { return variable; }
    SymScalar YExpression() const override { return defining; }
    SymScalar ParameterVariable() const override { return variable; }
    SymScalar OwnVariable() const override { return variable; }

    // (t, f(t)).
    SymPoint PointAt(const SymScalar& t) const override;
    // f'(t)*(X - t) - (Y - f(t)) = 0.
    SymLine TangentAtParameter(const SymScalar& t) const override;
    // The equation Y = f in a new variable "Y".
    bool GetImplicitEquation(SymScalar& equation, bool keep_symbolic) const override;

    // The vertical projection (q.x, f(q.x)); the search over the range where
    // f is not finite there.
    s_point numeric_nearest_point(const s_point& q, ZRReal& t) const override;
    // The secant over 0.00001.
    s_line numeric_tangent_at(const s_point& p, const ZRReal& t) const override;

    // E[x := a] - b.
    SymScalar Residual(ZRReal a, ZRReal b) override;

    // Translations and dilatations map a graph to a graph; every other map
    // gives a draggable parametric curve.
    gobject* make_image(constraint_engine& engine, gobject* transformation, image_listener* listener) override;
    // f[x := x - vx] + vy.
    SymScalar Translated(const SymVector& v) const;
    // k*f[x := (x - (1 - k)*cx)/k] + (1 - k)*cy.
    SymScalar Dilated(const SymVector& centre, const SymScalar& k) const;
    // The exact images of this known graph stored into the determined curve,
    // through the inverse when that curve is the pre-image.
    void EvaluateTranslationImage(SymGFunction& determined, const SymVector& v, bool invert) const;
    void EvaluateDilatationImage(SymGFunction& determined, const SymVector& centre, const SymScalar& k,
                                 bool invert) const;
    void EvaluateGeneralImage(SymGDraggableParametricCurve& determined, const SymTransform& map, bool invert) const;

    // The range's ends mapped as the points (end, 0), smaller x first.
    static void NumericRangeImage(ZRReal lower, ZRReal upper, const std::function<s_point(const s_point&)>& map,
                                  ZRReal& low, ZRReal& high);

private:
    // The working expression and the parameters, from the defining
    // expression.
    void UpdateParameters();
    // The graph as the curve (T, f[x := T]) in a new variable "T".
    SymParametricCurve AsCurveInNewVariable() const;

    SymScalar working;
    SymScalar defining;
    SymScalar variable;
};

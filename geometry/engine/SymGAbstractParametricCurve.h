#pragma once

#include "algebra/numbers/ZRReal.h"
#include "algebra/scalar/SymScalar.h"
#include "geometry/engine/SymGCurve.h"
#include "geometry/engine/SymGeomObj.h"
#include "geometry/solver/gcurve.h"
#include "numeric/s_line.h"
#include "numeric/s_vector.h"

// The curves of a figure given by two expressions x(t), y(t) in a parameter
// variable t: parametric curves, function graphs, polar functions,
// draggable parametric curves, loci and envelopes. A graph vertex with the
// exact curve interface, it keeps the numeric range of its parameter and
// answers the numeric curve questions of the numeric constructions (point at
// a parameter, nearest point, tangent) by sampling its own expressions.
//
// The range bounds the nearest-point search and scales the numeric tangent
// step; it does not restrict PointAt.
class SymGAbstractParametricCurve : public gcurve, public SymGCurve, public SymGeomObj
{
public:
    SymGAbstractParametricCurve(SymGeometryFormulas* context, ZRReal lower, ZRReal upper);

    void SetParameterRange(ZRReal lower, ZRReal upper);
    ZRReal LowerEnd() const { return lower; }
    ZRReal UpperEnd() const { return upper; }

    // Copies of the curve's expressions and of its parameter variable.
    virtual SymScalar XExpression() const = 0;
    virtual SymScalar YExpression() const = 0;
    virtual SymScalar ParameterVariable() const = 0;

    // Construction choice: given by its expressions at weight 0; at weight 2
    // with an image edge first, the image of the curve at the edge's other
    // side.
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;

    // The numeric curve.
    // (x(t), y(t)) evaluated numerically.
    s_point numeric_point_at(const ZRReal& t) const override;
    // Searched over the parameter range.
    s_point numeric_nearest_point(const s_point& q, ZRReal& t) const override;
    // The degenerate line 0*x + 0*y + 1 = 0 here. p is not used.
    s_line numeric_tangent_at(const s_point& p, const ZRReal& t) const override;

    // The curve interface.
    // The tangent at the curve parameter nearest p, found numerically: exact
    // in the curve's other variables, a floating constant in the parameter.
    SymLine TangentAtPoint(const SymPoint& p) const override;
    // x(t) and y(t); unless keep_symbolic, every variable but t is replaced
    // by its number and the intermediate variables by their definitions.
    bool GetParametricEquations(SymScalar& x, SymScalar& y, bool keep_symbolic) const override;
    int CurveKind() const override { return kind_code(); }
    SymGeometryFormulas* CurveContext() const override { return Context(); }

protected:
    // The image construction from the pending image edge, when the edge is
    // one: the curve at the edge's partner mapped through the edge's
    // transformation (inverted when this curve is the source of the pair).
    bool OfferImage(std::unique_ptr<construction>& out, bool build, edge* image_edge);
    // The function-equation construction from the pending equation edge.
    bool OfferFunctionEquation(std::unique_ptr<construction>& out, bool build, edge* equation);
    // x and y read as expressions in the parameter alone: with keep_symbolic
    // resolved; otherwise unshared with every other variable replaced by its
    // number.
    void ExpressionsForEquations(SymScalar& x, SymScalar& y, bool keep_symbolic) const;
    // The secant from the point of parameter t to the point a step h on.
    s_line SecantAt(const ZRReal& t, const ZRReal& h) const;
    // The golden-section search for the parameter of the point nearest q;
    // an empty range gives its single value.
    ZRReal NearestParameter(const s_point& q, ZRReal start) const;

private:
    ZRReal lower;
    ZRReal upper;
};

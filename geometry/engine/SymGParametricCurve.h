#pragma once

#include "geometry/engine/SymGAbstractParametricCurve.h"
#include "geometry/values/SymParametricCurve.h"

class SymTransform;
class image_listener;

// The curve (x(t), y(t)) for t in a numeric range: the concrete class of the
// expression curves and the base of polar functions, draggable parametric
// curves, loci and envelopes.
class SymGParametricCurve : public SymGAbstractParametricCurve
{
public:
    SymGParametricCurve(SymGeometryFormulas* context, const SymScalar& x, const SymScalar& y, const SymScalar& t,
                        ZRReal lower, ZRReal upper);
    // x and y the integer 0 until the owner sets them.
    SymGParametricCurve(SymGeometryFormulas* context, const SymScalar& t, ZRReal lower, ZRReal upper);

    int32_t kind_code() const override { return graph_kind_code; }
    void accept(gobjectVisitor& visitor) override;

    const SymParametricCurve& Curve() const { return value; }
    void SetCurve(const SymParametricCurve& curve) { value = curve; }

    SymScalar XExpression() const override { return value.X(); }
    SymScalar YExpression() const override { return value.Y(); }
    SymScalar ParameterVariable() const override { return value.Parameter(); }

    // The secant from t over a thousandth of the parameter range.
    s_line numeric_tangent_at(const s_point& p, const ZRReal& t) const override;

    // (x(t0), y(t0)).
    SymPoint PointAt(const SymScalar& t0) const override;
    // -y'(t0)*(X - x(t0)) + x'(t0)*(Y - y(t0)) = 0, the derivatives taken
    // with the intermediate variables carried out.
    SymLine TangentAtParameter(const SymScalar& t0) const override;
    // implicitize(x, y, t), pending: the simplifier eliminates t later.
    bool GetImplicitEquation(SymScalar& equation, bool keep_symbolic) const override;

    // The image under a transformation vertex: a new parametric curve of the
    // mapped expressions over the same range, registered with its image
    // edges; the image already there when the graph has one.
    gobject* make_image(constraint_engine& engine, gobject* transformation, image_listener* listener) override;
    // The image of this known curve stored into the curve determined by the
    // image relation, through the inverse when that curve is the pre-image.
    void EvaluateImage(SymGParametricCurve& determined, const SymTransform& map, bool invert) const;
    // Takes mapped equations as its own, in the source's parameter and over
    // its range; false, and nothing changed, for a source that is no
    // parametric-family curve.
    bool TakeImageEquations(const SymScalar& x, const SymScalar& y, const SymGCurve& source) override;

protected:
    // The curve mapped by the exact map of a transformation vertex, over the
    // same range; null when the vertex has no exact map.
    virtual SymGParametricCurve* NewImage(gobject* transformation) const;

private:
    static constexpr int32_t graph_kind_code = 25;
    SymParametricCurve value;
};

// The exact map of a transformation vertex; false for any other object.
bool ExactMapOf(gobject* transformation, SymTransform& map);

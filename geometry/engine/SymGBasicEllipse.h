#pragma once

#include "algebra/scalar/SymScalar.h"
#include "geometry/engine/SymGCurve.h"
#include "geometry/engine/SymGeomObj.h"
#include "geometry/values/SymEllipse.h"

class gobject;
class SymTransform;

// The exact half of a conic of the figure: the exact conic its
// constructions store, read through the curve interface (points at a
// parameter, tangents, the implicit equation) and inverted from a point to
// its parameter for points bound to the conic.
class SymGBasicEllipse : public SymGCurve, public SymGeomObj
{
public:
    explicit SymGBasicEllipse(SymGeometryFormulas* context);
    ~SymGBasicEllipse() override;

    // The stored exact conic.
    const SymEllipse& Value() const { return value; }
    SymEllipse& Value() { return value; }
    void SetValue(const SymEllipse& conic) { value = conic; }

    // The first semi-axis a, the second b (its magnitude for a hyperbola)
    // and the direction (cos, sin) of the first axis.
    virtual void GetAxes(SymScalar& a, SymScalar& b, SymScalar& cosine, SymScalar& sine) const;
    // The coefficients of c1 X^2 + c2 Y^2 + 2 c3 X Y + 2 c4 X + 2 c5 Y + c6
    // = 0. An ellipse kept by its axes has them built from its axes, so
    // that they describe exactly the curve PointAt draws; every other conic
    // gives its stored coefficients.
    void GetCoefficients(SymScalar& c1, SymScalar& c2, SymScalar& c3, SymScalar& c4, SymScalar& c5,
                         SymScalar& c6) const;
    // The parameter at which PointAt gives p: an ellipse's in [0, 2 pi), a
    // hyperbola's unwrapped, a parabola's its signed distance from the axis
    // over twice the focal distance; 0 for a degenerate conic.
    SymScalar ParameterOf(const SymPoint& p) const;

    // The curve interface. An ellipse is centre + R(a cos t, b sin t), a
    // hyperbola centre + R(a / cos t, b tan t), a parabola vertex + R(a t^2,
    // -2 a t) with a its focal distance; a degenerate conic is the origin.
    SymPoint PointAt(const SymScalar& t) const override;
    // The line through p whose normal is half the equation's gradient there.
    SymLine TangentAtPoint(const SymPoint& p) const override;
    // The conic's equation in "X" and "Y"; without keep_symbolic its
    // coefficients are the floating numbers of the drawn conic. Always true.
    bool GetImplicitEquation(SymScalar& equation, bool keep_symbolic) const override;

    // Stores this conic mapped by t (by its inverse when inverse is set)
    // as the image's exact conic.
    void TransformInto(SymGBasicEllipse& image, const SymTransform& t, bool inverse) const;

    // The conic part of a conic vertex (kinds 2 and 27); null otherwise.
    static SymGBasicEllipse* FromGobject(gobject* object);

private:
    SymEllipse value;
};

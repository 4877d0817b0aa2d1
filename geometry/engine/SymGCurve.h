#pragma once

#include "algebra/scalar/SymScalar.h"
#include "geometry/values/SymLine.h"
#include "geometry/values/SymParametricCurve.h"
#include "geometry/values/SymPoint.h"

class SymGeometryFormulas;
class gobject;

// The exact face every curve of a figure that is not a straight line shows:
// circles, conics, function graphs, polar functions, parametric curves,
// loci and envelopes. Constructions of points on curves and of curve
// tangents, the area and perimeter builders and the measurements ask curves
// only through it.
//
// It is a second base beside the curve's graph part and holds no data; the
// graph part is reached again through FromCurveInterface. It does not
// derive from SymGeomObj, so that a curve whose symbolic part already is one
// (a circle) carries a single formula context.
class SymGCurve
{
public:
    // The curve kind of circles and of a conic part that stands alone:
    // curves of this kind have no graph object behind the interface.
    static constexpr int BaseCurveKind = 21;

    virtual ~SymGCurve() = default;

    // The exact point at parameter t.
    virtual SymPoint PointAt(const SymScalar& t) const = 0;
    // The exact tangent at a point object of the graph that lies on the
    // curve, at the parameter recorded for that point: a locus's own
    // parameter for its tracer, an animation's parameter, else the parameter
    // stored on the point (0 when none was stored). A curve without a graph
    // object behind it (a circle) skips the search.
    virtual SymLine TangentAtCurvePoint(gobject& point) const;
    // TangentAtPoint(PointAt(t)).
    virtual SymLine TangentAtParameter(const SymScalar& t) const;
    // The exact tangent at a point of the curve; the empty line here.
    virtual SymLine TangentAtPoint(const SymPoint& p) const;
    // The normal line at the curve point of parameter t, run through by u
    // at unit speed from that point. The normal and the point are named
    // through the curve's formula library when it has one.
    virtual SymParametricCurve NormalLineAt(const SymScalar& t, const SymScalar& u) const;
    // The graph kind of the curve for the parametric family (18, 19, 22 to
    // 26) and the central conic (27); BaseCurveKind otherwise.
    virtual int CurveKind() const { return BaseCurveKind; }
    // The coordinate expressions in the curve's parameter; false, and the
    // outputs untouched, for a curve without them.
    virtual bool GetParametricEquations(SymScalar& x, SymScalar& y, bool keep_symbolic) const;
    // The implicit equation in X and Y; false, and the output untouched,
    // for a curve without one.
    virtual bool GetImplicitEquation(SymScalar& equation, bool keep_symbolic) const;
    // The formula library through which the curve names the values it
    // builds; null for a curve that names nothing.
    virtual SymGeometryFormulas* CurveContext() const { return nullptr; }
    // Takes x and y, the source curve's parametric equations mapped by a
    // transformation, as its own equations in the source's parameter and
    // over the source's parameter range, as the image of the source; false,
    // and nothing changed, for a curve that cannot hold them (the base).
    virtual bool TakeImageEquations(const SymScalar& x, const SymScalar& y, const SymGCurve& source);

    // The graph object that holds the interface, for the curve kinds that
    // have one (18, 19, 22 to 27); null for every other curve (circles) and
    // for null.
    static gobject* FromCurveInterface(const SymGCurve* curve);
    // The curve interface of a graph object of a curve kind (2, 5, 18, 19,
    // 22 to 27); null for every other object and for null.
    static SymGCurve* FromGobject(gobject* object);

protected:
    SymGCurve() = default;
    SymGCurve(const SymGCurve&) = default;
    SymGCurve& operator=(const SymGCurve&) = default;
};

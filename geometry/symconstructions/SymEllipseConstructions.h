#pragma once

// The symbolic constructions of an ellipse from its centre or an axis end
// point, and of a point on a focus or a special point of a determined conic.

#include "geometry/constructions/construct_conic_points.h"
#include "geometry/constructions/construct_ellipse.h"
#include "geometry/constructions/linked_construction.h"
#include "geometry/symconstructions/SymConstructionTwin.h"
#include "geometry/values/SymEllipse.h"

// An ellipse about a given centre: the first axis end point and the second
// semi-axis stay free, as new variables holding the drawn ones.
class SymConstructEllipseC : public SymConstructionTwin<construct_ellipse_c>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    void evaluate() override;
};

// An ellipse through a given first axis end point: the centre and the second
// semi-axis stay free.
class SymConstructEllipseAx : public SymConstructionTwin<construct_ellipse_ax>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    void evaluate() override;
};

// An ellipse through a given first axis end point that touches a line or
// passes through a point: the centre stays free and the second semi-axis
// follows from the condition. It has no numeric step: only the exact value
// is derived.
class SymConstructEllipseAxT : public SymConstructionTwin<linked_construction>
{
public:
    // other: the tangency to a line, or a link to a point of the ellipse.
    SymConstructEllipseAxT(SymGeometryFormulas* library, gobject* ellipse, edge* axis, edge* other);

    void evaluate() override;
    // The ellipse keeps no degree of freedom.
    void after_plan() override;

    // The square of the second semi-axis of the ellipse about centre whose
    // first semi-axis ends at axisEnd and that touches the line.
    SymScalar SquareTouchingLine(const SymPoint& centre, const SymPoint& axisEnd, const SymLine& line) const;
    // The same for the ellipse through the point.
    SymScalar SquareThroughPoint(const SymPoint& centre, const SymPoint& axisEnd,
                                 const SymPoint& point) const;
};

// A point on a focus of a determined conic (for a parabola its vertex or
// focus), on the focus the drawing chose.
class SymConstructCConicFocus : public SymConstructionTwin<construct_c_conic_focus>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The pass's names restart before the conic is bound.
    void reset() override;
    void evaluate() override;
    void post_evaluate() override {}
};

// A point on the centre or an axis end point of a determined conic.
class SymConstructCEllipseSpecialPoint : public SymConstructionTwin<construct_c_ellipse_special_point>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    void evaluate() override;
};

// The exact foci of the conic in the order of the numeric foci n1, n2: the
// first is the one nearer n1.
void OrderedExactFoci(const SymEllipse& conic, const s_point& n1, const s_point& n2, SymPoint& first,
                      SymPoint& second);

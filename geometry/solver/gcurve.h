#pragma once

#include "geometry/solver/vertex.h"
#include "numeric/s_circle.h"
#include "numeric/s_line.h"

// A curve of the figure: the vertex base of the conics and of the curves
// given by expressions. It answers the numeric curve questions the numeric
// constructions ask (nearest point, tangent, touching circle) through two
// operations each curve class computes its own way.
class gcurve : public vertex
{
public:
    // The curve point nearest q; t is where a search starts and receives the
    // curve parameter of the point found.
    virtual s_point numeric_nearest_point(const s_point& q, ZRReal& t) const = 0;
    // The nearest point searched from parameter 0; the parameter is dropped.
    s_point nearest_point(const s_point& q) const;
    // The nearest point from the given start (the start-dependent
    // placements of a point on a curve share it).
    s_point nearest_point_from(const s_point& q, ZRReal& t) const { return numeric_nearest_point(q, t); }
    // The curve point nearest the projection of q onto the y axis.
    s_point nearest_point_from_y_axis(const s_point& q) const;
    // The tangent at the curve point p of parameter t.
    virtual s_line numeric_tangent_at(const s_point& p, const ZRReal& t) const = 0;
    // The circle of curvature at the curve point nearest p; failure 1 and
    // the unit circle where the curve has none there.
    virtual s_circle curvature_circle(const s_point& p, int32_t& failure) const;

    // The graph object's curve questions, answered by the two above.
    bool project_point(const s_point& p, s_point& out, ZRReal& parameter) const override;
    bool tangent_line_at(const s_point& p, const ZRReal& parameter, s_line& out) const override;
};

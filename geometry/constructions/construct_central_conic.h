#pragma once

#include "geometry/constructions/conic_construction.h"

// The constructions of a conic from points on it and from its foci. A
// construction that uses fewer than the five conditions of a conic keeps
// the rest from the target's current conic: its centre, its foci, its
// minor semi-axis or the orientation of its axes.

// Through one point, keeping the foci (a parabola keeps its focus and
// axis direction).
class construct_central_conic_oncurve : public conic_construction
{
public:
    construct_central_conic_oncurve(gobject* target, edge* on_curve, int32_t kept_type);
    bool ready() const override;

protected:
    bool compute(s_ellipse& out) const override;

private:
    int32_t kept_type;
};

// Through two points, keeping the centre and as much of the shape as fits.
class construct_central_conic_oncurve2 : public conic_construction
{
public:
    construct_central_conic_oncurve2(gobject* target, edge* first, edge* second);

protected:
    bool compute(s_ellipse& out) const override;
};

// Through three points, keeping the centre.
class construct_central_conic_oncurve3 : public conic_construction
{
public:
    construct_central_conic_oncurve3(gobject* target, edge* first, edge* second, edge* third);

protected:
    bool compute(s_ellipse& out) const override;
};

// Through four points: the conic of their pencil nearest the current one.
class construct_central_conic_oncurve4 : public conic_construction
{
public:
    construct_central_conic_oncurve4(gobject* target, edge* first, edge* second, edge* third, edge* fourth);

protected:
    bool compute(s_ellipse& out) const override;
};

// Through five points.
class construct_central_conic_oncurve5 : public conic_construction
{
public:
    construct_central_conic_oncurve5(gobject* target, edge* first, edge* second, edge* third, edge* fourth,
                                     edge* fifth);

protected:
    bool compute(s_ellipse& out) const override;
};

// One focus given; the other focus and the minor semi-axis are kept.
class construct_central_conic_focus : public conic_construction
{
public:
    construct_central_conic_focus(gobject* target, edge* focus, int32_t kept_type);

protected:
    bool compute(s_ellipse& out) const override;

private:
    int32_t kept_type;
};

// Both foci given, in the order of their focus indices; the minor
// semi-axis is kept.
class construct_central_conic_focus_focus : public conic_construction
{
public:
    construct_central_conic_focus_focus(gobject* target, edge* first_focus, edge* second_focus,
                                        int32_t kept_type);

protected:
    bool compute(s_ellipse& out) const override;

private:
    int32_t kept_type;
};

// A point on the curve and one focus; the other focus is kept.
class construct_central_conic_oncurve_focus : public conic_construction
{
public:
    construct_central_conic_oncurve_focus(gobject* target, edge* on_curve, edge* focus, int32_t kept_type);

protected:
    bool compute(s_ellipse& out) const override;

private:
    bool compute_parabola(s_ellipse& out) const;
    int32_t kept_type;
};

// A point on the curve and both foci.
class construct_central_conic_oncurve_focus_focus : public conic_construction
{
public:
    construct_central_conic_oncurve_focus_focus(gobject* target, edge* on_curve, edge* first_focus,
                                                edge* second_focus, int32_t kept_type);

protected:
    bool compute(s_ellipse& out) const override;

private:
    int32_t kept_type;
};

#pragma once

#include "geometry/constructions/conic_construction.h"

// The constructions of an ellipse from its centre and axis end points, and
// from an equation. Each gives an ellipse (type 0); what the links do not
// fix is kept from the target's current conic.

// The centre given: the conic moves there.
class construct_ellipse_c : public conic_construction
{
public:
    construct_ellipse_c(gobject* target, edge* centre);

protected:
    bool compute(s_ellipse& out) const override;
};

// One axis end point given: the conic moves so that its second axis end
// point lands there.
class construct_ellipse_ax : public conic_construction
{
public:
    construct_ellipse_ax(gobject* target, edge* axis);

protected:
    bool compute(s_ellipse& out) const override;
};

// Two axis end points given: the centre lies on the circle over them, on
// the side where the current centre lies.
class construct_ellipse_ax_ax : public conic_construction
{
public:
    construct_ellipse_ax_ax(gobject* target, edge* first_axis, edge* second_axis);

protected:
    bool compute(s_ellipse& out) const override;
};

// The centre and one axis end point given: the other semi-axis keeps its
// length.
class construct_ellipse_c_ax : public conic_construction
{
public:
    construct_ellipse_c_ax(gobject* target, edge* centre, edge* axis);

protected:
    bool compute(s_ellipse& out) const override;
};

// The centre and both axis end points given.
class construct_ellipse_c_ax_ax : public conic_construction
{
public:
    construct_ellipse_c_ax_ax(gobject* target, edge* centre, edge* first_axis, edge* second_axis);

protected:
    bool compute(s_ellipse& out) const override;
};

// The conic of an equation edge, its sign kept in step with the current
// conic so that the equation does not flip between evaluations.
class construct_ellipse_equation : public conic_construction
{
public:
    construct_ellipse_equation(gobject* target, edge* equation);

    bool ready() const override { return true; }
    void reset() override {}

protected:
    bool compute(s_ellipse& out) const override;
};

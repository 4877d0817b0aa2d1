#pragma once

#include "geometry/constructions/gcirc_construction.h"

// A point from two others: the midpoint of X and Y (mode non-zero), or the
// end point for which X is the midpoint and Y the other end (mode 0).
class construct_mid_point : public gcirc_construction
{
public:
    construct_mid_point(gobject* x, gobject* y, gobject* target, int32_t mode);

    bool ready() const override;
    void evaluate() override;

    gobject* x_input() const { return as_gobject(x_object); }
    gobject* y_input() const { return as_gobject(y_object); }
    int32_t midpoint_mode() const { return mode; }

protected:
    s_point x_point() const { return as_gobject(x_object)->get_point(); }
    s_point y_point() const { return as_gobject(y_object)->get_point(); }
    // A successful evaluation: the point becomes the target's value.
    void store(const s_point& p);

private:
    RefCountPtr x_object;
    RefCountPtr y_object;
    int32_t mode;
};

// A point that divides two others in the ratio t of its relation vertex:
// mode 2 computes P = (1 - t) A + t B from (A, B), mode 1 computes B from
// (P, A) and mode 0 computes A from (P, B).
class construct_proportional_point : public construct_mid_point
{
public:
    construct_proportional_point(gobject* x, gobject* y, gobject* target, gobject* proportional, int32_t mode);

    void evaluate() override;

    gobject* proportional() const { return as_gobject(proportional_vertex); }
    // 2: the dividing point, 1: the second end, 0: the first end.
    int32_t role() const { return proportional_mode; }

private:
    RefCountPtr proportional_vertex;
    int32_t proportional_mode;
};

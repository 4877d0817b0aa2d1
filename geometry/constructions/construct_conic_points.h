#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/constructions/construction.h"
#include "geometry/solver/gobject.h"
#include "numeric/s_vector.h"

class edge;
class gbasic_geomobj;
class gobject;

// A point that stands on a special point of a determined conic: its centre,
// or the end of an axis that it is nearest, on the side where it lies now.
class construct_c_ellipse_special_point : public construction
{
public:
    // centre 1 puts the point on the centre, 0 on an axis end point.
    construct_c_ellipse_special_point(gobject* target, edge* link, int32_t centre);

    bool ready() const override;
    void carry_pending() override;
    void evaluate() override;
    void after_plan() override;
    // Finds the conic and, for an axis end point, the axis and the end the
    // point is nearest now.
    void reset() override;
    gobject* target() const override { return as_gobject(target_object); }

    int32_t mode() const { return special_point_mode; }
    int32_t sign() const { return vertex_sign; }

private:
    int32_t special_point_mode;
    int32_t vertex_sign = 1;
    RefCountPtr link_edge;
    gobject* conic = nullptr;
    RefCountPtr target_object;
};

// A point that stands on a focus of a determined conic. It keeps to the
// focus on the side of the centre where it was when the construction was
// made, so that a conic whose focal axis turns does not swap its foci.
class construct_c_conic_focus : public construction
{
public:
    construct_c_conic_focus(gobject* target, edge* focus_link);

    bool ready() const override;
    void carry_pending() override;
    void evaluate() override;
    void after_plan() override;
    gobject* target() const override { return as_gobject(target_object); }

    int32_t chosen() const { return chosen_focus; }

private:
    int32_t chosen_focus;
    s_vector recorded_offset;
    RefCountPtr link_edge;
    gobject* conic;
    RefCountPtr target_object;
};

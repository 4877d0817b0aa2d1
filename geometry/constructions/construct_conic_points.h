#pragma once

#include "geometry/constructions/linked_construction.h"

// A point that stands on a special point of a determined conic: its centre,
// or the end of an axis that it is nearest, on the side where it lies now.
class construct_c_ellipse_special_point : public linked_construction
{
public:
    // centre 1 puts the point on the centre, 0 on an axis end point.
    construct_c_ellipse_special_point(gobject* target, edge* link, int32_t centre);

    void evaluate() override;
    void after_plan() override;
    // Finds the conic and, for an axis end point, the axis and the end the
    // point is nearest now.
    void reset() override;

    int32_t mode() const { return special_point_mode; }
    int32_t sign() const { return vertex_sign; }

private:
    int32_t special_point_mode;
    int32_t vertex_sign = 1;
};

// A point that stands on a focus of a determined conic. It keeps to the
// focus on the side of the centre where it was when the construction was
// made, so that a conic whose focal axis turns does not swap its foci.
class construct_c_conic_focus : public linked_construction
{
public:
    construct_c_conic_focus(gobject* target, edge* focus_link);

    void evaluate() override;
    void after_plan() override;

    int32_t chosen() const { return chosen_focus; }

private:
    int32_t chosen_focus;
    s_vector recorded_offset;
};

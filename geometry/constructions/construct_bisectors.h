#pragma once

#include "geometry/constructions/gline_construction.h"

// The perpendicular bisector of two points; coincident points keep the
// normal of the target's line.
class construct_perpendicular_bisector : public gline_construction
{
public:
    construct_perpendicular_bisector(gobject* a, gobject* b, gobject* target);

    bool ready() const override;
    void evaluate() override;

    gobject* a_input() const { return as_gobject(a_object); }
    gobject* b_input() const { return as_gobject(b_object); }

private:
    RefCountPtr a_object;
    RefCountPtr b_object;
};

// The bisector of two lines that the two selectors choose, with the sense
// the target's line had when the plan was made.
class construct_angle_bisector_mid_line : public gline_construction
{
public:
    construct_angle_bisector_mid_line(gobject* first_line, gobject* second_line, int32_t first_selector,
                                      int32_t second_selector, gobject* target);

    bool ready() const override;
    void evaluate() override;

    gobject* line(int index) const { return as_gobject(index == 0 ? first_line : second_line); }
    // +1 or -1: with which sense each line's normal enters the bisector.
    int32_t selector(int index) const { return index == 0 ? first_selector : second_selector; }
    // Negative when the target's normal runs against the bisector's.
    int32_t sense() const { return orientation; }

private:
    s_line bisector() const;

    RefCountPtr first_line;
    RefCountPtr second_line;
    int32_t first_selector;
    int32_t second_selector;
    int32_t orientation = 1;
};

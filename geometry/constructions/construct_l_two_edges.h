#pragma once

#include "geometry/constructions/gline_construction.h"

class edge;

// The constructions of a line from two constraints, which leave it no
// freedom.

// A line at given offsets from two points or circles, oriented like the
// target's line now.
class construct_l_d_d : public gline_construction
{
public:
    construct_l_d_d(gobject* target, edge* first, edge* second);

    bool ready() const override;
    void evaluate() override;
    bool trial() override;
    void reset() override;

private:
    void bind();
    void choose_orientation();
    // 0 on success, 1 for a neighbour that is not a point or circle, 2 for
    // an offset that is not finite; else the failure of the line builder.
    int32_t compute(s_line& out) const;

    int32_t orientation = 1;
    int32_t first_side = -1;
    int32_t second_side = -1;
    RefCountPtr first_edge;
    RefCountPtr second_edge;
    gobject* first_neighbour = nullptr;
    gobject* second_neighbour = nullptr;
};

// A line at a given angle to a line and at a given offset from a point or
// circle.
class construct_l_a_d : public gline_construction
{
public:
    construct_l_a_d(gobject* target, edge* angle, edge* distance);

    bool queue_at_front() const override { return true; }
    bool ready() const override;
    void evaluate() override;
    void reset() override;

private:
    void bind();

    int32_t side = -1;
    int32_t reversed = 0;
    RefCountPtr angle_edge;
    RefCountPtr distance_edge;
    gobject* angle_neighbour = nullptr;
    gobject* distance_neighbour = nullptr;
};

// A line with a given direction at a given offset from a point or circle.
class construct_l_dir_d : public gline_construction
{
public:
    construct_l_dir_d(gobject* target, edge* direction, edge* distance);

    bool ready() const override;
    void evaluate() override;
    void reset() override;

private:
    void bind();

    int32_t side = -1;
    int32_t orientation = 1;
    RefCountPtr direction_edge;
    RefCountPtr distance_edge;
    gobject* distance_neighbour = nullptr;
};

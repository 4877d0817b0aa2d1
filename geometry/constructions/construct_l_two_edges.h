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

    // +1 when the target's normal points along the normal of the line from
    // the first centre to the second, else -1.
    int32_t orientation_sign() const { return orientation; }
    int32_t first_edge_side() const { return first_side; }
    int32_t second_edge_side() const { return second_side; }
    edge* first_constraint() const;
    edge* second_constraint() const;
    gobject* first_given() const { return first_neighbour; }
    gobject* second_given() const { return second_neighbour; }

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

    int32_t distance_side() const { return side; }
    // 1 when the angle turns against the target (angle_reversed).
    int32_t angle_sense() const { return reversed; }
    edge* angle() const;
    edge* distance() const;
    gobject* base_line() const { return angle_neighbour; }
    gobject* given_object() const { return distance_neighbour; }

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

    int32_t distance_side() const { return side; }
    // +1 or -1: whether the line runs with the direction or against it.
    int32_t direction_sign() const { return orientation; }
    edge* direction() const;
    edge* distance() const;
    gobject* given_object() const { return distance_neighbour; }

private:
    void bind();

    int32_t side = -1;
    int32_t orientation = 1;
    RefCountPtr direction_edge;
    RefCountPtr distance_edge;
    gobject* distance_neighbour = nullptr;
};

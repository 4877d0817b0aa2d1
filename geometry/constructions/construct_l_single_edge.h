#pragma once

#include "geometry/constructions/gline_construction.h"

class edge;

// The constructions of a line from one constraint.

// A line at the distance a distance-type constraint asks for from a point,
// circle or line: it moves parallel to itself.
class construct_l_d : public gline_construction
{
public:
    construct_l_d(gobject* target, edge* constraint);

    bool ready() const override;
    void evaluate() override;
    void reset() override;

    // The side code of the constraint as drawn (edge_side).
    int32_t distance_side() const { return side; }
    edge* constraint() const;
    gobject* given_object() const { return neighbour; }

private:
    void bind();

    int32_t side = -1;
    RefCountPtr constraint_edge;
    gobject* neighbour = nullptr;
};

// A line at a given angle to another line, turned about the point where it
// crosses that line now (or, for an angle of 0 or a half turn, through its
// own reference point).
class construct_l_a : public gline_construction
{
public:
    construct_l_a(gobject* target, edge* angle);

    bool ready() const override;
    void evaluate() override;
    // Binds the neighbour and reads the sense of the angle.
    void reset() override;

    // 1 when the angle turns against the target (angle_reversed).
    int32_t angle_sense() const { return reversed; }
    edge* angle() const;
    gobject* base_line() const { return neighbour; }

private:
    int32_t reversed = 0;
    RefCountPtr angle_edge;
    gobject* neighbour = nullptr;
};

// A line with a given direction through its own reference point.
class construct_l_dir : public gline_construction
{
public:
    construct_l_dir(gobject* target, edge* direction);

    bool ready() const override;
    void evaluate() override;
    void reset() override;

    // +1 or -1: whether the line runs with the direction or against it.
    int32_t direction_sign() const { return orientation; }
    edge* direction() const;

private:
    int32_t orientation = 1;
    RefCountPtr direction_edge;
};

// A line at a given distance from a parallel line, on the side it is on now
// and with the sense its normal has now.
class construct_l_parallel_d : public gline_construction
{
public:
    construct_l_parallel_d(gobject* target, edge* constraint);

    bool ready() const override;
    void evaluate() override;
    void reset() override;

    // +1 or -1: the side of the base line the target is on.
    int32_t distance_side() const { return side; }
    // Whether the target's normal runs with the base line's.
    bool keeps_orientation() const { return same_orientation; }
    edge* constraint() const;
    gobject* base_line() const { return neighbour; }

private:
    void bind();

    int32_t side = 1;
    bool same_orientation = true;
    RefCountPtr constraint_edge;
    gobject* neighbour = nullptr;
};

// The line of a line equation, with the sense the target's normal has now.
class construct_l_equation : public gline_construction
{
public:
    construct_l_equation(gobject* target, edge* equation);

    void evaluate() override;
    void reset() override;

protected:
    edge& equation() const;
    // Whether the line runs against the equation's normal.
    bool reversed() const { return flip; }

private:
    RefCountPtr equation_edge;
    bool flip = false;
};

// The sign with which a direction constraint's vector gives the target's
// normal: +1 when the target's normal points along the quarter turn of the
// direction (of the constraint's vector for a constraint that compares
// vectors, else of the target's own direction), else -1.
int32_t direction_orientation(const gobject& target, const edge& direction);

// The angle an angle constraint asks for, in radians: its value, plus a
// half turn when its half-turn bit is set, negated when negated is set.
ZRReal constraint_angle(const edge& angle, bool negated);
// 1 when the angle turns against the target: the constraint's
// counterclockwise bit, complemented when the target is its first end.
int32_t angle_reversed(const gobject& target, const edge& angle);

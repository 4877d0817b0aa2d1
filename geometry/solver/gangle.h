#pragma once

#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"

// The angles between lines and the directions of lines, in radians.

// A given angle from the first line to the second. The orientation byte
// picks which of the four angles between two lines is meant: bit 0 adds a
// half turn, bit 1 keeps the counterclockwise sense.
class gangle : public edge
{
public:
    static constexpr uint8_t HalfTurnBit = 0x1;
    static constexpr uint8_t CounterclockwiseBit = 0x2;

    // The signs say on which side of each line the angle opens.
    gangle(gobject* first, gobject* second, ZRReal value, int32_t sign_a, int32_t sign_b);
    // The signs taken from the drawing: the side of each line on which the
    // midpoint of the two lines' reference points lies.
    gangle(gobject* first, gobject* second, ZRReal value);

    int32_t kind_code() const override { return graph_kind::gangle; }
    int32_t ce_type() const override { return graph_ce_type::gangle; }
    bool is_evaluated() const override;
    bool has_value() const override { return true; }
    void set_numeric_value(ZRReal value) override;
    bool is_satisfied(double tolerance) const override;

    ZRReal measured_angle() const;
    uint8_t orientation() const { return orientation_byte; }
    // Sets the half-turn and counterclockwise bits as given; the other bits
    // keep their value. Edges that the solver derives itself state their
    // orientation instead of reading it from the drawing.
    void set_orientation(bool half_turn, bool counterclockwise);
    // Whether the angle is exactly zero, so that its two lines are parallel;
    // only an exact angle can say so.
    virtual bool is_zero_angle() const { return false; }

private:
    void orient(int32_t sign_a, int32_t sign_b);

    uint8_t orientation_byte = 0;
};

// A line keeps a given direction.
class gdirection : public edge
{
public:
    gdirection(gobject* line, ZRReal dx, ZRReal dy, uint8_t flag);

    int32_t kind_code() const override { return graph_kind::gdirection; }
    int32_t ce_type() const override { return graph_ce_type::gdirection; }
    bool is_evaluated() const override { return first()->is_evaluated(); }
    bool has_value() const override { return true; }
    s_vector get_vector() const override { return direction; }
    void set_direction(const s_vector& value) { direction = value; }
    bool is_satisfied(double tolerance) const override;

    // The line's unit direction, (1, 0) for a degenerate one, and its polar
    // angle.
    s_vector measured_direction() const;
    ZRReal measured_angle() const;
    // Whether the constraint compares unit vectors rather than angles; an
    // exact direction does.
    virtual bool compares_vectors() const { return false; }
    // The given angle; an exact direction supplies it.
    virtual ZRReal direction_angle() const { return ZRReal(0); }
    uint8_t flag_byte() const { return given_flag; }

private:
    s_vector direction;
    uint8_t given_flag;
};

// |value - measured| reduced by whole turns, as the angle constraints
// compare it.
bool angle_within(ZRReal value, ZRReal measured, double tolerance);

#pragma once

#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"

// Constraints on one object that carry a number.

// A circle has a given radius.
class gradius : public edge
{
public:
    gradius(gobject* circle, ZRReal value);

    int32_t kind_code() const override { return graph_kind::gradius; }
    int32_t ce_type() const override { return graph_ce_type::gradius; }
    bool is_evaluated() const override { return first()->is_evaluated(); }
    bool has_value() const override { return true; }
    bool has_numeric_value() const override { return fabs(value()) >= ZRReal(1e-8); }
    ZRReal numeric_value() const override { return value(); }
    // A negative radius is undefined; a radius of 0 is a point.
    void set_numeric_value(ZRReal value) override;
    bool is_satisfied(double tolerance) const override;
    ZRReal measured_value() const override;
};

// The whole part of the number as a count: rounded down, and held within
// the integers (a number that is not finite counts as 0), so that no number
// from the figure converts out of range.
int32_t whole_count(ZRReal number);

// An object (an n-gon, say) has a given number of parts.
class gcount : public edge
{
public:
    gcount(gobject* object, int32_t count);

    int32_t kind_code() const override { return graph_kind::gcount; }
    int32_t ce_type() const override { return graph_ce_type::gcount; }
    bool is_evaluated() const override { return first()->is_evaluated(); }
    bool has_value() const override { return true; }
    ZRReal numeric_value() const override { return ZRReal(static_cast<double>(given_count)); }
    // Keeps the whole part, rounded down.
    void set_numeric_value(ZRReal value) override;
    int32_t count() const { return given_count; }
    void set_count(int32_t value) { given_count = value; }

private:
    int32_t given_count = 0;
};

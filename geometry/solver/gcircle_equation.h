#pragma once

#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"
#include "numeric/s_ellipse.h"

// Constraints that give an object by its equation.

// A line a x + b y + c = 0.
class gline_equation : public edge
{
public:
    gline_equation(gobject* line, ZRReal a, ZRReal b, ZRReal c);

    int32_t kind_code() const override { return graph_kind::gline_equation; }
    int32_t ce_type() const override { return graph_ce_type::gline_equation; }
    bool is_evaluated() const override { return first()->is_evaluated(); }
    s_line get_line() const override { return given; }
    bool has_constant_component() const override { return true; }
    void set_given_line(const s_line& line) { given = line; }
    // Compares the given and the current line, both with unit normals.
    bool is_satisfied(double tolerance) const override;

private:
    s_line given;
};

// A circle x^2 + y^2 + D x + E y + F = 0.
class gcircle_equation : public edge
{
public:
    gcircle_equation(gobject* circle, ZRReal d, ZRReal e, ZRReal f);

    int32_t kind_code() const override { return graph_kind::gcircle_equation; }
    int32_t ce_type() const override { return graph_ce_type::gcircle_equation; }
    bool is_evaluated() const override { return first()->is_evaluated(); }
    s_circle get_circle() const override { return given; }
    bool has_constant_component() const override { return true; }
    // Stores the circle the coefficients describe.
    void set_equation(ZRReal d, ZRReal e, ZRReal f);
    // False when the equation has no real point: its circle would have an
    // imaginary radius.
    bool has_real_circle() const { return real; }

private:
    s_circle given;
    bool real = true;
};

// A conic given by its six coefficients.
class gellipse_equation : public edge
{
public:
    gellipse_equation(gobject* conic, const s_ellipse& given);

    int32_t kind_code() const override { return graph_kind::gellipse_equation; }
    int32_t ce_type() const override { return graph_ce_type::gellipse_equation; }
    bool is_evaluated() const override { return first()->is_evaluated(); }
    s_ellipse ellipse() const { return given; }
    s_ellipse get_conic() const override { return given; }
    bool has_constant_component() const override { return true; }
    void set_ellipse(const s_ellipse& conic) { given = conic; }

private:
    s_ellipse given;
};

#pragma once

#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"

// The distance-type constraints (construction category 25): a point or
// circle is placed by each of them on a locus at a distance from the other
// end.

// The distance between two objects as the drawing shows it: between two
// points, from a point to a line, or the mean of the two one-sided distances
// of two lines; 0 for any other pair.
ZRReal measured_distance(const gobject& first, const gobject& second);

// How far two curves are from touching: 0 when tangent, negative when two
// circles lie apart; 0 for pairs other than circles and lines.
ZRReal tangency_defect(const gobject& first, const gobject& second);

// A given distance between two objects.
class gdistance : public edge
{
public:
    gdistance(gobject* first, gobject* second, ZRReal value);

    int32_t kind_code() const override { return graph_kind::gdistance; }
    int32_t ce_type() const override { return graph_ce_type::gdistance; }
    bool is_evaluated() const override;
    bool has_value() const override { return true; }
    bool has_numeric_value() const override;
    // Two lines through a common point have no distance to keep.
    bool is_valid() const override;
    // A negative distance between two points or circles is undefined.
    void set_numeric_value(ZRReal value) override;
    bool is_satisfied(double tolerance) const override;
    ZRReal measured_value() const override;
};

// One object lies on another: a point on a line or circle, or two incident
// objects. It keeps them at distance zero.
class gincidence : public edge
{
public:
    gincidence(gobject* first, gobject* second) : edge(first, second) {}

    int32_t kind_code() const override { return graph_kind::gincidence; }
    int32_t ce_type() const override { return graph_ce_type::gincidence; }
    bool is_satisfied(double tolerance) const override;
};

// Two curves touch.
class gtangency : public edge
{
public:
    gtangency(gobject* first, gobject* second) : edge(first, second) {}

    int32_t kind_code() const override { return graph_kind::gtangency; }
    int32_t ce_type() const override { return graph_ce_type::gtangency; }
    bool is_satisfied(double tolerance) const override;
};

// Two curves touch where one of them is a conic; its own constructions
// place the conic.
class gellipse_tangency : public edge
{
public:
    gellipse_tangency(gobject* first, gobject* second) : edge(first, second) {}

    int32_t kind_code() const override { return graph_kind::gellipse_tangency; }
    int32_t ce_type() const override { return graph_ce_type::gellipse_tangency; }
};

#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/vertex.h"

class edge;

// A polyline of sample points on another curve: sample j lies on the curve
// at the parameter t0 + j dt. An open approximation has the samples 0 ... N,
// a closed one 0 ... N - 1. Added to an engine it depends on its curve
// through a dependency edge, so that the curve is determined first.
class gcurve_approximation : public vertex
{
public:
    gcurve_approximation(gobject* curve, int32_t segments, ZRReal t0, ZRReal dt, bool closed, bool arc);
    gcurve_approximation(gobject* curve, int32_t segments, bool closed, bool arc);

    int32_t kind_code() const override { return graph_kind::gcurve_approximation; }
    int32_t ce_type() const override { return graph_ce_type::gcurve_approximation; }
    int32_t construction_category() const override { return 17; }

    void on_added(constraint_engine& engine) override;
    void on_removed() override;
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;

    // The deletion protocol: the approximation follows its curve and any
    // sample point.
    bool propagate_delete_mark() override;
    void release_orphans() override;

    // Every index names a sample of the numeric approximation; no pair of
    // samples that are not neighbours forms a side. The exact one keeps an
    // explicit range and a remainder pair.
    virtual bool is_valid_index(int32_t) const { return true; }
    virtual bool is_remainder_pair(int32_t, int32_t) const { return false; }

    // The index counted from the first sample: a negative one counts from
    // the last.
    int32_t normalised_index(int32_t i) const;
    // The first live sample link, done or not, whose index differs from the
    // given one; null when there is none.
    edge* other_point_link(int32_t index) const;
    // The sample links with the smallest and the largest normalised index;
    // false unless there are two different ones.
    bool extreme_samples(edge*& smallest, edge*& largest) const;
    // Whether the parameter of the curve runs round after 2 pi, so that a
    // fit may carry it over a full turn. The set is stated here once for the
    // numeric and the exact fits: circles (gcircle, gbasic_circle) and the
    // conics whose numeric type is an ellipse or a hyperbola (gellipse,
    // gcentral_conic), both parameterised by an angle; parabolas and every
    // other curve are not periodic.
    bool is_periodic() const;
    // The point of sample i at the current t0 and dt.
    s_point sample_position(int32_t i) const;

    gobject* curve() const { return as_gobject(curve_object); }
    edge* dependency() const;
    int32_t segments() const { return segment_count; }
    void set_segments(int32_t count) { segment_count = count; }
    bool is_closed() const { return closed; }
    bool is_arc() const { return arc; }
    ZRReal start() const { return t0; }
    ZRReal step() const { return dt; }
    void set_parameters(ZRReal start, ZRReal step);

private:
    RefCountPtr curve_object;
    int32_t segment_count;
    ZRReal t0;
    ZRReal dt;
    bool closed;
    bool arc;
    RefCountPtr dependency_edge;
};

// The curve parameter of the point: an animation's own parameter where one
// runs the point along the curve, else that of the point's projection on
// the curve.
ZRReal locate_point(const gobject& curve, const gobject& point);

#pragma once

#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"

#include <string>

// A point lies on a curve; the code says which kind of curve placement the
// constraint stands for. Satisfaction is not measured.
class gon_curve : public edge
{
public:
    // The placements: the curve point nearest the point, searched from its
    // stored parameter (the facade's incidences); three more searches from
    // the stored parameter; the curve point nearest the projection of the
    // point onto the y axis.
    static constexpr int32_t NearestPointCode = 124;
    static constexpr int32_t NearestPointFromCodes[3] = {125, 126, 127};
    static constexpr int32_t NearestToYAxisCode = 128;

    gon_curve(gobject* point, gobject* curve, int32_t code);

    int32_t kind_code() const override { return graph_kind::gon_curve; }
    int32_t ce_type() const override { return graph_ce_type::gon_curve; }
    bool is_evaluated() const override;
    bool is_satisfied(double) const override { return false; }
    int32_t code() const { return curve_code; }

private:
    int32_t curve_code;
};

// A point that runs along a curve between two parameter values.
class ganimation : public gon_curve
{
public:
    static constexpr int32_t AnimationCode = 124;

    // The parameter is then recomputed from the point's position.
    ganimation(gobject* point, gobject* curve, ZRReal parameter, ZRReal low, ZRReal high);

    int32_t kind_code() const override { return graph_kind::ganimation; }
    int32_t ce_type() const override { return graph_ce_type::ganimation; }

    void set_parameter(ZRReal value) { curve_parameter = value; }
    // Projects the point onto the curve and takes the projection's parameter.
    void recompute_parameter();
    std::wstring range_low_text(int precision) const { return low.AsString(precision); }
    std::wstring range_high_text(int precision) const { return high.AsString(precision); }
    // Takes the range only when both texts are finite numbers below 1000000
    // in magnitude; answers whether it took it.
    bool set_range(std::wstring_view low_text, std::wstring_view high_text);

    ZRReal parameter() const { return curve_parameter; }
    ZRReal projected_parameter() const { return projected; }
    ZRReal range_low() const { return low; }
    ZRReal range_high() const { return high; }

private:
    ZRReal curve_parameter;
    ZRReal projected;
    ZRReal low;
    ZRReal high;
    ZRReal further;
};

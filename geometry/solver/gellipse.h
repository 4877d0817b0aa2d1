#pragma once

#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gcurve.h"
#include "numeric/s_ellipse.h"

// A conic of the figure given by its numeric value alone: the image of a
// circle or a conic under a transformation, or a copy. It is also the base
// of the conic defined by points (gcentral_conic).
class gellipse : public gcurve
{
public:
    // The unit circle about the origin.
    gellipse();
    explicit gellipse(const s_ellipse& conic);

    int32_t kind_code() const override { return graph_kind::gellipse; }
    int32_t ce_type() const override { return graph_ce_type::gellipse; }
    // Whether the kind is that of a conic vertex (either conic class).
    static bool is_conic_kind(int32_t kind);

    // The value.
    s_ellipse get_conic() const override { return current_value; }
    // Stores the conic and marks the vertex evaluated and defined.
    void set_conic(const s_ellipse& conic);
    void move_by(const s_vector& shift);
    void apply_transform(const transform& map) override;
    // Writes the image of this conic under the map (under its inverse when
    // inverse is set) into the target conic.
    void transform_into(gellipse& target, const transform& map, bool inverse) const;
    void save_state();
    void swap_saved_state();

    // Comparison with other objects: other conics and circles, read as
    // conics; any other kind is never equal, not copied and not merged.
    bool geometry_equals(const gobject& other) const;
    void copy_value_from(const gobject& other);
    bool can_merge_with(const gobject& other) const;

    // The curve.
    s_point numeric_point_at(const ZRReal& t) const override;
    // The conic's point associated with q, and the curve parameter of that
    // point; the start is not read.
    s_point numeric_nearest_point(const s_point& q, ZRReal& t) const override;
    s_point nearest_conic_point(const s_point& p) const;
    // The tangent at the conic point nearest p; the parameter is not read.
    s_line numeric_tangent_at(const s_point& p, const ZRReal& t) const override;
    using gcurve::tangent_line_at;
    s_line tangent_line_at(const s_point& p) const;
    // For every conic type; failure 1 where the conic is degenerate there.
    s_circle curvature_circle(const s_point& p, int32_t& failure) const override;
    // The signed distance of p from the conic along the tangent's normal at
    // its projection; a conic defined by points counts the other side.
    ZRReal signed_offset(const s_point& p, ZRReal& parameter) const;
    // The box of the conic's extreme x and y values; false, and the region
    // left alone, for a conic that is not bounded.
    bool bounding_region(s_region& region) const override;

    // Images: a new conic holding the mapped value.
    gobject* make_image(constraint_engine& engine, gobject* transformation, image_listener* listener) override;
    gobject* new_image_object(const transform& map) const override;

    bool try_construct(std::unique_ptr<construction>& out, bool build) override;

    // The categories of the centre and axis links a conic's constructions
    // read; no edge class of the graph carries them.
    static constexpr int32_t CentreCategory = 22;
    static constexpr int32_t AxisCategory = 23;

private:
    bool construct_with_one(std::unique_ptr<construction>& out, bool build);
    bool construct_with_two(std::unique_ptr<construction>& out, bool build);
    bool construct_with_three(std::unique_ptr<construction>& out, bool build);
    bool construct_with_four(std::unique_ptr<construction>& out, bool build);
    // The conic of another conic or circle vertex; false for other kinds.
    static bool conic_of(const gobject& other, s_ellipse& out);
    ZRReal curve_parameter(const s_point& projection) const;

    s_ellipse current_value;
    s_ellipse saved_value;
    uint16_t saved_status = 0;
    uint16_t saved_locks = 0;
};

#pragma once

#include "geometry/solver/gcirc.h"
#include "geometry/solver/graph_kind.h"

// A circle given by its own value (centre and radius): the copy or the image
// of a circle, and the base of the circle through a point.
class gbasic_circle : public gcirc
{
public:
    // The circle of radius 1 about the origin.
    gbasic_circle();
    explicit gbasic_circle(const s_circle& circle);

    // A circle drawn as a segment (status bit 1) shows as one.
    int32_t display_kind() const override;
    int32_t kind_code() const override { return graph_kind::gbasic_circle; }
    int32_t ce_type() const override { return graph_ce_type::gbasic_circle; }
    int32_t construction_category() const override { return 12; }
    bool has_numeric_value() const override { return has_status(GivenValueStatus); }
    ZRReal radius() const override { return get_circle().radius; }

    // Under a transformation that keeps circles: a circle holding the mapped
    // circle, linked to this one by image edges. Null under any other.
    gobject* make_image(constraint_engine& engine, gobject* transformation, image_listener* listener) override;
    gobject* new_image_object(const transform& map) const override;

    // The curve: the point at the polar angle t about the centre, and the
    // circle's point nearest p with its polar angle in [0, 2 pi).
    s_point numeric_point_at(const ZRReal& t) const override;
    bool project_point(const s_point& p, s_point& out, ZRReal& parameter) const override;

    // The numeric centre of the current circle.
    s_point centre() const { return get_circle().centre; }
    // A new centre and radius; the previous value is kept.
    void set_circle(const s_circle& circle);

    static constexpr uint16_t SegmentShapeStatus = 0x0002;
};

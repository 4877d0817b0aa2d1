#pragma once

#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/graph_kind.h"

// An infinite line a x + b y + c = 0 with a unit normal: two degrees of
// freedom, its direction and its offset. The base of segments and vectors.
class gline : public gbasic_geomobj
{
public:
    // The x axis.
    gline();
    // The given line, scaled to a unit normal.
    explicit gline(const s_line& line);

    int32_t kind_code() const override { return graph_kind::gline; }
    int32_t ce_type() const override { return graph_ce_type::gline; }
    int32_t construction_category() const override { return graph_ce_type::gline; }
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;
    // The point at parameter t along the line: t runs along (b, -a) from
    // the point of the line nearest the origin.
    s_point numeric_point_at(const ZRReal& t) const override;
    // The foot of p on the line and its parameter.
    bool project_point(const s_point& p, s_point& out, ZRReal& parameter) const override;
    gobject* make_image(constraint_engine& engine, gobject* transformation, image_listener* listener) override;
    gobject* new_image_object(const transform& map) const override;
    s_point reference_point() const override;
    s_vector get_vector() const override { return direction_vector(); }

    // The line as the distance constraints read it.
    virtual s_line line_value() const { return get_line(); }
    // The line's direction: its normal turned a quarter turn clockwise.
    virtual s_vector direction_vector() const;
    gline* copy() const { return new gline(get_line()); }
    // The first point lying on this line (through a live incidence edge)
    // that also lies on the other object; null when there is none.
    gobject* common_point(const gobject* other) const;
    // The point whose foot on the line is its reference point; a drag puts
    // the grabbed point there, so that labels and measures stay under it.
    const s_point& anchor_point() const { return anchor; }
    void set_anchor_point(const s_point& point) { anchor = point; }

private:
    s_point anchor = s_point(0, 0);
};

// Whether the object lies on the other: a live incidence edge of the object
// has the other as its second end.
bool lies_on(const gobject& object, const gobject* other);

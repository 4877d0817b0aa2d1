#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/solver/gline.h"

// The line through two end point vertices, which carry its freedom. Added to
// an engine it creates an incidence edge from each end point to itself, so
// that the solver places its line through them.
class gsegment : public gline
{
public:
    gsegment(gobject* first_end_point, gobject* second_end_point);

    int32_t kind_code() const override { return graph_kind::gsegment; }
    bool is_evaluated() const override;
    bool propagate_delete_mark() override;
    bool propagate_delete_mark_from_edges() override;
    void release_orphans() override;
    // A selected segment moves its two end points with the selection.
    void select_parts() override;
    void on_added(constraint_engine& engine) override;
    void on_removed() override;
    s_vector get_vector() const override { return direction_vector(); }
    // (1 - t) A + t B for the end positions A and B.
    s_point numeric_point_at(const ZRReal& t) const override;
    // The foot on the segment's line, with the parameter along A -> B.
    bool project_point(const s_point& p, s_point& out, ZRReal& parameter) const override;
    bool bounding_region(s_region& region) const override;
    gobject* make_image(constraint_engine& engine, gobject* transformation, image_listener* listener) override;
    // The numeric midpoint of the end points.
    s_point reference_point() const override;
    s_point numeric_midpoint() const;
    s_line line_value() const override;
    s_vector direction_vector() const override;

    // A new segment of this class between the two point vertices.
    virtual gsegment* create_from_points(gobject* first_end_point, gobject* second_end_point) const;
    // The incidence edge that puts an end point on the segment; exact
    // segments make exact incidences.
    virtual edge* create_incidence(gobject* end_point);
    // A live segment of this class from the first to the second point,
    // found through the incidences of the first; null when there is none.
    // Images of segments carry no image edges: they are found as the segment
    // between the images of the end points.
    gsegment* find_between(gobject* first_end_point, gobject* second_end_point) const;
    // The line through the current end positions; the default line's normal
    // (1, 0) when they coincide.
    void update_from_end_points();
    void swap_end_points();
    // The end point shared with the other segment: this one's first when it
    // is one of the other's ends, else its second when it is, else null.
    gobject* common_end_point(const gsegment& other) const;
    bool is_defining_point(const gobject* object) const;
    // The class of congruent segments the engine numbered it into; 0 for
    // none.
    int32_t congruence_class() const override { return class_index; }
    void set_congruence_class(int32_t value) override { class_index = value; }
    bool is_independent_of(const gobject* object) const { return !is_defining_point(object); }

    gobject* first_end_point() const { return as_gobject(first_end); }
    gobject* second_end_point() const { return as_gobject(second_end); }

protected:
    // Registers an image made between the images of the end points, named
    // with this object's name and a prime when primed_name is set.
    gobject* make_image_between_images(constraint_engine& engine, gobject* transformation, image_listener* listener,
                                       bool primed_name);

private:
    RefCountPtr first_end;
    RefCountPtr second_end;
    RefCountPtr first_incidence;
    RefCountPtr second_incidence;
    int32_t class_index = 0;
};

#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/solver/gbasic_circle.h"

// The circle about a centre point through a circumference point. Added to
// an engine it creates its two defining constraints: the circumference
// point lies on it and the centre is concentric with it.
class gcircle : public gbasic_circle
{
public:
    gcircle(gobject* centre, gobject* circumference_point);

    int32_t kind_code() const override { return graph_kind::gcircle; }

    void on_added(constraint_engine& engine) override;
    void on_removed() override;
    // The deletion protocol: the circle follows its centre or its
    // circumference point, and a deleted circle orphans both.
    bool propagate_delete_mark() override;
    bool propagate_delete_mark_from_edges() override;
    void release_orphans() override;
    // Under a transformation that keeps circles: the circle between the
    // images of the centre and the circumference point, which it follows
    // without image edges of its own.
    gobject* make_image(constraint_engine& engine, gobject* transformation, image_listener* listener) override;
    // A selected circle moves its centre and circumference point with the
    // selection.
    void select_parts() override;

    // A new circle of this class on the two point vertices.
    virtual gcircle* new_from_points(gobject* centre, gobject* circumference_point) const;
    // The incidence edge that puts the circumference point on the circle;
    // exact circles make exact incidences.
    virtual edge* create_incidence(gobject* circumference_point);
    // A live circle of this class about the centre through the point, found
    // through the point's incidences; null when there is none. Images of
    // circles carry no image edges: they are found this way between the
    // images of the two points.
    gcircle* find_between(gobject* centre, gobject* circumference_point) const;

    // After a drag: the circle about the centre's position through the
    // circumference point's.
    void update_from_points();

    gobject* centre_object() const { return as_gobject(centre_vertex); }
    gobject* circumference_point() const { return as_gobject(circumference_vertex); }

private:
    RefCountPtr centre_vertex;
    RefCountPtr circumference_vertex;
    RefCountPtr concentricity_edge;
    RefCountPtr incidence_edge;
};

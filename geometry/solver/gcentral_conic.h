#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/solver/gellipse.h"

// A conic defined by points: an ellipse or hyperbola by its two foci and a
// point through which it passes, a parabola by its vertex and focus. Added
// to an engine it creates the focus edges and, unless a parabola, the
// on-curve edge that tie it to those points.
class gcentral_conic : public gellipse
{
public:
    // The ellipse (type 0) or hyperbola (type 1) with foci first and second
    // through the curve point.
    gcentral_conic(gobject* first, gobject* second, gobject* curve_point, int32_t type);
    // The parabola with the focus at focus's position and the vertex at
    // vertex's.
    gcentral_conic(gobject* focus, gobject* vertex);

    int32_t kind_code() const override { return graph_kind::gcentral_conic; }
    int32_t type() const { return conic_type; }
    bool is_parabola() const { return conic_type == s_ellipse::parabola; }

    void on_added(constraint_engine& engine) override;
    void on_removed() override;

    // The deletion protocol: the conic follows any deleted member, and its
    // deletion orphans its edges and members.
    bool propagate_delete_mark() override;
    bool propagate_delete_mark_from_edges() override;
    void release_orphans() override;
    // Keeps the edges it owns from being released as orphans.
    void release_parts();
    // A selected conic moves its points with the selection (a parabola's
    // two).
    void select_parts() override;

    // Whether the object is the point the conic passes through; never for
    // a parabola.
    bool is_defining_point(const gobject* object) const;

    // A new conic of this type on the given members; a conic with an exact
    // half makes one with an exact half.
    virtual gcentral_conic* create_from_members(gobject* first, gobject* second, gobject* curve_point) const;
    gobject* make_image(constraint_engine& engine, gobject* transformation, image_listener* listener) override;

    // After a drag: the conic of the members' positions, the foci kept in
    // their order.
    void update_from_points();

    gobject* first_point() const { return as_gobject(first_member); }
    gobject* second_point() const { return as_gobject(second_member); }
    gobject* curve_point() const { return as_gobject(curve_member); }
    edge* focus_edge(int32_t index) const;
    edge* on_curve_edge() const;

private:
    RefCountPtr first_member;
    RefCountPtr second_member;
    RefCountPtr curve_member;
    RefCountPtr focus_edges[2];
    RefCountPtr on_curve;
    int32_t conic_type;
};

// Whether the point lies on the object by the graph: an incidence,
// point-on-curve or animation edge joins them, or the object is a parabola
// whose vertex (its first focus edge) the point is.
bool carries_point(const gobject& object, const gobject* point);

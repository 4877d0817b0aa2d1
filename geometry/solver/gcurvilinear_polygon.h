#pragma once

#include "algebra/base/RefCountObject.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/vertex.h"

#include <vector>

class gcurve_approximation;
class gngon;
class gpolygon_segment;

// A closed chain of polygon sides: straight segments, arcs of curve
// approximations and sides of n-gons. It has no freedom of its own.
class gcurvilinear_polygon : public vertex
{
public:
    int32_t kind_code() const override { return graph_kind::gcurvilinear_polygon; }
    int32_t ce_type() const override { return graph_ce_type::gcurvilinear_polygon; }
    int32_t construction_category() const override { return 19; }
    // Its own evaluated status and every side's.
    bool is_evaluated() const override;
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;

    // The deletion protocol: the polygon follows any deleted side; a
    // deleted polygon orphans its sides, which pass the marks on.
    bool propagate_delete_mark() override;
    bool propagate_delete_mark_from_edges() override;
    void release_orphans() override;
    void select_parts() override;
    bool includes(const gobject* object) const;

    // The sides of each kind. The numeric polygon makes every side
    // straight; a polygon with exact values makes the specific sides.
    virtual gpolygon_segment* straight_segment(gobject* first, gobject* second) const;
    virtual gpolygon_segment* approximation_segment(gobject* first, gobject* second,
                                                    gcurve_approximation* approximation) const;
    virtual gpolygon_segment* ngon_segment(gobject* first, gobject* second, gngon* ngon) const;

    void append(gpolygon_segment* side);
    int32_t side_count() const { return static_cast<int32_t>(sides.size()); }
    gpolygon_segment* side(int32_t i) const;

    // The absolute value of the sum of the sides' trapezoid terms.
    ZRReal area() const;
    // The sum of the sides' lengths.
    ZRReal perimeter() const;

private:
    std::vector<RefCountPtr> sides;
};

#pragma once

#include "geometry/constructions/construction.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/grelation.h"

// The tangent line of a curve at a point of contact. Only the line is ever
// computed: the edges to the curve and the point run towards the relation.
class gcurve_tangent : public grelation
{
public:
    gcurve_tangent(gobject* curve, gobject* point, gobject* tangent) : grelation(curve, point, tangent) {}

    int32_t kind_code() const override { return graph_kind::gcurve_tangent; }
    int32_t ce_type() const override { return graph_ce_type::gcurve_tangent; }
    // A deleted member takes the relation, its edges and the tangent line
    // along.
    bool propagate_delete_mark() override;

    std::unique_ptr<construction> make_construction();

protected:
    std::unique_ptr<construction> construction_for(int32_t) override { return make_construction(); }
    bool member_leads(int32_t index) const override { return index < 2; }
};

#pragma once

#include "geometry/engine/SymGBasicEllipse.h"
#include "geometry/solver/gcentral_conic.h"

// A conic of the figure defined by points, with its exact conic: an ellipse
// or hyperbola by its two foci and a point on it, a parabola by its focus
// and vertex.
class SymGCentralConic : public gcentral_conic, public SymGBasicEllipse
{
public:
    // The ellipse (type 0) or hyperbola (type 1) with the given foci
    // through the curve point.
    SymGCentralConic(SymGeometryFormulas* context, gobject* first, gobject* second, gobject* curve_point,
                     int32_t type);
    // The parabola with the given focus and vertex.
    SymGCentralConic(SymGeometryFormulas* context, gobject* focus, gobject* vertex);

    // The construction the central-conic chooser names, by the exact conic's
    // type and the pending edges.
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;
    void accept(gobjectVisitor& visitor) override;
    // Images and copies keep the exact half.
    gcentral_conic* create_from_members(gobject* first, gobject* second, gobject* curve_point) const override;

    // The curve kind is the graph kind.
    int CurveKind() const override { return graph_kind::gcentral_conic; }

    // The three defining points evaluated with the variable at another
    // value (a parabola's third is the origin); false when a coordinate is
    // not finite there.
    bool DefiningPointsAt(const SymScalar& variable, const ZRReal& at, s_point& p1, s_point& p2,
                          s_point& p3) const;
};

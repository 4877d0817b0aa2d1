#pragma once

// The symbolic constructions of a point (or a circle's centre) on a
// determined ellipse, hyperbola or parabola: anywhere on it, its position a
// new variable, or where a line meets it, on the intersection the drawing
// chose. Neither has a numeric twin: each computes the exact point and moves
// the drawn one there.

#include "geometry/constructions/linked_construction.h"
#include "geometry/symconstructions/SymConstructionTwin.h"
#include "geometry/values/SymEllipse.h"
#include "geometry/values/SymLine.h"
#include "numeric/s_ellipse.h"

#include <optional>

// The common part: the exact and the drawn point are stored together.
class SymConicPointConstruction : public SymConstructionTwin<linked_construction>
{
public:
    using SymConstructionTwin::SymConstructionTwin;

    // The point keeps no degree of freedom of its own.
    void after_plan() override;

protected:
    void StorePoint(const SymPoint& p);
};

// A point anywhere on the conic: its position along the first axis is a new
// variable holding the drawn one, on the side of the axis where it is drawn.
class SymConstructCTouchesEllipse : public SymConicPointConstruction
{
public:
    SymConstructCTouchesEllipse(SymGeometryFormulas* library, gobject* point, edge* relation);

    void evaluate() override;
};

// A point where a line meets the conic.
class SymConstructCTouchesEllipseOnLine : public SymConicPointConstruction
{
public:
    SymConstructCTouchesEllipseOnLine(SymGeometryFormulas* library, gobject* point, edge* onCurve,
                                      edge* incidence);

    // Reads which intersection the point is drawn on.
    void reset() override;
    void evaluate() override;

    // +1 when half the conic's gradient at p crosses the line's normal
    // counter-clockwise, else -1: the two intersections of a line with a
    // conic give opposite signs.
    static int32_t IntersectionSide(const s_point& p, const s_line& line, const s_ellipse& conic);
    int32_t Side() const { return side; }

private:
    gobject* Conic() const { return far_end(0); }
    gobject* Line() const { return far_end(1); }
    // Another point with an exact value of this pass that lies on both the
    // line and the conic; null when there is none.
    gobject* FindKnownPoint() const;
    // The intersection nearest the drawn one; none when the line misses the
    // conic.
    std::optional<SymPoint> Intersection(const SymEllipse& conic, const SymLine& line);
    // The single meeting point of a line parallel to its conjugate diameter.
    std::optional<SymPoint> SingleIntersection(const SymEllipse& conic, const SymLine& line);
    bool OnDrawnSide(const SymPoint& p) const;

    int32_t side = 1;
};

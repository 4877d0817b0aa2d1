#pragma once

#include "numeric/s_ellipse.h"
#include "render/images/base/tqItemImage.h"

#include <utility>
#include <vector>

class gobject;
class tqConic;
class wxBrush;
class wxPen;

// The image of ellipses, hyperbolas, parabolas and line pairs, sampled from
// the numeric conic of the item's engine object with fixed counts (an
// ellipse in 180 steps, a visible hyperbola quarter in 16, a parabola piece
// in 32) and clipped by the context; recorded under sub-part 1.
class tqConicImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    // The conic as it stands for the variable at the value, built from the
    // defining points evaluated there, never filled; the engine object is
    // left as it is. Kinds other than ellipse, hyperbola and parabola draw
    // nothing.
    void DrawForVariableValue(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, tqItem::ItemLookup* lookup,
                              const SymScalar& variable, ZRReal value) override;

    // The part of the conic between the curve parameters from and to;
    // nothing for equal ends.
    static void DrawConicRange(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, const ZRReal& from,
                               const ZRReal& to);

    // The curve parameters of an ellipse's range, each polyline's ends from
    // to to: one run for from < to within a turn, two when to reaches past
    // the full turn by less than from.
    struct Range
    {
        double from;
        double to;
    };
    // The pieces a visible parabola interval [t0, t1] of the unit half is
    // sampled in, 32 steps each: split at 3 when it reaches from below 3
    // to beyond 5, so that the vertex is sampled more densely.
    static std::vector<std::pair<double, double>> ParabolaPieces(double t0, double t1);

private:
    // The common entry: by the conic's kind, without a range when range is
    // null.
    static void DrawConic(bzDC* dc, tqZoom* zoom, const tqConic& item, const s_ellipse& conic,
                          const Range* range, bool preview);
    static void DrawEllipseCurve(bzDC* dc, tqZoom* zoom, const s_ellipse& conic, const Range* range,
                                 const wxBrush& brush);
    static void DrawHyperbola(bzDC* dc, tqZoom* zoom, const gobject* object, const s_ellipse& conic,
                              const Range* range);
    static void DrawHyperbolaQuarter(bzDC* dc, tqZoom* zoom, const gobject* object, const transform& map,
                                     const Range* range);
    static void DrawParabola(bzDC* dc, tqZoom* zoom, const gobject* object, const s_ellipse& conic,
                             const Range* range);
    static void DrawParabolaHalf(bzDC* dc, tqZoom* zoom, const gobject* object, const transform& map,
                                 const Range* range);
    static void DrawLinePair(bzDC* dc, tqZoom* zoom, const s_ellipse& conic);
    static void DrawClippedLine(bzDC* dc, tqZoom* zoom, const s_line& line);
};

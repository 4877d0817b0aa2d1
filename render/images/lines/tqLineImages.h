#pragma once

#include "render/images/base/tqItemImage.h"

class s_line;
class tqDisplayProperties;
class wxDC;

// The image of an infinite line: the part of it inside the clip region,
// recorded as sub-part 1.
class tqLineInfiniteImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    void DrawForVariableValue(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, tqItem::ItemLookup* lookup,
                              const SymScalar& variable, ZRReal value) override;

protected:
    // Clipped to the context's own clip region when it has one (an export
    // of part of the figure), else to the visible part of the view.
    static void DrawClippedLine(bzDC* dc, tqZoom* zoom, const tqItem& item, const s_line& line);
    // The piece between the device points in the item's scaled line pen.
    static void DrawPiece(bzDC* dc, tqZoom* zoom, const tqItem& item, const s_point& from, const s_point& to);
};

// The tick labels along an axis, which the view draws; the axis image only
// says where and how the axis lies.
class tqAxisLabelPainter
{
public:
    virtual ~tqAxisLabelPainter() = default;
    // orientation is 1 for a horizontal axis, 2 for a vertical one.
    virtual void DrawAxisLabels(wxDC* dc, const tqDisplayProperties& props, int orientation) = 0;
};

// The image of a coordinate axis: the visible part of its line, recorded as
// sub-part 0, with the tick labels of a horizontal or vertical axis drawn by
// the label painter the view installed; without one only the line.
class tqLineAxisImage : public tqLineInfiniteImage
{
public:
    using tqLineInfiniteImage::tqLineInfiniteImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    // The painter is not owned; null removes it.
    void SetLabelPainter(tqAxisLabelPainter* painter) { labelPainter = painter; }

private:
    tqAxisLabelPainter* labelPainter = nullptr;
};

// The image of a segment with arrowheads where its arrow placement puts
// them, recorded as sub-part 1; a pick near its midpoint beats lines,
// curves, constraints and measures.
class tqLineSegmentImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    void DrawForVariableValue(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, tqItem::ItemLookup* lookup,
                              const SymScalar& variable, ZRReal value) override;
    int GetPickPriority(tqItem* item, tqZoom* zoom, const wxRect* pickRect) override;

    // The arrowheads' length and half-width over the item's character width.
    static constexpr double HeadLength = 3.2;
    static constexpr double HeadHalfWidth = 0.8;

private:
    static void DrawSegmentWithArrows(bzDC* dc, tqZoom* zoom, const tqItem& item, const s_point& p1,
                                      const s_point& p2);
};

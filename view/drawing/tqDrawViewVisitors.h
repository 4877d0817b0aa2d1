#pragma once

#include "algebra/scalar/SymScalar.h"
#include "view/core/tqDrawViewImageVisitor.h"

#include <memory>
#include <vector>

class bzDC;
class tqItemTarget;
class tqOutputPane;
class tqZoom;

// Draws the items of one pass. The recording pass paints nothing and
// stores each item's shapes in the view's shape cache; the painting pass
// paints each item over its highlights. With the hide/show tool current,
// hidden items are drawn faded instead of left out.
class tqDrawView::DrawVisitor : public tqDrawView::ImageVisitor
{
public:
    DrawVisitor(tqDrawView* view, bzDC* dc, bool recording, bool fadeHidden);

    void VisitImage(const tqItemWeakPtr& item, tqItemImage* image) override;
    void Visit(tqLineAxis& item, const tqItemWeakPtr& self) override;
    // A trace draws its members once for each value of its variable.
    void Visit(tqEnvelope& item, const tqItemWeakPtr& self) override;
    void VisitEnvelope(tqEnvelope& item, const tqItemWeakPtr& self);
    // Draws the family: buffered, into a new image of the canvas's cache,
    // whose extent the measuring pass writes to measuredRect and the
    // painting pass reads; unbuffered, onto the pass's own context.
    void DrawEnvelope(tqEnvelope& item, const tqItemWeakPtr& self, wxRect& measuredRect, bool measure,
                      bool buffered);
    void Visit(tqDistanceAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqDistanceMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqDistanceConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircleRadiusAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircleRadiusMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircleRadiusConstraint& item, const tqItemWeakPtr& self) override;

    bool recording;
    bzDC* dc;
    tqZoom* zoom;
    tqOutputPane* outputWindow;
    std::shared_ptr<tqItem::ItemLookup> lookup;
    bool showHidden;
    bool fadeHidden;
    bool selectedOnly = false;
    // When set, only the items whose pictures may reach into one of the
    // area's parts, all of which lie in areaBox.
    const std::vector<wxRect>* area = nullptr;
    wxRect areaBox;

private:
    // A label placed at a constant clearance keeps, from its first drawing
    // on, the offset that drawing gave it.
    void KeepFirstPlacement(tqItem& item);
};

// Paints the highlights of the items it visits from their recorded shapes.
class tqDrawView::HighlightVisitor : public tqDrawView::ImageVisitor
{
public:
    // Filter 0: every item; 1: selected items only; 2: unselected only.
    HighlightVisitor(tqDrawView* view, bzDC* dc, int filter) : ImageVisitor(view), dc(dc), filter(filter) {}
    void VisitImage(const tqItemWeakPtr& item, tqItemImage* image) override;

    bzDC* dc;
    bool drew = false;
    int filter;
};

// Finds the one best target under the pointer, topmost item first.
class tqDrawView::PickItemTargetVisitor : public tqDrawView::ImageVisitor
{
public:
    PickItemTargetVisitor(tqDrawView* view, const wxRect& pickRect, int flags);
    void VisitImage(const tqItemWeakPtr& item, tqItemImage* image) override;

    int flags;
    std::shared_ptr<tqItemTarget> result;
    tqItemWeakPtr bestItem;
    int bestSubPart = -1;
    wxRect pickRect;
    int bestPriority = -1;
    bool bestOutside = true;
    std::shared_ptr<tqItem::ItemLookup> lookup;
    // How far a highlight may widen the pick rectangle.
    int reach;
    // Whether the squares an item's outline reaches may pass over it before
    // its shapes are asked; without, the shapes alone decide.
    bool askSquares = true;
    // The items the shape cache finds near the rectangle; no other is asked.
    std::vector<const tqItem*> nearby;
};

// Lists the targets whose outlines are near the pointer, bottom item first,
// keeping only those whose kind is no larger than any found before.
class tqDrawView::PickClosestItemsTargetVisitor : public tqDrawView::ImageVisitor
{
public:
    PickClosestItemsTargetVisitor(tqDrawView* view, const wxRect& pickRect);
    void VisitImage(const tqItemWeakPtr& item, tqItemImage* image) override;

    std::vector<std::shared_ptr<tqItemTarget>> result;
    int flags = 0;
    wxRect pickRect;
    int bestKind = -1;
    std::shared_ptr<tqItem::ItemLookup> lookup;
    int reach;
    // As for PickItemTargetVisitor.
    bool askSquares = true;
    std::vector<const tqItem*> nearby;
};

// Draws one member of a trace for one value of the trace's variable.
class tqDrawView::DrawEnvelopeVisitor : public tqDrawView::ImageVisitor
{
public:
    DrawEnvelopeVisitor(tqDrawView* view, bzDC* dc, bool recording, const SymScalar& variable, ZRReal value);
    void VisitImage(const tqItemWeakPtr& item, tqItemImage* image) override;
    // Function graphs are drawn over their own domain.
    void Visit(tqFunction& item, const tqItemWeakPtr& self) override;
    void Visit(tqCartesianFunction& item, const tqItemWeakPtr& self) override;
    void Visit(tqParametricCurve& item, const tqItemWeakPtr& self) override;
    void Visit(tqPolarFunction& item, const tqItemWeakPtr& self) override;
    // One member for the value; curves between the parameters rangeStart
    // and rangeEnd, whole when they are null.
    void DrawMember(const tqItemWeakPtr& item, tqItemImage* image, const ZRReal* rangeStart,
                    const ZRReal* rangeEnd);

    SymScalar variable;
    ZRReal value;
    bool recording;
    bzDC* dc;
    tqZoom* zoom;
    std::shared_ptr<tqItem::ItemLookup> lookup;

private:
    void VisitFunction(tqFunction& item, const tqItemWeakPtr& self, tqItemImage* image);
};

// Collects the device rectangle the items occupy. Most items add the bounds
// of the shapes they recorded in the last paint; points, lines, segments,
// circles, ellipses and function graphs add their geometry itself, so the
// extent follows the figure rather than stroke widths and label boxes. Run
// it over the items, then again while NextPass answers true.
class tqDrawView::ExtentVisitor : public tqItemVisitor
{
public:
    ExtentVisitor(tqDrawView* view, tqDoc* document, bool clip, bool selectedOnly);

    bool NextPass() { return ++pass < 2; }
    // Runs both passes over the document's items.
    void Run();
    void IncludeRect(wxRect rect);
    void IncludeModelPoint(const s_point& point);
    bool IsEmpty() const { return extent.width == 0 && extent.height == 0; }

    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;
    void Visit(tqPoint& item, const tqItemWeakPtr& self) override;
    void Visit(tqLine& item, const tqItemWeakPtr& self) override;
    void Visit(tqLineSegment& item, const tqItemWeakPtr& self) override;
    void Visit(tqLineInfinite& item, const tqItemWeakPtr& self) override;
    void Visit(tqLineAxis& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircle& item, const tqItemWeakPtr& self) override;
    void Visit(tqConic& item, const tqItemWeakPtr& self) override;
    void Visit(tqFunction& item, const tqItemWeakPtr& self) override;
    void Visit(tqCartesianFunction& item, const tqItemWeakPtr& self) override;
    void Visit(tqParametricCurve& item, const tqItemWeakPtr& self) override;
    void Visit(tqPolarFunction& item, const tqItemWeakPtr& self) override;

    tqDrawView* view;
    tqDoc* document;
    wxRect extent{0, 0, 0, 0};
    std::shared_ptr<tqItem::ItemLookup> lookup;
    bool clip;
    bool selectedOnly;
    wxRect clipRect{0, 0, 0, 0};
    int pass = 0;

private:
    // Whether the item counts at all: visible for its category, and
    // selected when only the selection counts.
    bool Counts(const tqItem& item) const;
    void IncludePixel(int x, int y);
    void IncludeLine(const tqLine& item);
    void IncludeFunction(tqItem& item, const tqItemWeakPtr& self);
    // Records the shapes of the items that count by them, all on one
    // measuring context, and adds their bounds.
    void IncludeRecorded();

    // The items of the first pass that count by their recorded shapes.
    std::vector<tqItemPtr> recorded;
};

// Scales the offsets of attached items, which are kept in model units.
class tqDrawView::AdjustAttachedItemsForScaleVisitor : public tqItemVisitor
{
public:
    explicit AdjustAttachedItemsForScaleVisitor(ZRReal factor) : factor(factor) {}
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;

    ZRReal factor;
};

// After a transformation of the whole model: attached items scale their
// offsets, and the axes are moved back to where they were.
class tqDrawView::ModelTransformedVisitor : public tqDrawView::AdjustAttachedItemsForScaleVisitor
{
public:
    ModelTransformedVisitor(ZRReal scale, const transform& map, tqDoc* document)
        : AdjustAttachedItemsForScaleVisitor(scale), map(map), document(document)
    {
    }
    void Visit(tqLineAxis& item, const tqItemWeakPtr& self) override;

    transform map;
    tqDoc* document;
};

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
    void DrawEnvelope(tqEnvelope& item, const tqItemWeakPtr& self);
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
};

// Draws one member of a trace for one value of the trace's variable.
class tqDrawView::DrawEnvelopeVisitor : public tqDrawView::ImageVisitor
{
public:
    DrawEnvelopeVisitor(tqDrawView* view, bzDC* dc, bool recording, const SymScalar& variable, ZRReal value);
    void VisitImage(const tqItemWeakPtr& item, tqItemImage* image) override;

    SymScalar variable;
    ZRReal value;
    bool recording;
    bzDC* dc;
    tqZoom* zoom;
    std::shared_ptr<tqItem::ItemLookup> lookup;
};

#pragma once

#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqTextPartTarget.h"
#include "render/images/labels/tqResultImage.h"

#include <memory>

class tqEditRequestSymbolic;

// The image of a point: a filled disc in the point colour at the point's
// place, recorded as sub-part 1. Points keep the base pick priority, their
// kind code 1, so they win over every other item under the mouse.
class tqPointImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    void DrawForVariableValue(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, tqItem::ItemLookup* lookup,
                              const SymScalar& variable, ZRReal value) override;

private:
    // The item's place in fractional device coordinates; (0, 0) without a
    // zoom.
    static s_point DevicePosition(const tqItem& item, tqZoom* zoom);
    static void DrawDisc(bzDC* dc, tqZoom* zoom, const tqItem& item, const s_point& device);
};

// The image of a proportional point: the proportion's value label beside
// the point (sub-part 1) and, unless the symbol is hidden, two dimension
// ticks with arrows, one at the start of the path and one at the point
// (sub-part 0).
class tqPointProportionalImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    // The model points of one tick: where it stands on the path, its far
    // end, its middle and the tip of its arrow.
    struct Tick
    {
        s_point foot;
        s_point end;
        s_point middle;
        s_point arrow;
    };

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    // A proportional-point target holding a symbolic request with the
    // current proportion; empty for an item of another class.
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return 1; }
    int ValidateValue(tqDoc* doc, const tqItemWeakPtr& item, const SymExpression& value, bool strict) override;
    int GetLabelFlags() const override { return 0; }

    // The ticks at the path's start and at the point; stores the label
    // distance in the item. False when nothing can be computed.
    static bool ComputeTicks(bzDC* dc, tqZoom* zoom, tqItem* item, Tick& start, Tick& pos);

private:
    // Whether the start's arrow runs along the path's tangent (and the
    // point's against it).
    static bool ArrowSense(const tqItem& item, const Tick& start, const Tick& pos);

    tqResultImage label;
};

// A proportional point's target: only the value label (any sub-part but 0)
// answers its edit request.
class tqPointProportionalTarget : public tqTextPartTarget
{
public:
    tqPointProportionalTarget(const tqItemWeakPtr& item, int subPart,
                              std::shared_ptr<tqEditRequestSymbolic> request);
};

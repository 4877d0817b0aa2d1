#pragma once

#include "numeric/s_vector.h"
#include "render/images/base/tqItemImage.h"
#include "render/images/labels/tqResultImage.h"

#include <array>

class tqAttachedItem;

// The image of the pin-reaction and reaction-force measures: the value label
// with an upward block arrow left of it, arrow and label picked together as
// sub-part 1.
class tqMechanicsMeasureImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    // The value is not edited from the drawing.
    int GetValueSubpart() const override { return -1; }
    int GetLabelFlags() const override { return LABEL_NAME; }

    // The arrow in the category's line colour, then the label.
    void DrawMeasure(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, int category);

    // The seven corners of the block arrow, tip first: it points up, its
    // axis half a head width left of the label's left edge, its tip half its
    // height below the anchor's device point; sized by the character width.
    static std::array<s_point, 7> ArrowCorners(int labelLeft, const s_point& anchor, int charWidth);
    // Where the measure's label hangs, in model coordinates: on its first
    // parent's place (an attached item's or an incidence's) moved by its own.
    static s_point MeasureAnchor(const tqAttachedItem& measure);

private:
    tqResultImage label;
};

// The image of a mass's resultant acceleration: a long right arrow and the
// value label after it, picked as sub-part 1.
class tqResultantAccelerationImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return -1; }
    int GetLabelFlags() const override { return LABEL_NAME; }

    void DrawMeasure(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item);
    // Two arrows a quarter of their width apart, which read as one longer
    // arrow, in the context's current font with their top-left corner at
    // (x, y); the label follows them.
    void DrawArrowLabel(bzDC* dc, int x, int y, const tqResult& result,
                        const DrawAttributes& attributes) const;

private:
    tqResultImage label;
};

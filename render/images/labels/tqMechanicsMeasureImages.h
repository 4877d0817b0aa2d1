#pragma once

#include "render/images/base/tqItemImage.h"
#include "render/images/labels/tqResultImage.h"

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

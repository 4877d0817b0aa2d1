#pragma once

#include "render/images/base/tqItemImage.h"
#include "render/images/labels/tqResultImage.h"

#include <memory>

// The image of a polygon's area or perimeter measure: no symbol on the
// figure, only the value text at the label, preceded by a small regular
// pentagon, filled in the line colour for an area and outlined for a
// perimeter. Everything is sub-part 1.
class tqAreaPerimeterMeasureImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    // The text renames the measure.
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetLabelFlags() const override { return LABEL_NAME | LABEL_CENTRED; }

    void DrawMeasure(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, int category);

private:
    tqResultImage label;
};

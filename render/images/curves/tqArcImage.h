#pragma once

#include "render/images/curves/tqLineCacheItemImage.h"

// The image of arcs. An arc on a circle given by centre and point is drawn
// exactly, as the context's circular arc from its first end point
// counter-clockwise to its second; an arc on any other curve is a
// line-cache curve.
class tqArcImage : public tqLineCacheItemImage
{
public:
    using tqLineCacheItemImage::tqLineCacheItemImage;

    // A circular arc keeps its angles on the circle as it stands for the
    // variable at the value.
    void DrawForVariableValue(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, tqItem::ItemLookup* lookup,
                              const SymScalar& variable, ZRReal value) override;
    // For a circular arc, start and end are angles on its circle in radians.
    void DrawRange(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, const ZRReal* start,
                   const ZRReal* end) override;

    // Whether the item is an arc whose curve still exists and is a circle
    // given by centre and point.
    static bool IsCircularArc(const tqItemWeakPtr& item);
};

#pragma once

#include "numeric/s_circle.h"
#include "render/images/base/tqItemImage.h"

class tqCircle;
class wxBrush;

// The image of circles: the circle of the item's engine object inscribed in
// its device box and drawn by the context, which clamps and samples circles
// too large for the toolkit; recorded under sub-part 1.
class tqCircleImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    // The outline of the circle as it stands for the variable at the value.
    void DrawForVariableValue(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, tqItem::ItemLookup* lookup,
                              const SymScalar& variable, ZRReal value) override;

    // The circle in the brush, or in the item's fill brush when it is null.
    static void DrawCircle(bzDC* dc, tqZoom* zoom, const tqCircle& item, const s_circle& circle,
                           const wxBrush* brush);
    // The arc of the circle from the angle fromDegrees counter-clockwise to
    // toDegrees; nothing for equal angles.
    static void DrawCircleRange(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, const ZRReal* fromDegrees,
                                const ZRReal* toDegrees);
    // The numeric circle of the item's engine object; false when the item
    // has none.
    static bool GetNumericCircle(const tqItem& item, s_circle& circle);
};

// Draws the circular arc about the model centre from start counter-clockwise
// to end with the item's scaled pen and no fill, under sub-part 1.
void DrawItemCircularArc(bzDC* dc, tqZoom* zoom, const tqItem& item, const s_point& centre,
                         const s_point& start, const s_point& end);

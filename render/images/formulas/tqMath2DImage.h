#pragma once

#include "render/images/base/tqItemImage.h"

// The image of a formula item: the formula typeset in the item's text style,
// centred on the item's position, picked by its box (sub-part 1) through a
// plain target.
class tqMath2DImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
};

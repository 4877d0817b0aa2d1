#pragma once

#include "render/context/bzShapeSet.h"
#include "render/context/tqShapeCache.h"
#include "render/images/base/tqItemImage.h"
#include "view/core/tqDrawView.h"

#include <wx/gdicmn.h>

// The middle of the item's value as the view drew it last, where a click
// picks the item; (0, 0) when the item drew no shapes. The caller paints
// the view first.
inline wxPoint ValueBoxCentre(const tqDrawView& view, const tqItemPtr& item)
{
    bzShapeSet shapes;
    const tqItemImage* image = view.GetImage(item);
    if (image == nullptr || !view.GetShapeCache().GetItemShapes(item, shapes))
        return {};
    const wxRect box = shapes.GetTargetBounds(image->GetValueSubpart());
    return {box.x + box.width / 2, box.y + box.height / 2};
}

#pragma once

#include "render/context/bzShapeSet.h"
#include "render/context/tqShapeCache.h"
#include "render/images/base/tqItemImage.h"
#include "view/core/tqDrawView.h"

#include <wx/gdicmn.h>

// The box of the item's value as the view drew it last; empty when the
// item drew no shapes. The caller paints the view first.
inline wxRect ValueBox(const tqDrawView& view, const tqItemPtr& item)
{
    bzShapeSet shapes;
    const tqItemImage* image = view.GetImage(item);
    if (image == nullptr || !view.GetShapeCache().GetItemShapes(item, shapes))
        return {};
    return shapes.GetTargetBounds(image->GetValueSubpart());
}

// The middle of the item's value, where a click picks the item; (0, 0) when
// the item drew no shapes.
inline wxPoint ValueBoxCentre(const tqDrawView& view, const tqItemPtr& item)
{
    const wxRect box = ValueBox(view, item);
    return {box.x + box.width / 2, box.y + box.height / 2};
}

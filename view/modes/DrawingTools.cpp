#include "view/modes/DrawingTools.h"

#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/EngineObjectQueries.h"
#include "geometry/solver/gobject.h"
#include "numeric/s_vector.h"
#include "render/images/base/tqItemImage.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqDrawView.h"

namespace DrawingTools
{
namespace
{
size_t ItemCount(tqDoc& doc)
{
    return doc.GetItemSet() ? doc.GetItemSet()->Size() : 0;
}
} // namespace

s_region PickBox(const tqZoom& zoom, const s_point& centre)
{
    return zoom.PickRegionAround(centre, PickPixels / 2);
}

gobject* HoldsKind(const RefCountPtr& handle, int32_t kind)
{
    gobject* object = gobject_ptr_object(handle);
    return object && object->kind_code() == kind ? object : nullptr;
}

s_point PositionOf(const RefCountPtr& point)
{
    const gobject* object = gobject_ptr_object(point);
    return object ? object->get_point() : s_point(0, 0);
}

double PixelDistance(const tqZoom& zoom, const s_point& a, const s_point& b)
{
    return zoom.ModelLengthToPixels(s_vector(b.x - a.x, b.y - a.y).length());
}

bool Covers(const tqZoom& zoom, const wxPoint& pixel, const RefCountPtr& point)
{
    return point && PickBox(zoom, zoom.DevicePixelToModel(pixel)).contains(PositionOf(point));
}

bool CaptureDragAway(tqDrawView& view, const tqZoom& zoom, const wxMouseEvent& event, const RefCountPtr& start)
{
    if (!start || !event.LeftIsDown() ||
        PixelDistance(zoom, PositionOf(start), zoom.DevicePixelToModel(event.GetPosition())) <= DragThreshold)
        return false;
    view.CaptureMouse(false);
    return true;
}

void DrawWrapped(tqDrawView& view, bzDC* dc, tqZoom* zoom, const tqItemPtr& item)
{
    if (tqItemImage* image = view.GetImage(item))
        image->Draw(dc, zoom, item);
}

void RepaintAndRelease(tqDrawView* view)
{
    if (!view)
        return;
    view->OnUpdate(nullptr, nullptr);
    view->ReleaseMouse(false);
}

bool RecordCommit(tqDoc& doc, const wxString& label, const std::function<bool()>& make,
                  const std::function<int()>& addedPoints)
{
    bool made = false;
    bool addedWithoutObject = false;
    {
        tqDocUndo undo(&doc, label);
        tqDocUpdateBatch batch(&doc);
        const int addedBefore = addedPoints();
        const size_t itemsBefore = ItemCount(doc);
        made = make();
        const bool added = addedPoints() != addedBefore;
        addedWithoutObject = !made && added;
        if (added || (made && ItemCount(doc) != itemsBefore))
            undo.unchanged = false;
    }
    if (addedWithoutObject)
        doc.UpdateAllViews();
    return made;
}
} // namespace DrawingTools

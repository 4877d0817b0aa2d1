#include "render/images/relations/tqMemberMarkImage.h"

#include "document/items/EngineObjectQueries.h"
#include "document/properties/CategoryDefaults.h"
#include "geometry/solver/gsegment.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"

#include <vector>
#include <wx/pen.h>

bool GetLineMarkFrame(const RefCountPtr& object, LineMarkPlace place, s_point& at, s_vector& direction)
{
    gobject* linear = gobject_ptr_as_linear(object);
    if (!linear)
        return false;
    if (const gsegment* segment = gobject_ptr_as_segment_or_vector(object))
    {
        at = segment->numeric_midpoint();
        direction = segment->direction_vector();
        return true;
    }
    const auto* line = static_cast<const gline*>(linear);
    s_line unitLine = line->get_line();
    unitLine.normalize();
    at = place == LineMarkPlace::NearestOrigin ? unitLine.point_nearest_origin() : line->reference_point();
    direction = unitLine.normal.unit_perpendicular();
    return true;
}

void tqMemberMarkImage::Draw(bzDC*, tqZoom*, const tqItemWeakPtr&) {}

void tqMemberMarkImage::DrawWithLookup(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                       tqItem::ItemLookup* lookup)
{
    const tqItemPtr locked = item.lock();
    tqMultiConstraintBase* constraint = AsOwnClass(locked.get());
    if (!dc || !dc->GetDC() || !zoom || !constraint || !lookup)
        return;
    const tqDCStateScope state(dc);
    dc->SetPen(MakeScaledLinePen(constraint->GetDisplayProperties(), constraint->GetCategory(), zoom));
    std::vector<RefCountPtr> members;
    constraint->CollectObjects(members, false);
    s_vector shared(0, 0);
    for (size_t k = 0; k < members.size(); ++k)
    {
        // A hidden member keeps its number, so the others keep theirs.
        dc->shapes.SetTarget(static_cast<int>(k) + 1);
        DrawMember(dc, zoom, *constraint, lookup->Find(members[k]).lock(), shared);
    }
}

bool tqMemberMarkImage::GetHighlightStyle(const tqItemWeakPtr& item, int subPart, int* width,
                                          wxColour* colour)
{
    const tqItemPtr locked = item.lock();
    const tqMultiConstraintBase* constraint = AsOwnClass(locked.get());
    if (!constraint)
        return false;
    const int category =
        constraint->IsObjectSelected(subPart - 1) ? DC_SELECTION : constraint->GetHighlightCategory();
    return CategoryHighlightStyle(category, width, colour);
}

bool IsMarkedItemShown(const tqItemPtr& item)
{
    return item && item->IsShown(0, false);
}

void tqLineMarkAnnotationImage::Draw(bzDC*, tqZoom*, const tqItemWeakPtr&) {}

void tqLineMarkAnnotationImage::DrawWithLookup(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                               tqItem::ItemLookup*)
{
    const tqItemPtr locked = item.lock();
    tqMarkAnnotation* annotation = AsOwnClass(locked.get());
    if (!dc || !dc->GetDC() || !zoom || !annotation)
        return;
    const tqDCStateScope state(dc);
    dc->SetPen(MakeScaledLinePen(annotation->GetDisplayProperties(), annotation->GetCategory(), zoom));
    DrawMarks(dc, zoom, *annotation, annotation->GetAnnotatedItemRef().lock());
}

bool tqLineMarkAnnotationImage::GetHighlightStyle(const tqItemWeakPtr& item, int subPart, int* width,
                                                  wxColour* colour)
{
    const tqItemPtr locked = item.lock();
    return AsOwnClass(locked.get()) && tqItemImage::GetHighlightStyle(item, subPart, width, colour);
}

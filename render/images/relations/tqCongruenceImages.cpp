#include "render/images/relations/tqCongruenceImages.h"

#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/transform/tqZoom.h"

namespace
{
// Where the ticks stand on a shown straight item; false for anything else.
bool TickFrame(const tqItemPtr& item, s_point& at, s_vector& direction)
{
    return IsMarkedItemShown(item) &&
           GetLineMarkFrame(item->GetEngineObject(), LineMarkPlace::NearestOrigin, at, direction);
}

void DrawIconAt(tqItemImage& image, bzDC* dc, tqZoom* zoom, tqItem& item, const s_point& at)
{
    const wxRect box(zoom->ModelToDevicePixel(at), wxSize(0, 0));
    image.DrawListIcon(dc, &item, &box);
}
} // namespace

void tqCongruenceImage::DrawTicks(bzDC* dc, tqZoom* zoom, const tqItem& item, s_point at, s_vector direction,
                                  int count)
{
    if (count <= 0)
        return;
    const ZRReal unit = zoom->PixelsToModelLength(GetItemCharWidth(dc, zoom, &item));
    s_vector step = direction;
    step.normalize();
    step = s_vector_scale_left(unit, step);
    at = s_point(s_vector_sub(at, s_vector_scale_left(ZRReal((count - 1) / 2), step)));
    const s_vector across = s_vector_scale_left(unit, direction.unit_perpendicular());
    s_point a(s_vector_add(at, across));
    s_point b(s_vector_sub(at, across));
    for (int i = 0; i < count; ++i)
    {
        dc->DrawSegment(zoom->ModelToDevice(a), zoom->ModelToDevice(b));
        a = s_point(s_vector_add(a, step));
        b = s_point(s_vector_add(b, step));
    }
}

std::shared_ptr<tqItemTarget> tqCongruenceConstraintImage::CreateTarget(const tqItemWeakPtr& item,
                                                                        const wxRect*, int subPart)
{
    return std::make_shared<tqCongruenceConstraintItemTarget>(item, subPart);
}

tqMultiConstraintBase* tqCongruenceConstraintImage::AsOwnClass(tqItem* item) const
{
    return dynamic_cast<tqCongruenceConstraint*>(item);
}

void tqCongruenceConstraintImage::DrawMember(bzDC* dc, tqZoom* zoom, tqMultiConstraintBase& constraint,
                                             const tqItemPtr& member, s_vector&)
{
    s_point at(0, 0);
    s_vector direction(0, 0);
    if (!TickFrame(member, at, direction))
        return;
    tqCongruenceImage::DrawTicks(dc, zoom, constraint, at, direction, constraint.GetGroupNumber());
    DrawIconAt(*this, dc, zoom, constraint, at);
}

std::shared_ptr<tqItemTarget> tqCongruenceAnnotationImage::CreateTarget(const tqItemWeakPtr& item,
                                                                        const wxRect*, int subPart)
{
    return std::make_shared<tqCongruenceAnnotationItemTarget>(item, subPart);
}

tqMarkAnnotation* tqCongruenceAnnotationImage::AsOwnClass(tqItem* item) const
{
    return dynamic_cast<tqCongruenceAnnotation*>(item);
}

void tqCongruenceAnnotationImage::DrawMarks(bzDC* dc, tqZoom* zoom, tqMarkAnnotation& annotation,
                                            const tqItemPtr& annotated)
{
    s_point at(0, 0);
    s_vector direction(0, 0);
    if (!TickFrame(annotated, at, direction))
        return;
    DrawIconAt(*this, dc, zoom, annotation, at);
    const int count = annotation.GetDisplayProperties().GetTicCount(annotation.GetCategory());
    tqCongruenceImage::DrawTicks(dc, zoom, annotation, at, direction, count);
}

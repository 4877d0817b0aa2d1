#include "render/images/relations/tqParallelImages.h"

#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/transform/tqZoom.h"

void tqParallelImage::DrawChevrons(bzDC* dc, tqZoom* zoom, const tqItem& owner, s_point at,
                                   const s_vector& direction, int count)
{
    if (count <= 0)
        return;
    const int arm = static_cast<int>(2.0 * GetItemCharWidth(dc, zoom, &owner));
    const s_vector step = s_vector_scale_left(zoom->PixelsToModelLength(arm), direction.unit());
    const s_vector deviceDirection = zoom->ModelVectorToDevice(direction).unit();
    for (int i = 0; i < count; ++i)
    {
        dc->DrawArrowHead(zoom->ModelToDevice(at), deviceDirection, 30, arm, 0);
        at = s_point(s_vector_add(at, step));
    }
}

void tqParallelImage::DrawLineChevrons(bzDC* dc, tqZoom* zoom, const tqItem& owner, const tqItemPtr& line,
                                       int count, s_vector& previous, s_vector& direction)
{
    s_point at(0, 0);
    if (!IsMarkedItemShown(line) ||
        !GetLineMarkFrame(line->GetEngineObject(), LineMarkPlace::ReferencePoint, at, direction))
        return;
    const ZRReal agreement = s_vector_dot(direction, previous);
    if (!IsNearlyZero(agreement) && agreement < ZRReal(0))
        direction = direction.negated();
    if (!IsNearlyZero(direction.length()))
        previous = direction;
    DrawChevrons(dc, zoom, owner, at, direction, count);
}

std::shared_ptr<tqItemTarget> tqParallelConstraintImage::CreateTarget(const tqItemWeakPtr& item,
                                                                      const wxRect*, int subPart)
{
    return std::make_shared<tqParallelConstraintItemTarget>(item, subPart);
}

tqMultiConstraintBase* tqParallelConstraintImage::AsOwnClass(tqItem* item) const
{
    return dynamic_cast<tqParallelConstraint*>(item);
}

void tqParallelConstraintImage::DrawMember(bzDC* dc, tqZoom* zoom, tqMultiConstraintBase& constraint,
                                           const tqItemPtr& member, s_vector& shared)
{
    s_vector direction(0, 0);
    tqParallelImage::DrawLineChevrons(dc, zoom, constraint, member, constraint.GetGroupNumber(), shared,
                                      direction);
}

std::shared_ptr<tqItemTarget> tqParallelAnnotationImage::CreateTarget(const tqItemWeakPtr& item,
                                                                      const wxRect*, int subPart)
{
    return std::make_shared<tqParallelAnnotationItemTarget>(item, subPart);
}

tqMarkAnnotation* tqParallelAnnotationImage::AsOwnClass(tqItem* item) const
{
    return dynamic_cast<tqParallelAnnotation*>(item);
}

void tqParallelAnnotationImage::DrawMarks(bzDC* dc, tqZoom* zoom, tqMarkAnnotation& annotation,
                                          const tqItemPtr& annotated)
{
    s_vector previous(0, 0);
    s_vector direction(0, 0);
    const int count = annotation.GetDisplayProperties().GetTicCount(annotation.GetCategory());
    tqParallelImage::DrawLineChevrons(dc, zoom, annotation, annotated, count, previous, direction);
}

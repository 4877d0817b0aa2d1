#include "document/items/tqCurveAttachment.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqAttachedItem.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gobject.h"

namespace
{
// An arc's engine object only samples its carrier and has no points of its
// own to project on: the label keeps to the carrier curve.
const gobject* ParentCurve(const tqAttachedItem& item)
{
    const tqItemPtr parent = item.GetParent(0).lock();
    if (!parent)
        return nullptr;
    const RefCountPtr object = parent->GetEngineObject();
    if (const auto* approximation =
            static_cast<const gcurve_approximation*>(gobject_ptr_as_gcurve_approximation(object)))
        return approximation->curve();
    return gobject_ptr_object(object);
}
} // namespace

std::shared_ptr<tqAttachedItemBehavior> tqCurveAttachment::Clone() const
{
    return std::make_shared<tqCurveAttachment>(*this);
}

s_point tqCurveAttachment::GetAttachPoint(const tqAttachedItem& item, int)
{
    const gobject* curve = ParentCurve(item);
    if (curve == nullptr)
        return s_point(0, 0);
    s_point point = curve->numeric_point_at(parameter);
    point.add_in_place(offset);
    return point;
}

void tqCurveAttachment::SetAttachPoint(const tqAttachedItem& item, const s_point& point, int)
{
    const gobject* curve = ParentCurve(item);
    s_point nearest(0, 0);
    ZRReal nearestParameter{0};
    if (curve == nullptr || !curve->project_point(point, nearest, nearestParameter))
        return;
    parameter = nearestParameter;
    // Measured from the point GetAttachPoint adds the offset to, so that
    // reading back the place just set gives that place again.
    offset = s_vector_sub(point, curve->numeric_point_at(parameter));
}

void tqCurveAttachment::CopyFrom(const std::shared_ptr<tqAttachedItemBehavior>& other)
{
    if (const auto* source = dynamic_cast<const tqCurveAttachment*>(other.get()))
    {
        offset = source->offset;
        parameter = source->parameter;
    }
}

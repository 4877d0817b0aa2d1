#include "document/items/tqFunctionEquationMeasureAttachment.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqAttachedItem.h"
#include "geometry/solver/gobject.h"

namespace
{
bool IsFinitePoint(const s_point& point)
{
    return point.x.IsFinite() && point.y.IsFinite();
}
} // namespace

std::shared_ptr<tqAttachedItemBehavior> tqFunctionEquationMeasureAttachment::Clone() const
{
    return std::make_shared<tqFunctionEquationMeasureAttachment>(*this);
}

bool tqFunctionEquationMeasureAttachment::FindBasePoint(const tqAttachedItem& item, s_point& base)
{
    const tqItemPtr parent = item.GetParent(0).lock();
    const gobject* curve = parent ? gobject_ptr_as_curve(parent->GetEngineObject()) : nullptr;
    if (curve == nullptr)
        return false;
    base = curve->numeric_point_at(parameter);
    if (!IsFinitePoint(base))
    {
        ZRReal nearestParameter{0};
        if (!curve->project_point(lastCurvePoint, base, nearestParameter) || !IsFinitePoint(base))
            base = parent->Position();
    }
    lastCurvePoint = base;
    return true;
}

s_point tqFunctionEquationMeasureAttachment::GetAttachPoint(const tqAttachedItem& item, int)
{
    s_point base(0, 0);
    if (!FindBasePoint(item, base))
        return s_point(0, 0);
    base.add_in_place(offset);
    return base;
}

void tqFunctionEquationMeasureAttachment::SetAttachPoint(const tqAttachedItem& item, const s_point& point,
                                                         int which)
{
    s_point base(0, 0);
    if (which == 0 && FindBasePoint(item, base))
        offset = s_vector_sub(point, base);
}

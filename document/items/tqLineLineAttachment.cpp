#include "document/items/tqLineLineAttachment.h"

#include "document/items/tqAttachedItem.h"
#include "document/items/tqLine.h"

std::shared_ptr<tqAttachedItemBehavior> tqLineLineAttachment::Clone() const
{
    return std::make_shared<tqLineLineAttachment>(*this);
}

bool tqLineLineAttachment::GetReferencePoint(const tqAttachedItem& item, s_point& point, int index) const
{
    const tqItemPtr first = item.GetParent(0).lock();
    const tqItemPtr second = item.GetParent(1).lock();
    if (dynamic_cast<tqLine*>(first.get()) == nullptr || dynamic_cast<tqLine*>(second.get()) == nullptr)
        return false;
    s_point firstPosition(0, 0);
    s_point secondPosition(0, 0);
    if (!first->GetPosition(firstPosition) || !second->GetPosition(secondPosition))
        return false;
    const s_point middle = s_point::midpoint_of(firstPosition, secondPosition);
    point = ProjectOntoLine(middle, index == 0 ? *first : *second);
    return true;
}

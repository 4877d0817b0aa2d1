#include "document/items/tqPointLineAttachment.h"

#include "document/items/tqAttachedItem.h"
#include "document/items/tqLine.h"

std::shared_ptr<tqAttachedItemBehavior> tqPointLineAttachment::Clone() const
{
    return std::make_shared<tqPointLineAttachment>(*this);
}

bool tqPointLineAttachment::GetReferencePoint(const tqAttachedItem& item, s_point& point, int index) const
{
    if (GetPointParentPosition(item, index, point))
        return true;
    const tqItemPtr parent = item.GetParent(index).lock();
    if (dynamic_cast<tqLine*>(parent.get()) == nullptr || !parent->GetEngineObject())
        return false;
    s_point other(0, 0);
    if (!GetPointParentPosition(item, (index + 1) % 2, other))
        return false;
    point = ProjectOntoLine(other, *parent);
    return true;
}

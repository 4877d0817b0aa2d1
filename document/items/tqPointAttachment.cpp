#include "document/items/tqPointAttachment.h"

#include "document/items/tqAttachedItem.h"
#include "document/items/tqPointBodyAttachment.h"

std::shared_ptr<tqAttachedItemBehavior> tqPointAttachment::Clone() const
{
    return std::make_shared<tqPointAttachment>(*this);
}

bool tqPointAttachment::GetParentPosition(const tqAttachedItem& item, s_point& position)
{
    const tqItemPtr parent = item.GetParent(0).lock();
    if (!parent)
        return false;
    position = parent->Position();
    return true;
}

s_point tqPointAttachment::GetAttachPoint(const tqAttachedItem& item, int)
{
    s_point position(0, 0);
    if (!GetParentPosition(item, position))
        return s_point(0, 0);
    position.add_in_place(offset);
    return position;
}

void tqPointAttachment::SetAttachPoint(const tqAttachedItem& item, const s_point& point, int)
{
    s_point position(0, 0);
    if (GetParentPosition(item, position))
        offset = s_vector_sub(point, position);
}

void tqPointAttachment::Scale(ZRReal factor)
{
    offset.scale_in_place(factor);
}

void tqPointAttachment::CopyFrom(const std::shared_ptr<tqAttachedItemBehavior>& other)
{
    const auto* source = dynamic_cast<const tqPointAttachment*>(other.get());
    // A point-body attachment is a kind of its own.
    if (source != nullptr && dynamic_cast<const tqPointBodyAttachment*>(source) == nullptr)
        offset = source->offset;
}

std::shared_ptr<tqAttachedItemBehavior> tqPointBodyAttachment::Clone() const
{
    return std::make_shared<tqPointBodyAttachment>(*this);
}

void tqPointBodyAttachment::CopyFrom(const std::shared_ptr<tqAttachedItemBehavior>& other)
{
    if (const auto* source = dynamic_cast<const tqPointBodyAttachment*>(other.get()))
        offset = source->GetOffset();
}

#include "document/items/tqAttachedItemBehavior.h"

#include "document/items/tqAttachedItem.h"

tqAttachedItemBehavior::~tqAttachedItemBehavior() = default;

void tqAttachedItemBehavior::Move(tqAttachedItem& item, const s_vector& displacement)
{
    s_point point = GetAttachPoint(item, 0);
    point.add_in_place(displacement);
    SetAttachPoint(item, point, 0);
}

void tqAttachedItemBehavior::OnNotify(tqAttachedItem&) {}

void tqAttachedItemBehavior::Reset() {}

void tqAttachedItemBehavior::Scale(ZRReal) {}

void tqAttachedItemBehavior::CopyFrom(const std::shared_ptr<tqAttachedItemBehavior>&) {}

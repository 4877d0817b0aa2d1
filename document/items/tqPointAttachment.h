#pragma once

#include "document/items/tqAttachedItemBehavior.h"

// Keeps an item at an offset from the position of its first parent.
class tqPointAttachment : public tqAttachedItemBehavior
{
public:
    std::shared_ptr<tqAttachedItemBehavior> Clone() const override;
    // (0, 0) when the parent is gone.
    s_point GetAttachPoint(const tqAttachedItem& item, int which) override;
    // Nothing when the parent is gone.
    void SetAttachPoint(const tqAttachedItem& item, const s_point& point, int which) override;
    void Scale(ZRReal factor) override;
    // Takes the offset of a point attachment or of a subclass.
    void CopyFrom(const std::shared_ptr<tqAttachedItemBehavior>& other) override;

    const s_vector& GetOffset() const { return offset; }
    void SetOffset(const s_vector& value) { offset = value; }

protected:
    // The first parent's position ((0, 0) when it has none); false when
    // the parent is gone.
    static bool GetParentPosition(const tqAttachedItem& item, s_point& position);

    s_vector offset{0, 0};
};
